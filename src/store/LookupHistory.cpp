// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/LookupHistory.h"

#include <QSqlQuery>

#include "store/AnswerCache.h"
#include "store/StoreConnection.h"

// Keeps the history table through a borrowed connection, which must outlive this object. add() and
// clear() each run as one transaction of StoreConnection::write() and report whether it committed,
// while recent() and queries() go through read() and give an empty list both for an empty history
// and for a store that cannot be read.
LookupHistory::LookupHistory(StoreConnection &connection) : m_connection(connection)
{
}

bool LookupHistory::add(const Entry &entry)
{
    // write() may run this up to four times on a busy database, so the query is built anew inside.
    // Capturing by reference works because write() returns only when the work is done.
    return m_connection.write([&](QSqlDatabase &db, QSqlError &error) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO history (query_key, target, query, ran, status) VALUES (?, ?, ?, ?, ?)"
            " ON CONFLICT (query_key, target) DO UPDATE SET query = excluded.query,"
            " ran = excluded.ran, status = excluded.status"));
        // The key and the target together pick the row: the same query sent to another target gets
        // a row of its own.
        insert.addBindValue(StoreConnection::text(AnswerCache::queryKey(entry.query, entry.target)));
        insert.addBindValue(StoreConnection::text(entry.target));
        insert.addBindValue(StoreConnection::text(entry.query.trimmed()));
        insert.addBindValue(entry.ranMs);
        insert.addBindValue(StoreConnection::text(entry.status));
        return StoreConnection::exec(insert, error);
    });
}

QList<LookupHistory::Entry> LookupHistory::recent(int limit) const
{
    QList<Entry> entries;
    // The id settles the order of entries that ran in the same millisecond, the later row first.
    std::optional<QSqlQuery> select = m_connection.read(
        QStringLiteral("SELECT query, target, ran, status FROM history ORDER BY ran DESC, id DESC LIMIT ?"),
        {limit});
    while (select && select->next()) {
        entries << Entry{select->value(0).toString(), select->value(1).toString(),
                         select->value(2).toLongLong(), select->value(3).toString()};
    }
    return entries;
}

QStringList LookupHistory::queries(int limit) const
{
    QStringList queries;
    // Grouping by key alone merges the targets: a query run both smart and at one host:port
    // appears once, placed by its latest run.
    std::optional<QSqlQuery> select = m_connection.read(
        QStringLiteral("SELECT query FROM history GROUP BY query_key ORDER BY max(ran) DESC LIMIT ?"), {limit});
    while (select && select->next())
        queries << select->value(0).toString();
    return queries;
}

bool LookupHistory::clear()
{
    return m_connection.write([](QSqlDatabase &db, QSqlError &error) {
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("DELETE FROM history"));
        return StoreConnection::exec(remove, error);
    });
}
