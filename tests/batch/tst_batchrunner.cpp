// SPDX-License-Identifier: GPL-3.0-or-later
// The batch runner against loopback registries: the pause a server list
// asks for, back-off after refusals, nothing sent for what the cache holds,
// and each item recorded as it ends so a stopped run goes on where it was.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "batch/BatchInput.h"
#include "batch/BatchRunner.h"
#include "config/ServerList.h"
#include "batch/BatchRecords.h"
#include "store/StoreConnection.h"

namespace {

using std::chrono::milliseconds;

// A short record that the lookup reads as registered, which is the word the tests look for.
QByteArray recordOf(const QByteArray &name)
{
    return "Domain Name: " + name.toUpper() + "\r\nRegistrar: Example Registrar\r\n";
}

// Registries of ".z0", ".z1"... on fakes that answer every name with a record.
class Network
{
public:
    // Registry i listens at loopback(10 + i) and serves the names ending in ".z" and i, so
    // name3.z1 goes to the second fake. The interval attribute is written only when a value is
    // given; without it the list asks for no pause.
    explicit Network(int registryCount, const QString &interval = QString())
    {
        for (int i = 0; i < registryCount; ++i) {
            registries.push_back(std::make_unique<FakeWhoisServer>(loopback(10 + i)));
            FakeWhoisServer &fake = *registries.back();
            ServerListBuilder::Server &server =
                list.exact(fake.host(), fake.port()).domains({QStringLiteral("\\.z%1").arg(i)});
            if (!interval.isEmpty())
                server.attribute(QStringLiteral("interval"), interval);
        }
        list.notFound({QStringLiteral("^No match")});
    }

    // Every name in names gets its record from the registry of its zone.
    void answer(const QStringList &names, int delayMs = 0)
    {
        for (const QString &name : names) {
            FakeWhoisReply reply = FakeWhoisReply::answer(recordOf(name.toLatin1()));
            reply.delayMs = delayMs;
            registryOf(name).setReply(name.toLatin1(), reply);
        }
    }

    FakeWhoisServer &registryOf(const QString &name)
    {
        // The text after the last ".z" is the index: "name3.z1" gives 1. The name must end in a
        // zone that exists, since at() throws for an index past the end and toInt() turns text
        // that is no number into 0.
        return *registries.at(name.section(QLatin1String(".z"), -1).toInt());
    }

    std::shared_ptr<const ServerList> config()
    {
        // The list is written and read on the first call and then shared by later runs. Changes
        // made to it after that call have no effect.
        if (!m_config)
            m_config = list.readAt(dir.filePath(QStringLiteral("list.xml")));
        return m_config;
    }

    // The batch's own pause is 0, so a pause that a test measures comes from the server list or
    // from the back-off. The store path is the same on each call, which lets a second run on one
    // Network find what the first one stored.
    BatchRunner::Options runnerOptions() const
    {
        BatchRunner::Options options;
        options.jobs = 4;
        options.intervalMs = 0;
        options.backoffMs = 50;
        options.storePath = dir.filePath(QStringLiteral("store.sqlite"));
        return options;
    }

    // Static and public so that a test can build its own BatchRunner when it needs more than the
    // results, such as storeFailures().
    static ResolutionOptions resolution()
    {
        ResolutionOptions options;
        options.timeoutMs = 3000;
        options.rdapFallback = false;
        return options;
    }

    // Runs items to the end; the results by position.
    QMap<int, BatchItemResult> run(const QList<BatchItem> &items, const BatchRunner::Options &options,
                                   const std::function<void(BatchRunner &, int)> &onResult = {})
    {
        // Each call makes a new runner, so only the store and the server list carry over between
        // runs.
        BatchRunner runner(config(), resolution(), options);
        QMap<int, BatchItemResult> results;
        runner.run(items, [&](const BatchItemResult &result) {
            // The map is filled without a lock, so this relies on the callbacks coming one at a
            // time. onResult is told the count with the current result included.
            results.insert(result.item.position, result);
            if (onResult)
                onResult(runner, int(results.size()));
        });
        return results;
    }

    // Declared first and so destroyed last: the directory outlives the fakes and the server list.
    QTemporaryDir dir;
    std::vector<std::unique_ptr<FakeWhoisServer>> registries;
    ServerListBuilder list;

private:
    std::shared_ptr<const ServerList> m_config;
};

// Spreads the names over the zones in turn: names(6, 2) gives name0.z0, name1.z1, name2.z0 and so
// on, three for each zone. zones must not be 0, as it is the divisor.
QStringList names(int count, int zones)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("name%1.z%2").arg(i).arg(i % zones);
    return list;
}

// How often each query line reached the fakes.
QMap<QString, int> asked(const Network &network)
{
    QMap<QString, int> counts;
    for (const auto &fake : network.registries) {
        // Trimming takes off the line end sent with the query, so the keys are the bare names and
        // can be looked up by item.query.
        for (const QByteArray &bytes : fake->received())
            ++counts[QString::fromLatin1(bytes.trimmed())];
    }
    return counts;
}

} // namespace

