// SPDX-License-Identifier: GPL-3.0-or-later
// Lookups through the answer cache against a loopback registry: what is
// answered from the cache sends nothing, reads no server list and says so
// with its age; what is too old, failed, refused for now or asked with
// --refresh goes to the network; the history keeps one entry per query.

#include <QDataStream>
#include <QTemporaryDir>

#include <algorithm>

#include "FakeClock.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "RecordingSink.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "config/ServerList.h"
#include "config/ServerListSource.h"
#include "engine/ResolutionOptions.h"
#include "store/Lookup.h"
#include "store/LookupHistory.h"
#include "store/StoreConnection.h"
#include "store/StoredAnswer.h"

namespace {

constexpr qint64 minute = 60 * 1000;
// 2024-06-30T12:00:00Z
constexpr qint64 noon = 1719748800000;

const QByteArray record = "Domain Name: REGISTERED.TEST\r\nRegistrar: Example Registrar, Inc.\r\n"
                          "Registry Expiry Date: 2030-01-02T03:04:05Z\r\nName Server: NS1.EXAMPLE.NET\r\n";

// A request that names no server: with an empty host and port 0 the server list decides who is
// asked. The cache may answer it as well as the network.
LookupRequest smart(const QString &query)
{
    return LookupRequest{query, QString(), 0, LookupRequest::Source::CacheOrNetwork};
}

// A registry of ".test" on a fake, a store of the test's own.
class Setup
{
public:
    // Builds the whole world of a lookup: the fake's replies, then a list file that sends ".test"
    // names to the fake, then the list read back from that file. The fake must exist before the
    // list is written, since its host and port go into it.
    Setup()
        : registry(loopback(2))
    {
        registry.setReply("registered.test", FakeWhoisReply::answer(record));
        registry.setReply("free.test", FakeWhoisReply::answer("No match for \"FREE.TEST\".\r\n"));
        registry.setReply("busy.test", FakeWhoisReply::answer("Query rate limit exceeded. Try again later.\r\n"));
        // Begins like the not-found pattern below, so a name without a reply of its own counts as
        // available.
        registry.setDefaultReply(FakeWhoisReply::answer("No match for this.\r\n"));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port()).domains({QStringLiteral("\\.test")});
        list.notFound({QStringLiteral("^No match for")});
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        list.writeTo(path);
        config = ServerList::read(path);
        options.timeoutMs = 3000;
        options.rdapFallback = false;
    }

    QString storePath() const { return dir.filePath(QStringLiteral("store.sqlite")); }

    // Runs one lookup as a fresh start would: the connection and the list source live for this
    // call alone, so what one lookup leaves for the next is in the store file. Without a sink the
    // reports are dropped.
    LookupResult lookUp(const LookupRequest &request, RecordingSink *sink = nullptr,
                                int maxAgeSeconds = 3600)
    {
        StoreConnection connection(storePath());
        RecordingSink ignored;
        // The callback runs when the lookup first needs the list, so listReads stays unchanged for
        // an answer that comes from the cache. The list itself was parsed once, in the
        // constructor.
        ServerListSource list = ServerListSource::readWhenNeeded([this] {
            ++listReads;
            return config;
        });
        return Lookup(&connection, {maxAgeSeconds, true}).run(request, list, options, sink ? sink : &ignored);
    }
    LookupResult lookUp(const QString &query, RecordingSink *sink = nullptr, int maxAgeSeconds = 3600)
    {
        return lookUp(smart(query), sink, maxAgeSeconds);
    }

    QTemporaryDir dir;
    FakeWhoisServer registry;
    std::shared_ptr<const ServerList> config;
    // How often a lookup asked for the server list.
    int listReads = 0;
    // Open to the tests, which may change them before a lookup; each call of lookUp passes them on
    // as they are then.
    ResolutionOptions options;
};

} // namespace

