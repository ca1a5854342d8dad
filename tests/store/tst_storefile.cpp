// SPDX-License-Identifier: GPL-3.0-or-later
// The database file: a new one gets the tables, an older one is brought up
// to date keeping its rows, a failed upgrade leaves it as it was, and one
// that cannot be read or that a newer version wrote is moved aside, never
// emptied. Writers wait for each other.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <thread>

#include "TestMain.h"
#include "store/StoreConnection.h"
#include "store/StoreFile.h"
#include "store/StoreSchema.h"

namespace {

// A connection of the test's own, outside the store's classes.
class RawDatabase
{
public:
    explicit RawDatabase(const QString &path)
    {
        static int serial = 0;
        m_name = QStringLiteral("raw-%1").arg(++serial);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~RawDatabase()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString &statement)
    {
        QSqlQuery query(m_db);
        return query.exec(statement);
    }
    QVariant value(const QString &statement)
    {
        QSqlQuery query(m_db);
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
    QStringList tables() { return m_db.tables(); }
    int version() { return value(QStringLiteral("PRAGMA user_version")).toInt(); }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// Prepared without a word to the user, and at the current version.
bool preparedQuietly(const QString &path)
{
    const StoreFile::Prepared prepared = StoreFile::prepare(path);
    if (!prepared.ok || !prepared.notice.isEmpty()) {
        qWarning("%s%s", qPrintable(prepared.error), qPrintable(prepared.notice));
        return false;
    }
    return RawDatabase(path).version() == StoreSchema::shipped().currentVersion();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files beside path whose names start with path and the reason.
QStringList movedAside(const QString &path, const QString &reason)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath())
        .entryList({info.fileName() + QLatin1Char('.') + reason + QStringLiteral("-*")}, QDir::Files);
}

} // namespace

class TestStoreFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newFileGetsEveryTable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sub/store.sqlite"));
        QVERIFY(preparedQuietly(path));
        RawDatabase db(path);
        QCOMPARE(db.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        for (const char *table : {"answers", "history", "batch_runs", "batch_items"})
            QVERIFY2(db.tables().contains(QLatin1String(table)), table);
    }

