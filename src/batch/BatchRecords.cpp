// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchRecords.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QVariant>

#include "common/Clock.h"
#include "store/StoreConnection.h"

namespace {

// Keeps batch runs in batch_runs and their items in batch_items, so that an interrupted run can be
// found again. A run starts in create() with all items waiting; insert() turns one item to done
// with its outcome, and markEnded() stamps the run. Both work on a database handle passed in, so a
// caller can put them in one write. The numbers of the states are stored in the rows: changing
// them would misread runs already kept.
enum State { Waiting = 0, Done = 1 };

} // namespace

BatchRecords::BatchRecords(StoreConnection &connection) : m_connection(connection)
{
}

qint64 BatchRecords::create(const QString &label, const QString &digest, const QList<BatchItem> &items)
{
    qint64 id = -1;
    const bool ok = m_connection.write([&](QSqlDatabase &db, QSqlError &error) {
        const qint64 now = Clock::nowMs();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO batch_runs (label, digest, created, updated) VALUES (?, ?, ?, ?)"));
        insert.addBindValue(StoreConnection::text(label));
        insert.addBindValue(StoreConnection::text(digest));
        insert.addBindValue(now);
        insert.addBindValue(now);
        if (!StoreConnection::exec(insert, error))
            return false;
        id = insert.lastInsertId().toLongLong();
        QSqlQuery item(db);
        // Prepared once and bound anew by index for each item; the indexes follow the question
        // marks, as status is a literal and takes none.
        item.prepare(QStringLiteral(
            "INSERT INTO batch_items (run, position, query, state, status, error) VALUES (?, ?, ?, ?, '', ?)"));
        for (const BatchItem &entry : items) {
            item.bindValue(0, id);
            item.bindValue(1, entry.position);
            item.bindValue(2, StoreConnection::text(entry.query));
            item.bindValue(3, int(Waiting));
            // An invalid line starts as waiting too, with its error already set, so it counts as
            // done only after insert().
            item.bindValue(4, StoreConnection::text(entry.error));
            if (!StoreConnection::exec(item, error))
                return false;
        }
        return true;
    });
    // The id is set before the items are written, so ok decides: an item that fails must not hand
    // out the id.
    return ok ? id : -1;
}

// Shared by the run lookups. The where text becomes part of the SQL, so it must be fixed text with
// its values bound, and hold no % markers, which the later arg() would replace. With "WHERE r.id =
// ?" and limit 1 the statement ends "WHERE r.id = ? ORDER BY r.updated DESC, r.id DESC LIMIT 1".
QList<BatchRecords::Run> BatchRecords::select(const QString &where, const QVariantList &values, int limit) const
{
    QList<Run> runs;
    std::optional<QSqlQuery> found = m_connection.read(
        QStringLiteral("SELECT r.id, r.label, r.digest, r.created, r.updated, r.finished,"
                       " (SELECT count(*) FROM batch_items i WHERE i.run = r.id),"
                       " (SELECT count(*) FROM batch_items i WHERE i.run = r.id AND i.state = %1)"
                       " FROM batch_runs r %2 ORDER BY r.updated DESC, r.id DESC LIMIT %3")
            .arg(int(Done))
            .arg(where)
            .arg(limit),
        values);
    if (!found)
        return runs;
    QSqlQuery &query = *found;
    while (query.next()) {
        Run run;
        run.id = query.value(0).toLongLong();
        run.label = query.value(1).toString();
        run.digest = query.value(2).toString();
        run.createdMs = query.value(3).toLongLong();
        run.updatedMs = query.value(4).toLongLong();
        run.finished = query.value(5).toInt() != 0;
        // Both counts come from the item rows at each read, so no stored counter can drift from
        // them.
        run.total = query.value(6).toInt();
        run.done = query.value(7).toInt();
        runs << run;
    }
    return runs;
}

