// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>

#include <optional>

#include "store/StoreSchema.h"

// Keeps the store's tables within their bounds at most once an hour per
// file. The time of the last run is kept in the file itself, so every
// process that opens it shares it, and a start that finds the bounds kept a
// moment ago only reads that time.
class StoreHousekeeping
{
    Q_DECLARE_TR_FUNCTIONS(StoreHousekeeping)
public:
    static constexpr qint64 intervalMs = 60 * 60 * 1000;

    StoreHousekeeping(QSqlDatabase &db, const QList<StoreSchema::Bound> &bounds);

    // Whether the bounds are due now: never kept, kept an hour ago or more,
    // or at a time still to come (the clock was set back). A time that
    // cannot be read counts as due, for keepIfDue() to say why.
    bool isDue() const;
    // Inside the caller's write transaction: keeps the bounds if they are
    // still due (another process may have kept them meanwhile) and records
    // the time. False, with the error, when a statement fails.
    bool keepIfDue(QSqlError *error);

private:
    std::optional<qint64> lastRun(QSqlError *error) const;
    std::optional<qint64> fileBytes(QSqlError *error) const;
    bool exec(const QString &statement, QSqlError *error);

    QSqlDatabase &m_db;
    QList<StoreSchema::Bound> m_bounds;
};
