// SPDX-License-Identifier: GPL-3.0-or-later
// The database file: a new one gets the tables, an older one is brought up
// to date keeping its rows, a failed upgrade leaves it as it was, and one
// that cannot be read or that a newer version wrote is moved aside, never
// emptied. Writers wait for each other. The bounds are kept at most once an
// hour, and a start with nothing to do takes no write lock.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "FakeClock.h"
#include "TestMain.h"
#include "store/StoreConnection.h"
#include "store/StoreFile.h"
#include "store/StoreHousekeeping.h"
#include "store/StorePreparation.h"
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

// A preparation as another process starting would do it: StoreFile does the
// work once per process and file.
bool preparedAgain(const QString &path, const StoreSchema &schema = StoreSchema::shipped())
{
    const StoreFile::Prepared prepared = StorePreparation(QFileInfo(path).absoluteFilePath(), schema).run();
    if (!prepared.ok)
        qWarning("%s", qPrintable(prepared.error));
    return prepared.ok;
}

constexpr qint64 startMs = 1800000000000;
constexpr qint64 hourMs = StoreHousekeeping::intervalMs;

// Rows 1 to %1 to insert from, as i.
const QString numbered = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");

// A file of the shipped tables at their current version, its bounds kept
// at startMs, with 21 batch runs: one more than their bound.
bool runsOverTheirBound(const QString &path)
{
    if (!preparedAgain(path))
        return false;
    RawDatabase db(path);
    return db.exec(numbered.arg(21)
                   + QStringLiteral("INSERT INTO batch_runs (label, digest, created, updated)"
                                    " SELECT 'in', '', i, i FROM n"));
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

    // A file of an older version with a row in each of its tables: the
    // upgrade keeps them all.
    void olderFileIsBroughtUpToDate_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("first version") << 1;
        QTest::newRow("third version") << 3;
    }

    void olderFileIsBroughtUpToDate()
    {
        QFETCH(int, from);
        // Each row after the version that made its table.
        const QList<std::pair<int, QString>> rows = {
            {1, QStringLiteral("INSERT INTO answers (query_key, target, query, server, outcome, status, events,"
                               " facts, fetched) VALUES ('example.com', '', 'example.com', 'whois.example', 0,"
                               " 'registered', x'00', '{}', 5)")},
            {1, QStringLiteral("INSERT INTO history (query_key, target, query, ran, status)"
                               " VALUES ('example.com', '', 'Example.com', 7, 'registered')")},
            {2, QStringLiteral("INSERT INTO batch_runs (id, label, digest, created, updated)"
                               " VALUES (1, 'in', '', 1, 2)")},
            {2, QStringLiteral("INSERT INTO batch_items (run, position, query, state)"
                               " VALUES (1, 0, 'example.com', 1)")},
            {3, QStringLiteral("INSERT INTO watched (id, name, added) VALUES (1, 'example.com', 3)")},
            {3, QStringLiteral("INSERT INTO watch_snapshots (watched, taken, status, facts)"
                               " VALUES (1, 4, 'registered', '{}')")},
        };
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        {
            RawDatabase db(path);
            for (const StoreSchema::Step &step : StoreSchema::shipped().stepsAfter(0)) {
                for (const QString &statement : step.statements) {
                    if (step.version <= from)
                        QVERIFY(db.exec(statement));
                }
            }
            for (const auto &[version, statement] : rows) {
                if (version <= from)
                    QVERIFY2(db.exec(statement), qPrintable(statement));
            }
            QVERIFY(db.exec(QStringLiteral("PRAGMA user_version=%1").arg(from)));
        }
        QVERIFY(preparedQuietly(path));
        RawDatabase db(path);
        QCOMPARE(db.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        for (const char *table : {"batch_items", "watched", "watch_snapshots", "housekeeping"})
            QVERIFY2(db.tables().contains(QLatin1String(table)), table);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'answers_fetched'"))
                     .toInt(),
                 1);
        QCOMPARE(db.value(QStringLiteral("SELECT server FROM answers")).toString(), QStringLiteral("whois.example"));
        QCOMPARE(db.value(QStringLiteral("SELECT query FROM history")).toString(), QStringLiteral("Example.com"));
        if (from < 3)
            return;
        QCOMPARE(db.value(QStringLiteral("SELECT query FROM batch_items WHERE run = 1")).toString(),
                 QStringLiteral("example.com"));
        QCOMPARE(db.value(QStringLiteral("SELECT status FROM watch_snapshots"
                                         " JOIN watched ON watched.id = watch_snapshots.watched"
                                         " WHERE name = 'example.com'"))
                     .toString(),
                 QStringLiteral("registered"));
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

    // A store made read-only and writable again works again without the
    // user deleting files: SQLite makes the write-ahead log and its index with
    // the database's mode, so a run while it was read-only leaves them
    // read-only. As root every file can be written whatever its mode, so the
    // run is played out as far as it goes and the files it leaves are made
    // as a user's run leaves them; what counts then is their mode.
    void readOnlyThenWritableAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        QVERIFY(preparedQuietly(path));
        const QFile::Permissions writable = QFile::permissions(path);
        const QFile::Permissions readOnly =
            QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(path, readOnly));
        {
            StoreConnection reader(path);
            QVERIFY(reader.read(QStringLiteral("SELECT count(*) FROM history")));
        }
        const QStringList journals = {path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
        for (const QString &journal : journals) {
            QFile file(journal);
            QVERIFY(file.open(QIODevice::Append));
            file.close();
            QVERIFY(QFile::setPermissions(journal, readOnly));
        }
        QVERIFY(QFile::setPermissions(path, writable));

        StoreConnection writer(path);
        QVERIFY2(writer.isOpen(), qPrintable(writer.errorText()));
        for (const QString &journal : journals)
            QVERIFY2(QFile::permissions(journal) & QFile::WriteOwner, qPrintable(journal));
        const bool written = writer.write([](QSqlDatabase &db, QSqlError &error) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO history (query_key, target, query, ran, status)"
                                         " VALUES ('again', '', 'again', 1, 'answered')"));
            return StoreConnection::exec(query, error);
        });
        QVERIFY2(written, qPrintable(writer.errorText()));
    }

    // A failed write names the file and the cause; a read-only file among
    // the store's is named as such.
    void writeErrorNamesFileAndCause()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        StoreConnection connection(path);
        QVERIFY(connection.isOpen());
        QVERIFY(!connection.write([](QSqlDatabase &db, QSqlError &error) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("INSERT INTO no_such_table VALUES (1)")))
                return true;
            error = query.lastError();
            return false;
        }));
        QVERIFY2(connection.errorText().contains(QDir::toNativeSeparators(path)),
                 qPrintable(connection.errorText()));
        QVERIFY2(connection.errorText().contains(QStringLiteral("no_such_table")),
                 qPrintable(connection.errorText()));

        const QString wal = path + QStringLiteral("-wal");
        QFile file(wal);
        QVERIFY(file.open(QIODevice::Append));
        file.close();
        QVERIFY(QFile::setPermissions(wal, QFile::ReadOwner | QFile::ReadUser));
        const QString why =
            StoreFile::writeError(path, QStringLiteral("attempt to write a readonly database"));
        QVERIFY2(why.contains(QDir::toNativeSeparators(wal)) && why.contains(QStringLiteral("read-only")),
                 qPrintable(why));
    }

    // Each bound keeps the newest rows and deletes the rest when it runs,
    // also when many rows share one time.
    void boundsTrimWhenDue_data()
    {
        // fill's %1: the number of rows, numbered i from 1; %2: their time.
        QTest::addColumn<QStringList>("fill");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("kept");
        QTest::addColumn<qint64>("oldestKept");
        const QString answers =
            numbered
            + QStringLiteral("INSERT INTO answers (query_key, target, query, server, outcome, status, events,"
                             " facts, fetched) SELECT 'name' || i, '', 'name' || i, 's', 0, 'registered',"
                             " x'00', '{}', %2 FROM n");
        const QString history = numbered
            + QStringLiteral("INSERT INTO history (query_key, target, query, ran, status)"
                             " SELECT 'name' || i, '', 'name' || i, %2, 'registered' FROM n");
        const QString runs = numbered
            + QStringLiteral("INSERT INTO batch_runs (label, digest, created, updated)"
                             " SELECT 'in', '', 0, %2 FROM n");
        const QString watched = QStringLiteral("INSERT INTO watched (id, name, added) VALUES (1, 'example.com', 0)");
        const QString snapshots = numbered
            + QStringLiteral("INSERT INTO watch_snapshots (watched, taken, status, facts)"
                             " SELECT 1, %2, 'registered', '{}' FROM n");
        const QString each = QStringLiteral("i");
        QTest::newRow("answers") << QStringList{answers.arg(20002).arg(each)} << "answers"
                                 << "fetched" << 20000 << qint64(3);
        QTest::newRow("answers of one time") << QStringList{answers.arg(20002).arg(5)} << "answers"
                                             << "fetched" << 20000 << qint64(5);
        QTest::newRow("history") << QStringList{history.arg(2002).arg(each)} << "history"
                                 << "ran" << 2000 << qint64(3);
        QTest::newRow("history of one time") << QStringList{history.arg(2002).arg(5)} << "history"
                                             << "ran" << 2000 << qint64(5);
        QTest::newRow("batch runs") << QStringList{runs.arg(22).arg(each)} << "batch_runs"
                                    << "updated" << 20 << qint64(3);
        QTest::newRow("snapshots of a name") << QStringList{watched, snapshots.arg(102).arg(each)}
                                             << "watch_snapshots" << "taken" << 100 << qint64(3);
    }

    void boundsTrimWhenDue()
    {
        QFETCH(QStringList, fill);
        QFETCH(QString, table);
        QFETCH(QString, time);
        QFETCH(int, kept);
        QFETCH(qint64, oldestKept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        FakeClock clock(startMs);
        QVERIFY(preparedAgain(path));
        {
            RawDatabase db(path);
            for (const QString &statement : fill)
                QVERIFY2(db.exec(statement), qPrintable(statement));
        }
        clock.advance(hourMs);
        QVERIFY(preparedAgain(path));
        RawDatabase db(path);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), kept);
        QCOMPARE(db.value(QStringLiteral("SELECT min(%1) FROM %2").arg(time, table)).toLongLong(), oldestKept);
    }

    // The bounds run when their hour is over since the last run, or when
    // the clock was set back before it; the time of the run is kept.
    void housekeepingRunsOnceAnHour_data()
    {
        QTest::addColumn<qint64>("later");
        QTest::addColumn<bool>("runs");
        QTest::newRow("a minute later") << qint64(60000) << false;
        QTest::newRow("just under the hour") << hourMs - 1 << false;
        QTest::newRow("the hour over") << hourMs << true;
        QTest::newRow("a day later") << 24 * hourMs << true;
        QTest::newRow("the clock set back") << qint64(-60000) << true;
    }

    void housekeepingRunsOnceAnHour()
    {
        QFETCH(qint64, later);
        QFETCH(bool, runs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        FakeClock clock(startMs);
        QVERIFY(runsOverTheirBound(path));
        clock.advance(later);
        QVERIFY(preparedAgain(path));
        RawDatabase db(path);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM batch_runs")).toInt(), runs ? 20 : 21);
        QCOMPARE(db.value(QStringLiteral("SELECT last_run FROM housekeeping")).toLongLong(),
                 runs ? startMs + later : startMs);
    }

    // Another program holds the write lock all along: a start that finds
    // the file current and the bounds kept only reads, and is not held up.
    void startWithNothingToDoTakesNoWriteLock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        FakeClock clock(startMs);
        QVERIFY(runsOverTheirBound(path));
        clock.advance(hourMs / 2);
        RawDatabase writer(path);
        QVERIFY(writer.exec(QStringLiteral("BEGIN IMMEDIATE")));
        std::atomic<bool> done{false};
        bool ok = false;
        std::thread start([&] {
            ok = preparedAgain(path);
            done.store(true);
        });
        // However the test ends: a start that waits for the lock gets it
        // once the writer lets go.
        const auto release = qScopeGuard([&] {
            writer.exec(QStringLiteral("ROLLBACK"));
            start.join();
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 5000);
        QVERIFY(ok);
    }

    // A bound of size runs only on a file larger than that: in a smaller
    // one it cannot be reached.
    void boundOfSizeRunsOnlyOnALargerFile_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("kept");
        QTest::newRow("smaller file") << 1000 << 1;
        QTest::newRow("larger file") << 2 * 1024 * 1024 << 0;
    }

    void boundOfSizeRunsOnlyOnALargerFile()
    {
        QFETCH(int, bytes);
        QFETCH(int, kept);
        StoreSchema schema({{1,
                             {QStringLiteral("CREATE TABLE notes (content BLOB NOT NULL)"),
                              QStringLiteral("CREATE TABLE housekeeping (id INTEGER PRIMARY KEY,"
                                             " last_run INTEGER NOT NULL)"),
                              QStringLiteral("INSERT INTO housekeeping (id, last_run) VALUES (1, 0)")}}});
        schema.setHousekeeping({{QStringLiteral("DELETE FROM notes"), 1024 * 1024}});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        FakeClock clock(startMs);
        QVERIFY(preparedAgain(path, schema));
        QVERIFY(RawDatabase(path).exec(QStringLiteral("INSERT INTO notes VALUES (zeroblob(%1))").arg(bytes)));
        clock.advance(hourMs);
        QVERIFY(preparedAgain(path, schema));
        RawDatabase db(path);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM notes")).toInt(), kept);
        QCOMPARE(db.value(QStringLiteral("SELECT last_run FROM housekeeping")).toLongLong(), startMs + hourMs);
    }

    // Several programs start at once on a new file, or on one whose bounds
    // are due: each gets a usable store, and nothing is taken for damaged
    // and moved aside.
    void startsAtOnceStaySafe_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("bounds due") << true;
    }

    void startsAtOnceStaySafe()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.sqlite"));
        FakeClock clock(startMs);
        if (existing) {
            QVERIFY(runsOverTheirBound(path));
            clock.advance(hourMs);
        }
        constexpr int starts = 4;
        std::atomic<int> waiting{starts};
        std::atomic<int> prepared{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < starts; ++i) {
            threads.emplace_back([&] {
                for (--waiting; waiting.load() > 0;)
                    std::this_thread::yield();
                if (preparedAgain(path))
                    ++prepared;
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(prepared.load(), starts);
        QVERIFY(movedAside(path, QStringLiteral("*")).isEmpty());
        RawDatabase db(path);
        QCOMPARE(db.version(), StoreSchema::shipped().currentVersion());
        QCOMPARE(db.value(QStringLiteral("SELECT last_run FROM housekeeping")).toLongLong(), Clock::nowMs());
        if (existing)
            QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM batch_runs")).toInt(), 20);
    }
};

KESTOVA_TEST_MAIN(TestStoreFile)
#include "tst_storefile.moc"