// Label and digest must both match; of several such runs the order in select() gives the one
// updated last.
std::optional<BatchRecords::Run> BatchRecords::unfinished(const QString &label, const QString &digest) const
{
    const QList<Run> found = select(QStringLiteral("WHERE r.label = ? AND r.digest = ? AND r.finished = 0"),
                                    {label, digest}, 1);
    return found.isEmpty() ? std::nullopt : std::optional<Run>(found.first());
}

std::optional<BatchRecords::Run> BatchRecords::run(qint64 id) const
{
    const QList<Run> found = select(QStringLiteral("WHERE r.id = ?"), {id}, 1);
    return found.isEmpty() ? std::nullopt : std::optional<Run>(found.first());
}

QList<BatchRecords::Run> BatchRecords::runs(int limit) const
{
    return select(QString(), {}, limit);
}

// Returns done and waiting items alike, by position. A failed read looks the same as a run without
// items.
QList<BatchItem> BatchRecords::items(qint64 run) const
{
    QList<BatchItem> items;
    std::optional<QSqlQuery> query = m_connection.read(
        QStringLiteral("SELECT position, query, error FROM batch_items WHERE run = ? ORDER BY position"), {run});
    while (query && query->next())
        items << BatchItem{query->value(0).toInt(), query->value(1).toString(), query->value(2).toString()};
    return items;
}

// Waiting items are left out. fromCache and attempts are not stored, so they come back as false
// and 0.
QList<BatchItemResult> BatchRecords::results(qint64 run) const
{
    QList<BatchItemResult> results;
    std::optional<QSqlQuery> found = m_connection.read(
        QStringLiteral("SELECT position, query, error, status, server, facts FROM batch_items"
                       " WHERE run = ? AND state = ? ORDER BY position"),
        {run, int(Done)});
    if (!found)
        return results;
    QSqlQuery &query = *found;
    while (query.next()) {
        BatchItemResult result;
        result.item.position = query.value(0).toInt();
        result.item.query = query.value(1).toString();
        result.result.error = query.value(2).toString();
        // A status word that is not recognised reads as failed, so the row still appears.
        result.result.status =
            LookupResult::statusOfWord(query.value(3).toString()).value_or(LookupStatus::Failed);
        result.result.server = query.value(4).toString();
        result.result.facts = QJsonDocument::fromJson(query.value(5).toByteArray()).object();
        // One error column serves both the line and the lookup. Only a refused item gets it back
        // as its own error; a failed lookup keeps isValid() true.
        if (result.result.status == LookupStatus::Refused)
            result.item.error = result.result.error;
        results << result;
    }
    return results;
}

// Updates the row that create() made, so a second result for the same position replaces the first.
// The values are bound in the order of the question marks.
bool BatchRecords::insert(QSqlDatabase &db, QSqlError &error, qint64 run, const BatchItemResult &result)
{
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE batch_items SET state = ?, status = ?, server = ?, facts = ?,"
                                  " error = ?, finished = ? WHERE run = ? AND position = ?"));
    update.addBindValue(int(Done));
    update.addBindValue(StoreConnection::text(result.result.word()));
    update.addBindValue(StoreConnection::text(result.result.server));
    update.addBindValue(
        StoreConnection::text(QString::fromUtf8(QJsonDocument(result.result.facts).toJson(QJsonDocument::Compact))));
    update.addBindValue(StoreConnection::text(result.result.error));
    update.addBindValue(Clock::nowMs());
    update.addBindValue(run);
    update.addBindValue(result.item.position);
    return StoreConnection::exec(update, error);
}

bool BatchRecords::markEnded(QSqlDatabase &db, QSqlError &error, qint64 run, bool finished)
{
    QSqlQuery update(db);
    // max() keeps a finished run finished: with 1 stored and false passed, max(1, 0) stays 1. The
    // new updated time moves the run to the front in select() either way.
    update.prepare(QStringLiteral("UPDATE batch_runs SET finished = max(finished, ?), updated = ? WHERE id = ?"));
    update.addBindValue(finished ? 1 : 0);
    update.addBindValue(Clock::nowMs());
    update.addBindValue(run);
    return StoreConnection::exec(update, error);
}