class TestBatchRunner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A server that asks for more than the batch's pause gets it, and never
    // two connections at once.
    void serverListIntervalIsKept()
    {
        // All four names belong to one registry, so the four jobs compete for it and only the
        // runner's own pacing can keep them apart.
        Network network(1, QStringLiteral("300"));
        const QStringList queries = names(4, 1);
        network.answer(queries);
        const QMap<int, BatchItemResult> results =
            network.run(BatchInput::parse(queries.join(QLatin1Char('\n'))), network.runnerOptions());
        QCOMPARE(results.size(), 4);
        for (const BatchItemResult &result : results)
            QCOMPARE(result.result.word(), QStringLiteral("registered"));
        const QList<LoopbackServerThread::Visit> visits = network.registries.front()->visits();
        QCOMPARE(visits.size(), 4);
        for (qsizetype i = 1; i < visits.size(); ++i) {
            // Two conditions are checked: a connection opens only after the one before has closed,
            // and at least 300 ms lie between one opening and the next.
            QVERIFY(visits.at(i).opened >= visits.at(i - 1).closed);
            QVERIFY2(visits.at(i).opened - visits.at(i - 1).opened >= milliseconds(300),
                     qPrintable(QString::number(i)));
        }
    }

    // A refusal for now is asked again after a pause that doubles, at most
    // three times; then the item ends as throttled.
    void refusalIsAskedAgain_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<int>("connections");
        QTest::addColumn<QString>("status");
        // Two refusals and then the record make three connections. With ten refusals the first try
        // and three repeats make four, and the record at the end of the list is never reached.
        QTest::newRow("refused twice") << 2 << 3 << "registered";
        QTest::newRow("refused every time") << 10 << 4 << "throttled";
    }

    void refusalIsAskedAgain()
    {
        QFETCH(int, refusals);
        QFETCH(int, connections);
        QFETCH(QString, status);
        Network network(1);
        QList<FakeWhoisReply> replies(refusals, FakeWhoisReply::answer("Query rate limit exceeded\r\n"));
        replies << FakeWhoisReply::answer(recordOf("busy.z0"));
        network.registries.front()->setReplies("busy.z0", replies);
        const QMap<int, BatchItemResult> results =
            network.run(BatchInput::parse(QStringLiteral("busy.z0")), network.runnerOptions());
        QCOMPARE(results.value(0).result.word(), status);
        QCOMPARE(results.value(0).attempts, connections);
        const QList<LoopbackServerThread::Visit> visits = network.registries.front()->visits();
        QCOMPARE(visits.size(), connections);
        for (qsizetype i = 1; i < visits.size(); ++i) {
            const auto pause = visits.at(i).opened - visits.at(i - 1).closed;
            // The pause runs from the close of one connection to the opening of the next and is at
            // least 50, 100 and 200 ms for i = 1, 2 and 3. There is no upper limit, since a busy
            // machine may add to it.
            QVERIFY2(pause >= milliseconds(50 << (i - 1)), qPrintable(QString::number(i)));
        }
    }

    void cachedItemsSendNothing()
    {
        Network network(2);
        const QStringList queries = names(6, 2);
        network.answer(queries);
        const QList<BatchItem> items = BatchInput::parse(queries.join(QLatin1Char('\n')));
        const QMap<int, BatchItemResult> first = network.run(items, network.runnerOptions());
        QCOMPARE(network.registries.at(0)->connectionCount() + network.registries.at(1)->connectionCount(), 6);
        // This is a new runner on the same store file, so its answers can only come from what the
        // first run wrote. The connection total must stay at 6.
        const QMap<int, BatchItemResult> second = network.run(items, network.runnerOptions());
        QCOMPARE(network.registries.at(0)->connectionCount() + network.registries.at(1)->connectionCount(), 6);
        QCOMPARE(second.size(), 6);
        for (const BatchItemResult &result : second) {
            // The results must be marked as cached and also carry the same facts as the first run,
            // position by position.
            QVERIFY(result.fromCache);
            QCOMPARE(result.result.word(), QStringLiteral("registered"));
            QCOMPARE(result.result.facts, first.value(result.item.position).result.facts);
        }
        // With refresh every one is asked again.
        BatchRunner::Options refresh = network.runnerOptions();
        refresh.refresh = true;
        network.run(items, refresh);
        // Six connections from the first run and six from this one; the cached run in between
        // added none.
        QCOMPARE(network.registries.at(0)->connectionCount() + network.registries.at(1)->connectionCount(), 12);
    }

    // A write the store refuses is counted, not lost without a word.
    void refusedStoreWritesAreCounted()
    {
        Network network(1);
        const QStringList queries = names(3, 1);
        network.answer(queries);
        const QList<BatchItem> items = BatchInput::parse(queries.join(QLatin1Char('\n')));
        BatchRunner::Options options = network.runnerOptions();
        {
            // This run has to come first because it fills the answers table, on which the trigger
            // below is then set.
            BatchRunner first(network.config(), Network::resolution(), options);
            first.run(items, {});
            QCOMPARE(first.storeFailures(), 0);
        }
        {
            // The inner scope ends the life of db and trigger before removeDatabase(), which must
            // not be called while a connection or query object still uses that name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuser"));
            db.setDatabaseName(options.storePath);
            QVERIFY(db.open());
            QSqlQuery trigger(db);
            // The abort makes SQLite reject each insert into answers while the rest of the store
            // goes on working.
            QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON answers"
                                                " BEGIN SELECT RAISE(ABORT, 'refused'); END")));
            // With the old rows gone, storing an answer has to be an insert, which the trigger
            // catches. The trigger does not fire on deletes, so this statement passes.
            QVERIFY(trigger.exec(QStringLiteral("DELETE FROM answers")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refuser"));
        options.refresh = true;
        BatchRunner second(network.config(), Network::resolution(), options);
        int rows = 0;
        second.run(items, [&rows](const BatchItemResult &) { ++rows; });
        // The three results are still delivered although none could be stored; the failures show
        // up only in the count.
        QCOMPARE(rows, 3);
        QCOMPARE(second.storeFailures(), 3);
    }

    // Items end in the store as they end; those in flight when the run is
    // stopped do not, and a later run asks only what has no result.
    void stoppedRunGoesOnWhereItWas()
    {
        Network network(1);
        const QStringList queries = names(12, 1);
        // The delay of 40 ms and the two jobs stretch the run, so that stopping after four results
        // leaves work undone.
        network.answer(queries, 40);
        const QList<BatchItem> items = BatchInput::parse(queries.join(QLatin1Char('\n')));
        BatchRunner::Options options = network.runnerOptions();
        options.jobs = 2;
        options.maxAgeSeconds = 0; // the records alone carry the run on
        {
            // The scope closes this connection before the runner starts on the same file.
            StoreConnection store(options.storePath);
            options.runId = BatchRecords(store).create(QStringLiteral("test"), BatchInput::digest(items), items);
        }
        QVERIFY(options.runId >= 0);
        const QMap<int, BatchItemResult> before =
            network.run(items, options, [](BatchRunner &runner, int count) {
                if (count == 4)
                    runner.stop();
            });
        // The bounds check only that the stop took effect midway; how many results come in around
        // it depends on timing.
        QVERIFY(before.size() >= 4 && before.size() < 12);

        StoreConnection store(options.storePath);
        BatchRecords records(store);
        const QList<BatchItemResult> recorded = records.results(options.runId);
        // What was reported and what was recorded must agree, or a later run would repeat or lose
        // items.
        QCOMPARE(recorded.size(), before.size());
        QSet<int> done;
        for (const BatchItemResult &result : recorded) {
            QCOMPARE(result.result.word(), QStringLiteral("registered"));
            QVERIFY(before.contains(result.item.position));
            done.insert(result.item.position);
        }
        QVERIFY(!records.run(options.runId)->finished);

        QList<BatchItem> waiting;
        // The items are read back from the store and keep their first positions, which ties the
        // results of the second run to the same records. The list passed on therefore need not
        // start at position 0.
        for (const BatchItem &item : records.items(options.runId)) {
            if (!done.contains(item.position))
                waiting << item;
        }
        // The options still hold the run's id, so these results complete the old run: 12 in all,
        // and only now is it finished.
        const QMap<int, BatchItemResult> after = network.run(waiting, options);
        QCOMPARE(after.size(), waiting.size());
        QCOMPARE(records.results(options.runId).size(), 12);
        QVERIFY(records.run(options.runId)->finished);
        const QMap<QString, int> counts = asked(network);
        // Only items recorded before the stop are checked. One that was in flight may have reached
        // the server in both runs, so its count may be 2. A position serves as an index into items
        // because parse() numbers them from 0.
        for (const int position : done)
            QCOMPARE(counts.value(items.at(position).query), 1);
    }

    void invalidLinesSendNothing()
    {
        Network network(1);
        // One line holds a control character and the other only a no-break space, so both are
        // invalid for different reasons. The first ends in .z0, a zone with a live fake, so a
        // query sent by mistake would show up in connectionCount().
        const QMap<int, BatchItemResult> results =
            network.run(BatchInput::parse(QByteArray("bad\x07line.z0\n\xC2\xA0\n")), network.runnerOptions());
        QCOMPARE(results.size(), 2);
        for (const BatchItemResult &result : results) {
            QCOMPARE(result.result.word(), QStringLiteral("invalid"));
            // The error of the line is passed on unchanged as the error of the result.
            QCOMPARE(result.result.error, result.item.error);
        }
        QCOMPARE(network.registries.front()->connectionCount(), 0);
    }
};

KESTOVA_TEST_MAIN(TestBatchRunner)
#include "tst_batchrunner.moc"