    // A file of the first version, with an answer and a history entry in it.
    void olderFileIsBroughtUpToDate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        {
            RawDatabase db(path);
            const QList<StoreSchema::Step> steps = StoreSchema::shipped().stepsAfter(0);
            QVERIFY(steps.size() >= 2);
            QCOMPARE(steps.first().version, 1);
            for (const QString &statement : steps.first().statements)
                QVERIFY(db.exec(statement));
            QVERIFY(db.exec(QStringLiteral(
                "INSERT INTO answers (query_key, target, query, server, outcome, status, events, facts, fetched)"
                " VALUES ('example.com', '', 'example.com', 'whois.example', 0, 'registered', x'00', '{}', 5)")));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO history (query_key, target, query, ran, status)"
                                           " VALUES ('example.com', '', 'Example.com', 7, 'registered')")));
            QVERIFY(db.exec(QStringLiteral("PRAGMA user_version=1")));
        }
        QVERIFY(preparedQuietly(path));
        RawDatabase db(path);
        QVERIFY(db.tables().contains(QStringLiteral("batch_items")));
        QVERIFY(db.tables().contains(QStringLiteral("watched")));
        QVERIFY(db.tables().contains(QStringLiteral("watch_snapshots")));
        QCOMPARE(db.value(QStringLiteral("SELECT server FROM answers")).toString(), QStringLiteral("whois.example"));
        QCOMPARE(db.value(QStringLiteral("SELECT query FROM history")).toString(), QStringLiteral("Example.com"));
    }

    // The whole upgrade is one transaction: a step that fails takes the
    // steps before it back with it.
    void failedUpgradeChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        const StoreSchema broken({{1, {QStringLiteral("CREATE TABLE first (a INTEGER)")}},
                                  {2, {QStringLiteral("CREATE TABLE second (b INTEGER)"),
                                       QStringLiteral("CREATE TABLE first (again INTEGER)")}}});
        const StoreFile::Prepared prepared = StoreFile::prepare(path, broken);
        QVERIFY(!prepared.ok);
        QVERIFY2(prepared.error.contains(QLatin1String("up to date")), qPrintable(prepared.error));
        RawDatabase db(path);
        QCOMPARE(db.version(), 0);
        QVERIFY(db.tables().isEmpty());
        // The process does not try again and writes nothing.
        StoreConnection connection(path);
        QVERIFY(!connection.isOpen());
        QVERIFY(!connection.write([](QSqlDatabase &, QSqlError &) { return true; }));
    }

    // Prepared alone, or by the process's first connection, which then
    // stays open on the new file.
    void unreadableFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("byConnection");
        const QByteArray text = QByteArray("these are my notes, not a database\n").repeated(200);
        QByteArray header("SQLite format 3");
        header.append('\0');
        // A header whose page size and other fields make no sense.
        const QByteArray damaged = header + QByteArray(4096, '\xff');
        QTest::newRow("text") << text << false;
        QTest::newRow("damaged header") << damaged << false;
        QTest::newRow("text, by the first connection") << text << true;
        QTest::newRow("damaged header, by the first connection") << damaged << true;
    }

    void unreadableFileIsMovedAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, byConnection);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        std::optional<StoreConnection> first;
        if (byConnection)
            first.emplace(path);
        const StoreFile::Prepared prepared = StoreFile::prepare(path);
        QVERIFY2(prepared.ok, qPrintable(prepared.error));
        const QStringList aside = movedAside(path, QStringLiteral("corrupt"));
        QCOMPARE(aside.size(), 1);
        const QString asidePath = dir.filePath(aside.first());
        QCOMPARE(contentOf(asidePath), content);
        QVERIFY2(prepared.notice.contains(QDir::toNativeSeparators(path))
                     && prepared.notice.contains(QDir::toNativeSeparators(asidePath))
                     && prepared.notice.contains(QLatin1String("could not be read")),
                 qPrintable(prepared.notice));
        // A new store in its place works.
        std::optional<StoreConnection> later;
        StoreConnection &connection = first ? *first : later.emplace(path);
        QVERIFY(connection.isOpen());
        QVERIFY(connection.write([](QSqlDatabase &db, QSqlError &error) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO history (query_key, target, query, ran, status)"
                                         " VALUES ('a', '', 'a', 1, 'answered')"));
            return StoreConnection::exec(query, error);
        }));
    }

    void newerFileIsMovedAside()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        {
            RawDatabase db(path);
            QVERIFY(db.exec(QStringLiteral("CREATE TABLE future (x INTEGER)")));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO future VALUES (42)")));
            QVERIFY(db.exec(QStringLiteral("PRAGMA user_version=99")));
        }
        const StoreFile::Prepared prepared = StoreFile::prepare(path);
        QVERIFY2(prepared.ok, qPrintable(prepared.error));
        QVERIFY2(prepared.notice.contains(QLatin1String("newer version"))
                     && prepared.notice.contains(QLatin1String("version 99")),
                 qPrintable(prepared.notice));
        const QStringList aside = movedAside(path, QStringLiteral("newer"));
        QCOMPARE(aside.size(), 1);
        {
            RawDatabase old(dir.filePath(aside.first()));
            QCOMPARE(old.value(QStringLiteral("SELECT x FROM future")).toInt(), 42);
        }
        QCOMPARE(RawDatabase(path).version(), StoreSchema::shipped().currentVersion());
    }

    // Another connection (another program) holds the write lock for a
    // while: a write waits for it instead of failing.
    void writerWaitsForAnotherWriter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        QVERIFY(StoreFile::prepare(path).ok);
        std::atomic<bool> locked{false};
        std::thread other([&] {
            RawDatabase db(path);
            db.exec(QStringLiteral("BEGIN IMMEDIATE"));
            locked.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            db.exec(QStringLiteral("INSERT INTO history (query_key, target, query, ran, status)"
                                   " VALUES ('first', '', 'first', 1, 'answered')"));
            db.exec(QStringLiteral("COMMIT"));
        });
        while (!locked.load())
            std::this_thread::yield();
        StoreConnection connection(path);
        const bool written = connection.write([](QSqlDatabase &db, QSqlError &error) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO history (query_key, target, query, ran, status)"
                                         " VALUES ('second', '', 'second', 2, 'answered')"));
            return StoreConnection::exec(query, error);
        });
        other.join();
        QVERIFY2(written, qPrintable(connection.errorText()));
        RawDatabase db(path);
        QCOMPARE(db.value(QStringLiteral("SELECT group_concat(query_key) FROM (SELECT query_key FROM history ORDER BY ran)"))
                     .toString(),
                 QStringLiteral("first,second"));
    }
};

KESTOVA_TEST_MAIN(TestStoreFile)
#include "tst_storefile.moc"
