// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StorePreparation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <optional>

#include "common/Clock.h"
#include "store/StoreConnection.h"
#include "store/StoreHousekeeping.h"
#include "store/StoreSchema.h"

namespace {

// SQLite's result codes that say the file is no database, or a damaged one.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

bool damaged(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

const QString preparingOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");

// A connection of its own for the preparation, closed and removed on leaving.
class PreparingConnection
{
public:
    explicit PreparingConnection(const QString &path)
    {
        static std::atomic<int> serial{0};
        m_name = QStringLiteral("kestova-store-prepare-%1").arg(++serial);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.setConnectOptions(preparingOptions);
    }
    ~PreparingConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase &db() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// The version the file has reached; -1 when it cannot be read, with the error.
int readVersion(QSqlDatabase &db, QSqlError *error)
{
    QSqlQuery query(db);
    // Reading the table list reads the first page: a file that is no
    // database, or whose header is damaged, fails here.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) ||
        !query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        *error = query.lastError();
        return -1;
    }
    return query.value(0).toInt();
}

bool exec(QSqlDatabase &db, const QString &statement, QSqlError *error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError();
    return false;
}

// Write-ahead logging is kept in the file: set once, when it is new or was
// switched off.
bool useWriteAheadLog(QSqlDatabase &db, QSqlError *error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next()) {
        *error = query.lastError();
        return false;
    }
    if (query.value(0).toString() == QLatin1String("wal"))
        return true;
    query.finish();
    return exec(db, QStringLiteral("PRAGMA journal_mode=WAL"), error);
}

} // namespace

StorePreparation::StorePreparation(const QString &path, const StoreSchema &schema)
    : m_path(path), m_schema(schema)
{
}

StoreFile::Prepared StorePreparation::run(QSqlDatabase *borrowed)
{
    StoreFile::Prepared result;
    const QString shownPath = QDir::toNativeSeparators(m_path);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        result.error = tr("The folder of %1 cannot be made.").arg(shownPath);
        return result;
    }
    StoreFile::mendJournalModes(m_path);
    // At most twice: a file moved aside is followed by a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<PreparingConnection> own;
        if (borrowed) {
            borrowed->setDatabaseName(m_path);
            borrowed->setConnectOptions(preparingOptions);
        }
        QSqlDatabase &db = borrowed ? *borrowed : own.emplace(m_path).db();
        QSqlError error;
        int version = -1;
        if (!db.open()) {
            error = db.lastError();
        } else {
            version = readVersion(db, &error);
        }
        QString reason;
        if (version < 0) {
            if (!damaged(error) || attempt > 0) {
                result.error = tr("The database %1 cannot be opened: %2").arg(shownPath, error.text());
                return result;
            }
            reason = QStringLiteral("corrupt");
        } else if (version > m_schema.currentVersion()) {
            reason = QStringLiteral("newer");
        }
        if (reason.isEmpty()) {
            StoreFile::Prepared prepared = bringUpToDate(db, version);
            prepared.notice = result.notice;
            return prepared;
        }
        db.close();
        QString moveError;
        const QString aside = moveAside(reason, &moveError);
        if (aside.isEmpty()) {
            //: %1 the database file's path, %2 the system's reason.
            result.error = tr("The database %1 cannot be used and could not be moved aside: %2")
                               .arg(shownPath, moveError);
            return result;
        }
        if (version < 0) {
            result.notice = tr("The database of answers and history %1 could not be read (%2). "
                               "It was moved to %3 and a new one was started.")
                                .arg(shownPath, error.text(), QDir::toNativeSeparators(aside));
        } else {
            result.notice =
                tr("The database of answers and history %1 was written by a newer "
                   "version of Kestova Pro (version %2 of its tables; this one "
                   "knows up to %3). It was moved to %4 and a new one was started.")
                    .arg(shownPath, QString::number(version), QString::number(m_schema.currentVersion()),
                         QDir::toNativeSeparators(aside));
        }
    }
    result.error = tr("The database %1 cannot be opened.").arg(shownPath);
    return result;
}

StoreFile::Prepared StorePreparation::bringUpToDate(QSqlDatabase &db, int version)
{
    StoreFile::Prepared result;
    const QString shownPath = QDir::toNativeSeparators(m_path);
    QSqlError error;
    if (!useWriteAheadLog(db, &error)) {
        result.error = tr("The database %1 cannot be opened: %2").arg(shownPath, error.text());
        return result;
    }
    StoreHousekeeping housekeeping(db, m_schema.housekeeping());
    const bool current = version == m_schema.currentVersion();
    if (current && !housekeeping.isDue()) {
        result.ok = true;
        return result;
    }
    // Several processes may start at once: the write lock is taken first,
    // and the version and the housekeeping's time are read again under it.
    // With write-ahead logging a commit stays whole without waiting for the
    // disk; the store's connections write the same way.
    if (!exec(db, QStringLiteral("PRAGMA synchronous=NORMAL"), &error) ||
        !exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error)) {
        // Only the bounds were due, and another program has been writing
        // all along: they can wait for a later start.
        result.ok = current && StoreConnection::isBusy(error);
        if (!result.ok)
            result.error = tr("The database %1 cannot be opened: %2").arg(shownPath, error.text());
        return result;
    }
    version = readVersion(db, &error);
    bool ok = version >= 0 && version <= m_schema.currentVersion();
    for (const StoreSchema::Step &step : m_schema.stepsAfter(qMax(version, 0))) {
        for (const QString &statement : step.statements)
            ok = ok && exec(db, statement, &error);
    }
    if (ok && version < m_schema.currentVersion())
        ok = exec(db, QStringLiteral("PRAGMA user_version=%1").arg(m_schema.currentVersion()), &error);
    ok = ok && housekeeping.keepIfDue(&error);
    if (!ok || !exec(db, QStringLiteral("COMMIT"), &error)) {
        QSqlError ignored;
        exec(db, QStringLiteral("ROLLBACK"), &ignored);
        result.error = tr("The database %1 could not be brought up to date: %2").arg(shownPath, error.text());
        return result;
    }
    result.ok = true;
    return result;
}

QString StorePreparation::moveAside(const QString &reason, QString *error) const
{
    const QString stamp = Clock::nowUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.%2-%3").arg(m_path, reason, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.%2-%3-%4").arg(m_path, reason, stamp).arg(n);
    QFile file(m_path);
    if (!file.rename(aside)) {
        *error = file.errorString();
        return QString();
    }
    // The write-ahead log belongs to the file it was written for; the shared
    // memory index is rebuilt from it.
    QFile::rename(m_path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    return aside;
}
