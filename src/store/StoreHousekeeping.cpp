// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreHousekeeping.h"

#include <QSqlQuery>

#include "common/Clock.h"

namespace {

// Decides from the time stored in the database whether the bounds are due, and runs their
// statements on the caller's connection. isDue() is the check made before a transaction;
// keepIfDue() reads the time again and stamps the new one last, after the statements succeeded.
// Both take an empty list of bounds as nothing to do, without touching the database.
bool dueAt(qint64 lastRun, qint64 now)
{
    // With a last run at 1000000, 4600000 is due and 4599999 is not; 999999 is due as well.
    return now < lastRun || now - lastRun >= StoreHousekeeping::intervalMs;
}

} // namespace

StoreHousekeeping::StoreHousekeeping(QSqlDatabase &db, const QList<StoreSchema::Bound> &bounds)
    : m_db(db), m_bounds(bounds)
{
}

bool StoreHousekeeping::isDue() const
{
    if (m_bounds.isEmpty())
        return false;
    QSqlError ignored;
    const std::optional<qint64> last = lastRun(&ignored);
    return !last || dueAt(*last, Clock::nowMs());
}

bool StoreHousekeeping::keepIfDue(QSqlError *error)
{
    if (m_bounds.isEmpty())
        return true;
    const std::optional<qint64> last = lastRun(error);
    if (!last)
        return false;
    const qint64 now = Clock::nowMs();
    if (!dueAt(*last, now))
        return true;
    const std::optional<qint64> bytes = fileBytes(error);
    if (!bytes)
        return false;
    for (const StoreSchema::Bound &bound : std::as_const(m_bounds)) {
        // The size is measured once, before the first deletion, and must exceed the limit: a file
        // of exactly that size skips the bound.
        if (*bytes > bound.onlyAboveFileBytes && !exec(bound.statement, error))
            return false;
    }
    return exec(QStringLiteral("UPDATE housekeeping SET last_run = %1").arg(now), error);
}

// The one row of the table the schema's fourth version made.
std::optional<qint64> StoreHousekeeping::lastRun(QSqlError *error) const
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT last_run FROM housekeeping WHERE id = 1"))) {
        *error = query.lastError();
        return std::nullopt;
    }
    // A missing row is no SQL error, so lastError() would have nothing to tell; the message is
    // made here.
    if (!query.next()) {
        *error = QSqlError(QString(), tr("the time of the last housekeeping is missing"),
                           QSqlError::StatementError);
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

// Free pages included: an upper bound of what the tables hold.
std::optional<qint64> StoreHousekeeping::fileBytes(QSqlError *error) const
{
    QSqlQuery query(m_db);
    if (!query.exec(
            QStringLiteral("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()")) ||
        !query.next()) {
        *error = query.lastError();
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

bool StoreHousekeeping::exec(const QString &statement, QSqlError *error)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    *error = query.lastError();
    return false;
}
