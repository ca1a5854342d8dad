// SPDX-License-Identifier: GPL-3.0-or-later
// A name search against loopback registries and a fake resolver: what the
// DNS settles asks no registry, what needs no traffic sends none, and the
// TLDs of one back-end share its gate.

#include <QElapsedTimer>

#include <chrono>

#include "NameSearchNetwork.h"
#include "TestMain.h"
#include "namesearch/NameCandidates.h"

namespace {

using Answer = NsProbe::Answer;

// Wraps one label and TLD in the list a search takes, so a test of a single name does not depend
// on how NameCandidates::build combines its parts.
QList<NameCandidate> one(const QString &label, const QString &tld)
{
    return {NameCandidate{label, tld}};
}

} // namespace

// Every test here that searches builds its own NameSearchNetwork, so canned replies and the record
// of what was asked start afresh each time. The checks look at both sides: the rows the search
// hands out, and the queries the fake resolver and registries saw.
class TestNameSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void candidates()
    {
        // The input holds kest twice, in different case, and an empty entry; two labels remain.
        // With and without get, with and without hub, on two TLDs, that makes 2 * 2 * 2 * 2 = 16
        // names. The dot before com is dropped as well.
        const QList<NameCandidate> names = NameCandidates::build(
            NameCandidates::split(QStringLiteral("Kest, kest ,,nova")), {QStringLiteral("get")},
            {QStringLiteral("hub")}, NameCandidates::split(QStringLiteral(".com,net")));
        QStringList got;
        for (const NameCandidate &name : names)
            got << name.name();
        QCOMPARE(got.size(), 16);
        // The TLD changes fastest, then the suffix, then the prefix, and the label slowest, so the
        // first eight names are all built on kest.
        QCOMPARE(got.mid(0, 8),
                 QStringList({"kest.com", "kest.net", "kesthub.com", "kesthub.net", "getkest.com",
                              "getkest.net", "getkesthub.com", "getkesthub.net"}));
        QCOMPARE(got.last(), QStringLiteral("getnovahub.net"));
    }

    // Each name's verdict, where it came from, and whether a registry heard of it.
    void verdicts_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tld");
        QTest::addColumn<int>("dns");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("registryAsked");
        // The column is declared as int, so the answers are cast here and verdicts() casts them
        // back.
        const int delegated = int(Answer::Delegated), absent = int(Answer::Absent), failed = int(Answer::Failed);
        QTest::newRow("NS records") << "taken" << "t1" << delegated << "registered (DNS)" << "dns" << false;
        QTest::newRow("NXDOMAIN, RDAP 404") << "free" << "t2" << absent << "available" << "registry" << true;
        QTest::newRow("NXDOMAIN, RDAP record") << "owned" << "t4" << absent << "registered" << "registry" << true;
        QTest::newRow("reserved by WHOIS") << "kept" << "w0" << absent << "reserved" << "registry" << true;
        QTest::newRow("no match by WHOIS") << "open" << "w0" << absent << "available" << "registry" << true;
        // A DNS failure must not read as a free name: the verdict stays unknown and the registry
        // is not asked in its place.
        QTest::newRow("DNS failure") << "flaky" << "t3" << failed << "unknown" << "dns" << false;
        // For this row and the others marked local, the absent answer is set but must never be
        // fetched; verdicts() checks that the resolver was not asked.
        QTest::newRow("retired TLD") << "free" << "gone" << absent << "no_service" << "local" << false;
        QTest::newRow("TLD nobody serves") << "free" << "lost" << absent << "no_service" << "local" << false;
        QTest::newRow("TLD not in the root") << "free" << "nowhere" << absent << "no_service" << "local" << false;
        QTest::newRow("leading hyphen") << "-bad" << "t5" << absent << "invalid" << "local" << false;
        // A DNS label holds at most 63 octets, so 64 is the shortest length that has to be
        // refused.
        QTest::newRow("64 octets") << QString(64, QLatin1Char('a')) << "t5" << absent << "invalid" << "local"
                                   << false;
        // Hyphens in both the third and fourth place are reserved for prefixed forms such as xn--,
        // so the label is refused though each character is allowed.
        QTest::newRow("reserved hyphens") << "ab--cd" << "t5" << absent << "invalid" << "local" << false;
        QTest::newRow("underscore") << "a_b" << "t5" << absent << "invalid" << "local" << false;
    }

    void verdicts()
    {
        QFETCH(QString, label);
        QFETCH(QString, tld);
        QFETCH(int, dns);
        QFETCH(QString, verdict);
        QFETCH(QString, source);
        QFETCH(bool, registryAsked);
        NameSearchNetwork network;
        const QString name = label + QLatin1Char('.') + tld;
        network.dns.set(name, Answer(dns));
        // This reply and the WHOIS one below are set for every row, but they answer only to
        // owned.t4 and kept.w0.
        network.rdap.setReply("/rdap/domain/owned.t4",
                              FakeRdapReply::json(NameSearchNetwork::domainJson("OWNED.T4")));
        network.whois.setReply("kept.w0", FakeWhoisReply::answer("Domain kept.w0 is reserved by the registry.\r\n"));

        // Starting at -1 makes the comparison below fail if run() never writes the count, even in
        // rows that expect 0.
        int queries = -1;
        const QMap<QString, NameSearchRow> rows = network.run(one(label, tld), network.options(), &queries);
        QCOMPARE(rows.size(), 1);
        const NameSearchRow row = rows.first();
        QCOMPARE(row.verdictWord(), verdict);
        QCOMPARE(NameSearchRow::sourceName(row.source), source);
        QCOMPARE(queries, registryAsked ? 1 : 0);
        // The search's own count is checked against what reached the servers. Adding RDAP requests
        // and WHOIS connections also shows that a name is asked over one protocol, not both.
        QCOMPARE(network.rdap.paths().size() + network.whois.connectionCount(), registryAsked ? 1 : 0);
        QVERIFY(row.time.isValid());
        if (source == QLatin1String("local"))
            QVERIFY(network.dns.asked().isEmpty());
        // Only this row has a full record behind it. The expiry is compared by its date alone,
        // which leaves the form of the time of day open.
        if (label == QLatin1String("owned")) {
            QCOMPARE(row.registrar, QStringLiteral("Example Registrar"));
            QVERIFY2(row.expires.startsWith(QLatin1String("2031-05-01")), qPrintable(row.expires));
        }
    }

    // With the pre-check off the registry is asked even for a name the DNS knows.
    void dnsPrecheckOff()
    {
        NameSearchNetwork network;
        network.dns.set(QStringLiteral("taken.t1"), Answer::Delegated);
        network.rdap.setReply("/rdap/domain/taken.t1", FakeRdapReply::json(NameSearchNetwork::domainJson("TAKEN.T1")));
        NameSearch::Options options = network.options();
        options.dnsPrecheck = false;
        const QMap<QString, NameSearchRow> rows = network.run(one(QStringLiteral("taken"), QStringLiteral("t1")), options);
        // The word lacks the "(DNS)" that verdicts() expects for the same name with the pre-check
        // on, so it shows that the registry's record decided.
        QCOMPARE(rows.value(QStringLiteral("taken.t1")).verdictWord(), QStringLiteral("registered"));
        QVERIFY(network.dns.asked().isEmpty());
        QCOMPARE(network.rdap.paths(), QList<QByteArray>{"/rdap/domain/taken.t1"});
    }

    // Three TLDs of one RDAP back-end are asked one at a time, the interval
    // apart, though four jobs could run them at once.
    void tldsOfOneBackEndShareItsGate()
    {
        NameSearchNetwork network;
        NameSearch::Options options = network.options();
        options.batch.intervalMs = 250;
        QElapsedTimer clock;
        clock.start();
        // One label without affixes gives one name per TLD, so all three queries go to the same
        // back-end.
        const QMap<QString, NameSearchRow> rows = network.run(
            NameCandidates::build({QStringLiteral("x")}, {}, {}, {"t1", "t2", "t3"}), options);
        QCOMPARE(rows.size(), 3);
        for (const NameSearchRow &row : rows)
            QCOMPARE(row.verdictWord(), QStringLiteral("available"));
        QCOMPARE(network.rdap.paths().size(), 3);
        // Three queries have two gaps between them, 2 * 250 = 500 ms. Only a lower bound is
        // checked, so a slow machine cannot fail the test.
        QVERIFY2(clock.elapsed() >= 500, qPrintable(QString::number(clock.elapsed())));
    }

    // A back-end that answers 429 is held back for as long as its Retry-After
    // asks; the WHOIS registry beside it goes on at its own pace, and the
    // refused name ends throttled, never available.
    void refusalSlowsItsBackEndOnly()
    {
        NameSearchNetwork network;
        FakeRdapReply busy;
        busy.status = 429;
        busy.retryAfter = "2"; // seconds, far above the batch's own pause
        busy.body = R"({"errorCode":429,"title":"Too Many Requests"})";
        network.rdap.setReply("/rdap/domain/busy.t7", busy);
        NameSearch::Options options = network.options();
        // Both the back-off and the single retry are kept small: a wait of two seconds can then
        // come only from Retry-After, and one retry makes exactly two requests for busy.t7.
        options.batch.backoffMs = 50;
        options.batch.maxRetries = 1;
        QList<NameCandidate> names = one(QStringLiteral("busy"), QStringLiteral("t7"));
        for (int i = 0; i < 4; ++i)
            names << NameCandidate{QStringLiteral("open%1").arg(i), QStringLiteral("w0")};

        // The search is built directly because the test needs its own listener to time each row.
        // It is given a pointer to network.dns, so network is declared first and outlives it.
        NameSearch search(network.config(), NameSearchNetwork::resolution(), options, &network.dns);
        QElapsedTimer clock;
        clock.start();
        QMap<QString, qint64> endedAt;
        QMap<QString, NameSearchRow> rows;
        search.run(names, [&](const NameSearchRow &row) {
            endedAt.insert(row.name, clock.elapsed());
            rows.insert(row.name, row);
        });
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.value(QStringLiteral("busy.t7")).verdictWord(), QStringLiteral("throttled"));
        QCOMPARE(network.rdap.paths().size(), 2); // asked again once, after the pause
        QVERIFY2(endedAt.value(QStringLiteral("busy.t7")) >= 2000,
                 qPrintable(QString::number(endedAt.value(QStringLiteral("busy.t7")))));
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("open%1.w0").arg(i);
            QCOMPARE(rows.value(name).verdictWord(), QStringLiteral("available"));
            // The limit lies below the 2000 ms that busy.t7 has to wait, so these names must have
            // ended while the RDAP back-end was still held back.
            QVERIFY2(endedAt.value(name) < 1500, qPrintable(QString::number(endedAt.value(name))));
        }
    }

    // Stopped from its listener, the search ends without asking the rest.
    void stopEndsTheSearch()
    {
        NameSearchNetwork network;
        NameSearch::Options options = network.options();
        // Twenty names on one back-end would need at least 19 * 400 = 7600 ms, so ending within
        // 3000 ms shows that the search was cut short.
        options.batch.intervalMs = 400;
        options.batch.jobs = 1;
        QList<NameCandidate> names;
        for (int i = 0; i < 20; ++i)
            names << NameCandidate{QStringLiteral("n%1").arg(i), QStringLiteral("t1")};
        NameSearch search(network.config(), NameSearchNetwork::resolution(), options, &network.dns);
        int rows = 0;
        QElapsedTimer clock;
        clock.start();
        const bool complete = search.run(names, [&](const NameSearchRow &) {
            // Only the first row calls stop(), from inside the listener and so while run() is
            // still at work.
            if (++rows == 1)
                search.stop();
        });
        QVERIFY(!complete);
        QVERIFY(clock.elapsed() < 3000);
        // One request belongs to the row that was reported; a second is tolerated in case it was
        // already on its way when stop() came.
        QVERIFY(network.rdap.paths().size() < 3);
    }

    // Before a search: the back-ends it may ask and how long it may take.
    void estimate()
    {
        NameSearchNetwork network;
        NameSearch::Options options = network.options();
        options.batch.intervalMs = 1000;
        NameSearch search(network.config(), NameSearchNetwork::resolution(), options, &network.dns);
        // The names t1, t2 and t3 share the RDAP back-end, w0 has the WHOIS one, and gone and lost
        // need no query. That gives two registries, two names settled here and three on the
        // busiest host.
        QList<NameCandidate> names =
            NameCandidates::build({QStringLiteral("a")}, {}, {}, {"t1", "t2", "t3", "w0", "gone", "lost"});
        const NameSearch::Estimate estimate = search.estimate(names);
        QCOMPARE(estimate.names, 6);
        QCOMPARE(estimate.settledHere, 2);
        QCOMPARE(estimate.registries, 2);
        QCOMPARE(estimate.mostOnOneHost, 3);
        // The busiest host sets the time: 3 names * 1000 ms. The name on w0 adds nothing, as
        // back-ends are worked side by side.
        QCOMPARE(estimate.worstMs, qint64(3000));
        QCOMPARE(network.rdap.paths().size(), 0);
        QVERIFY(network.dns.asked().isEmpty());
    }
};

KESTOVA_TEST_MAIN(TestNameSearch)
#include "tst_namesearch.moc"
