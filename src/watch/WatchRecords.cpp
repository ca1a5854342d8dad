// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchRecords.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

#include "store/StoreConnection.h"

namespace {

// Reads and writes the watched names and their snapshots in the tables watched and
// watch_snapshots. add() and remove() open a write of their own, while insert(),
// setEnteredExpiry() and takeEnteredExpiry() work on the database of a write already under way, so
// that a caller can join them in one transaction. Facts are stored as compact JSON text, and text
// that is no JSON object reads back as an empty one. Where the newest snapshot itself is fetched,
// the higher id wins between equal times.
QJsonObject factsOf(const QVariant &text)
{
    return QJsonDocument::fromJson(text.toString().toUtf8()).object();
}

QString factsText(const QJsonObject &facts)
{
    return QString::fromUtf8(QJsonDocument(facts).toJson(QJsonDocument::Compact));
}

// Reads a snapshot from the columns taken, status and facts from column first on.
WatchSnapshot snapshotAt(const QSqlQuery &query, const QString &name, int first)
{
    WatchSnapshot snapshot;
    // A null time means that the outer join or lag() found no snapshot. The result is then a
    // default one, without even the name.
    if (query.value(first).isNull())
        return snapshot;
    snapshot.name = name;
    snapshot.takenMs = query.value(first).toLongLong();
    snapshot.status = query.value(first + 1).toString();
    snapshot.facts = factsOf(query.value(first + 2));
    return snapshot;
}

} // namespace

WatchRecords::WatchRecords(StoreConnection &connection) : m_connection(connection)
{
}

std::optional<QStringList> WatchRecords::add(const QStringList &names, qint64 nowMs)
{
    QStringList added;
    const bool ok = m_connection.write([&](QSqlDatabase &db, QSqlError &error) {
        // Starts the list afresh inside the callback, so it stays right even if the callback is
        // run more than once.
        added.clear();
        QSqlQuery insert(db);
        // A name already watched keeps its row as it is, with its first added time and any entered
        // expiry. Such an insert affects no row, which is how the loop below tells new names from
        // old.
        insert.prepare(QStringLiteral("INSERT INTO watched (name, added) VALUES (?, ?) ON CONFLICT (name) DO NOTHING"));
        for (const QString &name : names) {
            insert.addBindValue(StoreConnection::text(name));
            insert.addBindValue(nowMs);
            if (!StoreConnection::exec(insert, error))
                return false;
            if (insert.numRowsAffected() > 0)
                added << name;
        }
        return true;
    });
    return ok ? std::optional(added) : std::nullopt;
}

std::optional<QStringList> WatchRecords::remove(const QStringList &names)
{
    QStringList removed;
    const bool ok = m_connection.write([&](QSqlDatabase &db, QSqlError &error) {
        removed.clear();
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("DELETE FROM watched WHERE name = ?"));
        for (const QString &name : names) {
            remove.addBindValue(StoreConnection::text(name));
            if (!StoreConnection::exec(remove, error))
                return false;
            // A name that was not watched deletes no row and is left out of the result.
            if (remove.numRowsAffected() > 0)
                removed << name;
        }
        return true;
    });
    return ok ? std::optional(removed) : std::nullopt;
}

std::optional<QList<WatchRecords::Entry>> WatchRecords::entries() const
{
    // The outer join keeps names that have no snapshot yet, and the inner select picks one
    // snapshot for each name, so no name is listed twice.
    std::optional<QSqlQuery> found = m_connection.read(QStringLiteral(
        "SELECT w.name, w.added, s.taken, s.status, s.facts, w.entered_expiry FROM watched w"
        " LEFT JOIN watch_snapshots s ON s.id = (SELECT id FROM watch_snapshots"
        " WHERE watched = w.id ORDER BY taken DESC, id DESC LIMIT 1)"
        " ORDER BY w.name"));
    if (!found)
        return std::nullopt;
    QList<Entry> entries;
    while (found->next()) {
        Entry entry;
        entry.name = found->value(0).toString();
        entry.addedMs = found->value(1).toLongLong();
        // Reads columns 2 to 4; the order of the select list and these numbers must change
        // together.
        entry.latest = snapshotAt(*found, entry.name, 2);
        entry.enteredExpiry = found->value(5).toString();
        entries << entry;
    }
    return entries;
}

QStringList WatchRecords::takenBefore(qint64 timeMs) const
{
    // A name without a snapshot counts as taken at 0 and so is due for any cut-off above 0. The
    // comparison is strict: with a cut-off of 5000, a name last taken at 4999 is due and one taken
    // at 5000 is not.
    std::optional<QSqlQuery> found = m_connection.read(
        QStringLiteral("SELECT w.name FROM watched w"
                       " WHERE coalesce((SELECT max(taken) FROM watch_snapshots WHERE watched = w.id), 0) < ?"
                       " ORDER BY w.name"),
        {timeMs});
    QStringList names;
    // A failed read gives an empty list, which the caller cannot tell from no name being due.
    while (found && found->next())
        names << found->value(0).toString();
    return names;
}

