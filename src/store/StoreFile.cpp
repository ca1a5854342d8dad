// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>
#include <mutex>
#include <optional>

#include "common/Clock.h"
#include "store/StoreSchema.h"

namespace {

// SQLite's result codes that say the file is no database, or a damaged one.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

std::mutex preparedLock;
QHash<QString, StoreFile::Prepared> &preparedFiles()
{
    static QHash<QString, StoreFile::Prepared> files;
    return files;
}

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
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
        || !query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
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

} // namespace

QString StoreFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/kestova.sqlite");
}

StoreFile::Prepared StoreFile::prepare(const QString &path)
{
    return prepare(path, StoreSchema::shipped());
}

StoreFile::Prepared StoreFile::prepare(const QString &path, const StoreSchema &schema)
{
    return prepare(path, schema, nullptr);
}

StoreFile::Prepared StoreFile::prepare(const QString &path, QSqlDatabase &db)
{
    return prepare(path, StoreSchema::shipped(), &db);
}

StoreFile::Prepared StoreFile::prepare(const QString &path, const StoreSchema &schema, QSqlDatabase *db)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    std::lock_guard lock(preparedLock);
    auto found = preparedFiles().constFind(key);
    if (found != preparedFiles().constEnd())
        return *found;
    const Prepared prepared = prepareOnce(key, schema, db);
    preparedFiles().insert(key, prepared);
    return prepared;
}

StoreFile::Prepared StoreFile::prepareOnce(const QString &path, const StoreSchema &schema, QSqlDatabase *borrowed)
{
    Prepared result;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        result.error = tr("The folder of %1 cannot be made.").arg(QDir::toNativeSeparators(path));
        return result;
    }
    // At most twice: a file moved aside is followed by a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<PreparingConnection> own;
        if (borrowed) {
            borrowed->setDatabaseName(path);
            borrowed->setConnectOptions(preparingOptions);
        }
        QSqlDatabase &db = borrowed ? *borrowed : own.emplace(path).db();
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
                result.error = tr("The database %1 cannot be opened: %2")
                                   .arg(QDir::toNativeSeparators(path), error.text());
                return result;
            }
            reason = QStringLiteral("corrupt");
        } else if (version > schema.currentVersion()) {
            reason = QStringLiteral("newer");
        }
        if (!reason.isEmpty()) {
            db.close();
            QString moveError;
            const QString aside = moveAside(path, reason, &moveError);
            if (aside.isEmpty()) {
                result.error = tr("The database %1 cannot be used and could not be moved aside: %2")
                                   .arg(QDir::toNativeSeparators(path), moveError);
                return result;
            }
            if (version < 0) {
                result.notice = tr("The database of answers and history %1 could not be read (%2). "
                                   "It was moved to %3 and a new one was started.")
                                    .arg(QDir::toNativeSeparators(path), error.text(),
                                         QDir::toNativeSeparators(aside));
            } else {
                result.notice = tr("The database of answers and history %1 was written by a newer "
                                   "version of Kestova Pro (version %2 of its tables; this one "
                                   "knows up to %3). It was moved to %4 and a new one was started.")
                                    .arg(QDir::toNativeSeparators(path), QString::number(version),
                                         QString::number(schema.currentVersion()),
                                         QDir::toNativeSeparators(aside));
            }
            continue;
        }

        // Several processes may start at once: the upgrade takes the write
        // lock first and reads the version again under it.
        if (!exec(db, QStringLiteral("PRAGMA journal_mode=WAL"), &error)
            || !exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error)) {
            result.error = tr("The database %1 cannot be opened: %2")
                               .arg(QDir::toNativeSeparators(path), error.text());
            return result;
        }
        version = readVersion(db, &error);
        bool ok = version >= 0 && version <= schema.currentVersion();
        for (const StoreSchema::Step &step : schema.stepsAfter(qMax(version, 0))) {
            for (const QString &statement : step.statements) {
                ok = ok && exec(db, statement, &error);
            }
        }
        if (ok && version < schema.currentVersion())
            ok = exec(db, QStringLiteral("PRAGMA user_version=%1").arg(schema.currentVersion()), &error);
        for (const QString &statement : schema.housekeeping())
            ok = ok && exec(db, statement, &error);
        if (!ok || !exec(db, QStringLiteral("COMMIT"), &error)) {
            QSqlError ignored;
            exec(db, QStringLiteral("ROLLBACK"), &ignored);
            result.error = tr("The database %1 could not be brought up to date: %2")
                               .arg(QDir::toNativeSeparators(path), error.text());
            return result;
        }
        result.ok = true;
        return result;
    }
    result.error = tr("The database %1 cannot be opened.").arg(QDir::toNativeSeparators(path));
    return result;
}

QString StoreFile::moveAside(const QString &path, const QString &reason, QString *error)
{
    const QString stamp = Clock::nowUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.%2-%3").arg(path, reason, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.%2-%3-%4").arg(path, reason, stamp).arg(n);
    QFile file(path);
    if (!file.rename(aside)) {
        *error = file.errorString();
        return QString();
    }
    // The write-ahead log belongs to the file it was written for; the shared
    // memory index is rebuilt from it.
    QFile::rename(path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    return aside;
}
