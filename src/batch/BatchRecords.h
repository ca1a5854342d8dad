// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "batch/BatchItem.h"

class QSqlDatabase;
class QSqlError;
class StoreConnection;

// Batch runs as the store keeps them, on one connection: the input as items
// with their state, and each item's result as soon as it is known, so a run
// that is stopped, killed or crashes can go on where it was.
class BatchRecords
{
public:
    struct Run
    {
        qint64 id = -1;
        QString label; // where the input came from
        QString digest; // see BatchInput::digest
        qint64 createdMs = 0;
        qint64 updatedMs = 0;
        bool finished = false;
        int total = 0;
        int done = 0;
    };

    explicit BatchRecords(StoreConnection &connection);

    // A new run whose items all wait; -1 when it could not be stored.
    qint64 create(const QString &label, const QString &digest, const QList<BatchItem> &items);
    // The newest run of that input and label that did not finish.
    std::optional<Run> unfinished(const QString &label, const QString &digest) const;
    std::optional<Run> run(qint64 id) const;
    // The newest first.
    QList<Run> runs(int limit) const;

    QList<BatchItem> items(qint64 run) const;
    // The items that are done, with their results, in the order of the input.
    QList<BatchItemResult> results(qint64 run) const;

    // An item's result, inside a transaction of the caller's (see StoreWriter).
    static bool insert(QSqlDatabase &db, QSqlError &error, qint64 run, const BatchItemResult &result);
    // A stretch of the run ended; finished when every item has its result.
    // Inside a transaction of the caller's.
    static bool markEnded(QSqlDatabase &db, QSqlError &error, qint64 run, bool finished);

private:
    QList<Run> select(const QString &where, const QVariantList &values, int limit) const;

    StoreConnection &m_connection;
};