QList<WatchSnapshot> WatchRecords::history(const QString &name, int limit) const
{
    std::optional<QSqlQuery> found = m_connection.read(
        QStringLiteral("SELECT s.taken, s.status, s.facts FROM watch_snapshots s JOIN watched w ON w.id = s.watched"
                       " WHERE w.name = ? ORDER BY s.taken DESC, s.id DESC LIMIT ?"),
        {StoreConnection::text(name), limit});
    QList<WatchSnapshot> snapshots;
    while (found && found->next())
        snapshots << snapshotAt(*found, name, 0);
    return snapshots;
}

QList<WatchRecords::Pair> WatchRecords::pairsSince(qint64 timeMs) const
{
    // The cut-off must stay outside the inner select, so that lag() still sees snapshots older
    // than it. With snapshots at 100, 200 and 300 and a cut-off of 250, the result is the pair 200
    // and 300; filtered inside, 300 would have no predecessor.
    std::optional<QSqlQuery> found = m_connection.read(
        QStringLiteral("SELECT name, taken, status, facts, before_taken, before_status, before_facts FROM"
                       " (SELECT w.name AS name, s.taken AS taken, s.status AS status, s.facts AS facts,"
                       " lag(s.taken) OVER byName AS before_taken, lag(s.status) OVER byName AS before_status,"
                       " lag(s.facts) OVER byName AS before_facts"
                       " FROM watch_snapshots s JOIN watched w ON w.id = s.watched"
                       " WINDOW byName AS (PARTITION BY s.watched ORDER BY s.taken, s.id))"
                       " WHERE taken >= ? ORDER BY taken DESC"),
        {timeMs});
    QList<Pair> pairs;
    while (found && found->next()) {
        const QString name = found->value(0).toString();
        // Columns 4 to 6 hold the snapshot before and 1 to 3 the one after. For a name's first
        // snapshot, the one before is default-constructed.
        pairs << Pair{snapshotAt(*found, name, 4), snapshotAt(*found, name, 1)};
    }
    return pairs;
}

bool WatchRecords::insert(QSqlDatabase &db, QSqlError &error, const WatchSnapshot &snapshot, WatchSnapshot *previous)
{
    QSqlQuery select(db);
    // One query finds the name's id and its newest snapshot. It must run before the insert, or the
    // new snapshot could come back as its own predecessor.
    select.prepare(QStringLiteral("SELECT w.id, s.taken, s.status, s.facts FROM watched w"
                                  " LEFT JOIN watch_snapshots s ON s.id = (SELECT id FROM watch_snapshots"
                                  " WHERE watched = w.id ORDER BY taken DESC, id DESC LIMIT 1)"
                                  " WHERE w.name = ?"));
    select.addBindValue(StoreConnection::text(snapshot.name));
    if (!StoreConnection::exec(select, error))
        return false;
    // A watched name without snapshots still gives a row through the outer join, so no row means
    // the name itself is gone.
    if (!select.next()) {
        // Removed while it was checked.
        error = QSqlError(QString(), QCoreApplication::translate("WatchRecords", "the name is no longer watched"));
        return false;
    }
    const qint64 watched = select.value(0).toLongLong();
    *previous = snapshotAt(select, snapshot.name, 1);
    // Ends the read before the same connection writes; its values have been copied out by now.
    select.finish();

    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO watch_snapshots (watched, taken, status, facts) VALUES (?, ?, ?, ?)"));
    insert.addBindValue(watched);
    insert.addBindValue(snapshot.takenMs);
    insert.addBindValue(StoreConnection::text(snapshot.status));
    insert.addBindValue(factsText(snapshot.facts));
    return StoreConnection::exec(insert, error);
}

bool WatchRecords::setEnteredExpiry(QSqlDatabase &db, QSqlError &error, const QString &name, const QString &day)
{
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE watched SET entered_expiry = ? WHERE name = ?"));
    update.addBindValue(StoreConnection::text(day));
    update.addBindValue(StoreConnection::text(name));
    if (!StoreConnection::exec(update, error))
        return false;
    // An update that matches no row is no SQL error, so the count is what shows an unwatched name.
    if (update.numRowsAffected() != 1) {
        error = QSqlError(QString(), QCoreApplication::translate("WatchRecords", "the name is not watched"));
        return false;
    }
    return true;
}

bool WatchRecords::takeEnteredExpiry(QSqlDatabase &db, QSqlError &error, const QString &name, QString *day)
{
    QSqlQuery select(db);
    select.prepare(QStringLiteral("SELECT entered_expiry FROM watched WHERE name = ?"));
    select.addBindValue(StoreConnection::text(name));
    if (!StoreConnection::exec(select, error))
        return false;
    *day = select.next() ? select.value(0).toString() : QString();
    select.finish();
    // With no date entered there is nothing to clear and the call succeeds, also for a name not
    // watched. Otherwise the date is handed over in day and emptied in the row, so it is taken
    // only once.
    return day->isEmpty() || setEnteredExpiry(db, error, name, QString());
}

QString WatchRecords::enteredExpiry(const QString &name) const
{
    std::optional<QSqlQuery> found =
        m_connection.read(QStringLiteral("SELECT entered_expiry FROM watched WHERE name = ?"), {name});
    // No date entered, a name not watched and a failed read all give an empty string.
    return found && found->next() ? found->value(0).toString() : QString();
}
