// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/AnswerCache.h"

#include <QSqlQuery>

#include "engine/LookupRequest.h"
#include "store/StoreConnection.h"

// Keeps answers in the answers table, one row for each pair of query key and target, through a
// borrowed connection that must outlive this object. find() and insert() both derive the key with
// queryKey(), so a lookup meets the row stored for it. put() runs insert() inside the connection's
// write, while insert() alone works on a database handle its caller already holds.
AnswerCache::AnswerCache(StoreConnection &connection) : m_connection(connection)
{
}

QString AnswerCache::queryKey(const QString &query, const QString &target)
{
    // With no target " Example.ORG " becomes "example.org"; with one it becomes "Example.ORG".
    // Rows already stored keep their old keys, so a change to this folding leaves them unfound.
    return target.isEmpty() ? query.trimmed().toCaseFolded() : query.trimmed();
}

QString AnswerCache::target(const LookupRequest &request)
{
    // The request's host and port are ignored here, so they cannot split smart answers into
    // several rows.
    if (request.isSmart())
        return QString();
    return QStringLiteral("%1:%2").arg(request.host.trimmed().toLower()).arg(request.port);
}

std::optional<StoredAnswer> AnswerCache::find(const QString &query, const QString &target) const
{
    std::optional<QSqlQuery> found = m_connection.read(
        QStringLiteral("SELECT query, server, outcome, status, events, facts, fetched"
                       " FROM answers WHERE query_key = ? AND target = ?"),
        {StoreConnection::text(queryKey(query, target)), StoreConnection::text(target)});
    // A failed read and a missing row look the same to the caller: no answer.
    if (!found || !found->next())
        return std::nullopt;
    const QSqlQuery &select = *found;
    StoredAnswer answer;
    answer.query = select.value(0).toString();
    answer.target = target;
    answer.server = select.value(1).toString();
    const int outcome = select.value(2).toInt();
    answer.status = select.value(3).toString();
    answer.facts = select.value(5).toByteArray();
    answer.fetchedMs = select.value(6).toLongLong();
    answer.outcome = ResolutionOutcome::Kind(outcome);
    // Only what a lookup ends with when it is stored.
    if (!StoredAnswer::keeps(answer.outcome))
        return std::nullopt;
    // Events that do not decode void the whole row, so no answer comes back with part of its
    // events.
    if (!StoredAnswer::decodeEvents(select.value(4).toByteArray(), &answer.events))
        return std::nullopt;
    return answer;
}

bool AnswerCache::put(const StoredAnswer &answer)
{
    return m_connection.write(
        [&](QSqlDatabase &db, QSqlError &error) { return AnswerCache::insert(db, error, answer); });
}

bool AnswerCache::insert(QSqlDatabase &db, QSqlError &error, const StoredAnswer &answer)
{
    QSqlQuery insert(db);
    // The upsert needs a unique constraint on (query_key, target). On a conflict the stored query
    // takes the newest spelling, while the key columns stay as they are.
    insert.prepare(QStringLiteral(
        "INSERT INTO answers (query_key, target, query, server, outcome, status, events, facts, fetched)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (query_key, target) DO UPDATE SET query = excluded.query,"
        " server = excluded.server, outcome = excluded.outcome, status = excluded.status,"
        " events = excluded.events, facts = excluded.facts, fetched = excluded.fetched"));
    // Values bind by position, so these calls must keep the order of the column list.
    insert.addBindValue(StoreConnection::text(queryKey(answer.query, answer.target)));
    insert.addBindValue(StoreConnection::text(answer.target));
    insert.addBindValue(StoreConnection::text(answer.query));
    insert.addBindValue(StoreConnection::text(answer.server));
    // Stored as the enumerator's number, which find() casts back: renumbering the kinds would
    // change what existing rows mean.
    insert.addBindValue(int(answer.outcome));
    insert.addBindValue(StoreConnection::text(answer.status));
    insert.addBindValue(answer.encodedEvents());
    insert.addBindValue(StoreConnection::text(QString::fromUtf8(answer.facts)));
    insert.addBindValue(answer.fetchedMs);
    return StoreConnection::exec(insert, error);
}

bool AnswerCache::clear()
{
    return m_connection.write([](QSqlDatabase &db, QSqlError &error) {
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("DELETE FROM answers"));
        return StoreConnection::exec(remove, error);
    });
}
