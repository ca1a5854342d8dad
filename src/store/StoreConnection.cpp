// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreConnection.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <thread>

#include "store/StoreFile.h"

namespace {

constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
// SQLite waits this long for a lock itself before it reports the database busy.
constexpr int busyTimeoutMs = 5000;
constexpr int writeAttempts = 4;
// Pages the write-ahead log may hold before a commit copies it into the
// database. A process that ends without closing its connection leaves the
// log behind, and the next one to open the file reads all of it, a page at a
// time, before its first statement: a short log keeps every start quick.
constexpr int walCheckpointPages = 100;

} // namespace

StoreConnection::StoreConnection(const QString &path)
{
    static std::atomic<int> serial{0};
    m_name = QStringLiteral("kestova-store-%1").arg(++serial);
    const QString file = path.isEmpty() ? StoreFile::defaultPath() : path;
    StoreFile::mendJournalModes(file);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(file);
    // The first connection of the process to the file prepares it, and is
    // then already open.
    const StoreFile::Prepared prepared = StoreFile::prepare(file, m_db);
    if (!prepared.ok) {
        m_error = prepared.error;
        m_db.close();
        return;
    }
    if (!m_db.isOpen() && !m_db.open()) {
        m_error = m_db.lastError().text();
        return;
    }
    // Write-ahead logging is kept in the file; these hold per connection.
    if (!pragma(QStringLiteral("PRAGMA busy_timeout=%1").arg(busyTimeoutMs))
        || !pragma(QStringLiteral("PRAGMA synchronous=NORMAL")) || !pragma(QStringLiteral("PRAGMA foreign_keys=ON"))
        || !pragma(QStringLiteral("PRAGMA wal_autocheckpoint=%1").arg(walCheckpointPages)))
        m_db.close();
}

StoreConnection::~StoreConnection()
{
    if (m_name.isEmpty())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

bool StoreConnection::pragma(const QString &statement)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    m_error = query.lastError().text();
    return false;
}

bool StoreConnection::isBusy(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    // Extended codes keep the primary code in their low byte.
    return (code & 0xff) == sqliteBusy || (code & 0xff) == sqliteLocked;
}

bool StoreConnection::statement(const QString &text, QSqlError &error)
{
    // Finished at once: a statement left active would keep the transaction
    // from committing.
    QSqlQuery query(m_db);
    const bool ok = query.exec(text);
    if (!ok)
        error = query.lastError();
    query.finish();
    return ok;
}

std::optional<QSqlQuery> StoreConnection::read(const QString &statement, const QVariantList &values) const
{
    if (!isOpen())
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return std::nullopt;
    return query;
}

bool StoreConnection::exec(QSqlQuery &query, QSqlError &error)
{
    if (query.exec())
        return true;
    error = query.lastError();
    return false;
}

bool StoreConnection::write(const Work &work)
{
    if (!isOpen())
        return false;
    for (int attempt = 1;; ++attempt) {
        QSqlError error;
        // The write lock is taken at once, so a transaction never has to
        // turn from reading to writing while another connection writes.
        bool ok = statement(QStringLiteral("BEGIN IMMEDIATE"), error);
        if (ok) {
            ok = work(m_db, error) && statement(QStringLiteral("COMMIT"), error);
            if (!ok) {
                QSqlError ignored;
                statement(QStringLiteral("ROLLBACK"), ignored);
            }
        }
        if (ok)
            return true;
        m_error = StoreFile::writeError(m_db.databaseName(), error.text());
        if (!isBusy(error) || attempt >= writeAttempts)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
    }
}