// Each test that looks something up has a FakeClock at noon and a Setup of its own, so its store
// starts without answers, its counts start at zero and no test depends on another.
class TestLookup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void youngAnswerSendsNothing()
    {
        FakeClock clock(noon);
        Setup setup;
        RecordingSink first;
        const LookupResult fresh = setup.lookUp(QStringLiteral("registered.test"), &first);
        QVERIFY(!fresh.fromCache);
        QCOMPARE(fresh.word(), QStringLiteral("registered"));
        QCOMPARE(setup.registry.connectionCount(), 1);
        QCOMPARE(setup.listReads, 1);

        // Ten minutes are 600 seconds, well under the default maximum age of 3600, so the stored
        // answer still counts.
        clock.advance(10 * minute);
        RecordingSink second;
        // Case and spaces do not make another query.
        const LookupResult stored = setup.lookUp(QStringLiteral(" Registered.TEST "), &second);
        QCOMPARE(setup.registry.connectionCount(), 1);
        QCOMPARE(setup.listReads, 1);
        QVERIFY(stored.fromCache);
        QCOMPARE(stored.outcome.kind, ResolutionOutcome::Kind::Answered);
        QCOMPARE(stored.word(), QStringLiteral("registered"));
        QCOMPARE(stored.facts, fresh.facts);
        QCOMPARE(stored.server, fresh.server);
        // The same answer and raw text, as the network gave them.
        QCOMPARE(second.answers, first.answers);
        QCOMPARE(second.raws, first.raws);
        // The query is named as typed but without its outer spaces, and the age is the 10 minutes
        // the clock moved on from noon. value(0) gives an empty string if nothing was logged, so
        // the comparison fails instead of reading outside the list.
        QCOMPARE(second.logLines.value(0),
                 QStringLiteral("> Answer to Registered.TEST taken from the cache: fetched 10 minutes ago, at "
                                "2024-06-30T12:00:00Z; nothing was sent"));
    }

    // An answer a size cap ended early is kept as such: taken from the
    // cache, it is still said to be cut.
    void cutAnswerStaysCut()
    {
        FakeClock clock(noon);
        Setup setup;
        // The record's first line takes 30 bytes with its line end, so a cap of 40 ends the answer
        // inside the second line, right after "Registrar:".
        setup.options.maxAnswerBytes = 40;
        const LookupResult fresh = setup.lookUp(QStringLiteral("registered.test"));
        QVERIFY(fresh.cut);

        clock.advance(minute);
        RecordingSink sink;
        const LookupResult stored = setup.lookUp(QStringLiteral("registered.test"), &sink);
        QVERIFY(stored.fromCache);
        QVERIFY(stored.cut);
        // The error is stored along with the cut answer, so a lookup from the cache gives the same
        // reason as the first one did.
        QCOMPARE(stored.error, fresh.error);
        QVERIFY(std::any_of(sink.chunks.cbegin(), sink.chunks.cend(), [](const AnswerChunk &c) { return c.cut; }));
    }

    // Answers stored before chunks kept their cut mark still read, as whole.
    void eventsOfTheFirstFormatStillRead()
    {
        // Laid out by hand, not by encodedEvents(), which writes the cut mark too. After a leading
        // 1 comes the number of events, 2, and then five fields for each, the last of them telling
        // whether it was shown. The integer types and the stream version fix the width and form of
        // each field, so they must stay as they are.
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_4);
            out << quint32(1) << quint32(2);
            out << false << QByteArray("whois.test") << QByteArray("raw") << qint32(AnswerVerdict::Answer) << true;
            out << true << QByteArray("whois.test") << QByteArray("Domain: a.test") << qint32(AnswerVerdict::NoMatch)
                << false;
        }
        QList<StoredAnswer::Event> events;
        QVERIFY(StoredAnswer::decodeEvents(bytes, &events));
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(1).text, QStringLiteral("Domain: a.test"));
        QCOMPARE(events.at(1).verdict, AnswerVerdict::NoMatch);
        QVERIFY(!events.at(1).shown);
        // The old bytes hold nothing about a cut, so the decoder has to fill in false.
        QVERIFY(!events.at(1).cut);

        StoredAnswer answer;
        answer.events = events;
        // The way back through the present format: a mark set here must survive encoding and
        // decoding.
        answer.events[1].cut = true;
        QList<StoredAnswer::Event> again;
        QVERIFY(StoredAnswer::decodeEvents(answer.encodedEvents(), &again));
        QVERIFY(again.at(1).cut);
    }

    // The connections column counts both lookups of a row. The first always asks the registry, so
    // 1 means that the second was answered from the store and 2 that it went out again.
    void whatGoesToTheNetworkAgain_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("maxAgeSeconds");
        QTest::addColumn<qint64>("laterMs");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("connections");
        QTest::addColumn<QString>("status");
        const int any = int(LookupRequest::Source::CacheOrNetwork);
        QTest::newRow("young answer") << "registered.test" << 3600 << 59 * minute << any << 1 << "registered";
        // The maximum age itself is already too old: 59 minutes are 3540 seconds and still pass,
        // 60 minutes are 3600 and do not.
        QTest::newRow("answer as old as the maximum age")
            << "registered.test" << 3600 << 60 * minute << any << 2 << "registered";
        QTest::newRow("a no-match answer is kept") << "free.test" << 3600 << 5 * minute << any << 1 << "available";
        QTest::newRow("a refusal is not kept") << "busy.test" << 3600 << minute << any << 2 << "throttled";
        // Qt Test checks the type of each value against its column, so the zero has to be a 0ll to
        // fit qint64; a plain 0 would be an int.
        QTest::newRow("maximum age 0: no cache") << "registered.test" << 0 << 0ll << any << 2 << "registered";
        QTest::newRow("refresh") << "registered.test" << 3600 << minute << int(LookupRequest::Source::Network)
                                 << 2 << "registered";
        // Three days are 72 times the maximum age, yet a request for the cache alone takes the
        // answer and sends nothing.
        QTest::newRow("stored alone, any age") << "registered.test" << 3600 << 3 * 24 * 60 * minute
                                               << int(LookupRequest::Source::Cache) << 1 << "registered";
    }

    void whatGoesToTheNetworkAgain()
    {
        QFETCH(QString, query);
        QFETCH(int, maxAgeSeconds);
        QFETCH(qint64, laterMs);
        QFETCH(int, source);
        QFETCH(int, connections);
        QFETCH(QString, status);
        FakeClock clock(noon);
        Setup setup;
        // Fills the store, if the answer is one that is kept. This lookup may use cache or network
        // whatever the row's source is; the source applies to the second lookup.
        setup.lookUp(smart(query), nullptr, maxAgeSeconds);
        clock.advance(laterMs);
        const LookupResult second =
            setup.lookUp(LookupRequest{query, QString(), 0, LookupRequest::Source(source)}, nullptr, maxAgeSeconds);
        QCOMPARE(setup.registry.connectionCount(), connections);
        // Only a lookup that asks the network reads the list.
        QCOMPARE(setup.listReads, connections);
        QCOMPARE(second.fromCache, connections == 1);
        QCOMPARE(second.word(), status);
    }

    void failureIsNotKept()
    {
        FakeClock clock(noon);
        Setup setup;
        // Nothing listens on the port, so the connection fails. The request names its server and
        // leaves the source at its default, which allows the network.
        const LookupRequest request{QStringLiteral("x.test"), QStringLiteral("127.0.0.1"), closedPort()};
        RecordingSink sink;
        const LookupResult first = setup.lookUp(request, &sink);
        QCOMPARE(first.word(), QStringLiteral("failed"));
        QVERIFY(!first.error.isEmpty());
        // Nothing stored for it: asked alone, the cache says so and sends nothing.
        RecordingSink stored;
        // The same query, host and port as before, so an answer stored for the failed request
        // would be found here.
        const LookupResult second =
            setup.lookUp({request.query, request.host, request.port, LookupRequest::Source::Cache}, &stored);
        QVERIFY(!second.fromCache);
        QCOMPARE(stored.logLines, QStringList{QStringLiteral("> No stored answer to x.test; nothing was sent")});
        // The one read belongs to the first lookup; the one that asked the cache alone added none.
        QCOMPARE(setup.listReads, 1);
        QVERIFY(stored.chunks.isEmpty());
    }

    // A named server's answer and smart resolution's are stored apart.
    void directAndSmartAreApart()
    {
        FakeClock clock(noon);
        Setup setup;
        setup.lookUp(QStringLiteral("registered.test"));
        const LookupRequest direct{QStringLiteral("registered.test"), setup.registry.host(), setup.registry.port()};
        // The smart answer stored just before must not serve this request, so it connects for the
        // second time. The two lookups after it each find their own stored answer, which leaves
        // the count at 2.
        QVERIFY(!setup.lookUp(direct).fromCache);
        QVERIFY(setup.lookUp(direct).fromCache);
        QVERIFY(setup.lookUp(QStringLiteral("registered.test")).fromCache);
        QCOMPARE(setup.registry.connectionCount(), 2);
    }

    // A named server may tell "Foo" from "foo": its answers are kept apart
    // by case, smart resolution's are not.
    void directQueryKeepsItsCase()
    {
        FakeClock clock(noon);
        Setup setup;
        setup.registry.setReply("Foo", FakeWhoisReply::answer("the upper-case answer\r\n"));
        setup.registry.setReply("foo", FakeWhoisReply::answer("the lower-case answer\r\n"));
        const auto direct = [&setup](const char *query) {
            return LookupRequest{QLatin1String(query), setup.registry.host(), setup.registry.port()};
        };
        RecordingSink upper;
        RecordingSink lower;
        QVERIFY(!setup.lookUp(direct("Foo"), &upper).fromCache);
        // If the case were folded here, this would come from the cache with the upper-case answer
        // and the count would stay at 1.
        QVERIFY(!setup.lookUp(direct("foo"), &lower).fromCache);
        QCOMPARE(setup.registry.connectionCount(), 2);
        // Lines are split at the line feed alone, so the carriage return stays at the end.
        QCOMPARE(lower.answers.value(0).second.value(0), QStringLiteral("the lower-case answer\r"));
        // Outer spaces are dropped for a named server too; only the case sets queries apart.
        QVERIFY(setup.lookUp(direct(" Foo ")).fromCache);
        QCOMPARE(setup.registry.connectionCount(), 2);
    }

    // Four lookups run a minute apart, at noon and 1, 2 and 3 minutes later. The third repeats the
    // first in another case and takes over its entry, while the fourth names a server and gets its
    // own, so three entries remain, newest first.
    void historyHasOneEntryPerQueryAndServer()
    {
        FakeClock clock(noon);
        Setup setup;
        setup.lookUp(QStringLiteral("free.test"));
        clock.advance(minute);
        setup.lookUp(QStringLiteral("registered.test"));
        clock.advance(minute);
        setup.lookUp(QStringLiteral("FREE.test"));
        clock.advance(minute);
        setup.lookUp(LookupRequest{QStringLiteral("free.test"), setup.registry.host(), setup.registry.port()});
        // A reopened query with nothing stored did nothing, and is no entry.
        setup.lookUp(LookupRequest{QStringLiteral("other.test"), QString(), 0, LookupRequest::Source::Cache});

        StoreConnection connection(setup.storePath());
        LookupHistory history(connection);
        const QList<LookupHistory::Entry> recent = history.recent(10);
        QCOMPARE(recent.size(), 3);
        QCOMPARE(recent.at(0).query, QStringLiteral("free.test"));
        QCOMPARE(recent.at(0).target, QStringLiteral("127.0.0.2:%1").arg(setup.registry.port()));
        QCOMPARE(recent.at(0).status, QStringLiteral("available"));
        QCOMPARE(recent.at(1).query, QStringLiteral("FREE.test"));
        QCOMPARE(recent.at(1).target, QString());
        // The entry bears the time and spelling of the later run, although that run was answered
        // from the cache.
        QCOMPARE(recent.at(1).ranMs, noon + 2 * minute);
        QCOMPARE(recent.at(1).status, QStringLiteral("available"));
        QCOMPARE(recent.at(2).query, QStringLiteral("registered.test"));
        // The list of queries goes by name alone: "free.test" was asked with and without a server
        // and in two spellings, yet appears once, as last typed.
        QCOMPARE(history.queries(10), (QStringList{QStringLiteral("free.test"), QStringLiteral("registered.test")}));
        QVERIFY(history.clear());
        QVERIFY(history.recent(10).isEmpty());
    }
};

KESTOVA_TEST_MAIN(TestLookup)
#include "tst_lookup.moc"
