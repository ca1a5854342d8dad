// SPDX-License-Identifier: GPL-3.0-or-later
// Referrals: where they may lead and how they are asked. Referrals, RDAP
// redirects and related links are judged before anything connects: never
// into special-use space or to an odd port, unless the user named the server
// or the referring server is in that range itself.

#include <QHash>
#include <QSslSocket>
#include <QTemporaryDir>

#include "ConnectionRecorder.h"
#include "FakeRdapServer.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "RecordingSink.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "config/ServerList.h"
#include "engine/RdapLookup.h"
#include "engine/ReferralPolicy.h"
#include "engine/Resolution.h"

namespace {

// A registry that looks public to the policy: "localhost" reaches the fake on
// 127.0.0.1, but the policy's resolver places it at an ordinary address.
const QString publicRegistry = QStringLiteral("localhost");

// Stands in for DNS inside the policy, so that a test decides which range a name falls in. A name
// missing from the table gives an empty list, which is a look-up that found nothing, and not
// std::nullopt. The second parameter, a callback returning bool, is left unnamed because the
// answer comes at once.
ReferralPolicy::Resolver fakeResolver()
{
    return [](const QString &host, const std::function<bool()> &) -> std::optional<QList<QHostAddress>> {
        static const QHash<QString, QString> table{
            {QStringLiteral("localhost"), QStringLiteral("93.184.215.14")},
            {QStringLiteral("registrar.corp.example"), QStringLiteral("10.0.0.2")},
            {QStringLiteral("whois.registrar.example"), QStringLiteral("93.184.215.15")},
            // Known to the policy's resolver alone: reached only through the
            // addresses the policy judged, never by a second look-up.
            {QStringLiteral("registrar.pinned.example"), QStringLiteral("127.0.0.3")},
        };
        // The keys are lower case, so the host is lowered first: "Registrar.Corp.Example" still
        // finds 10.0.0.2. value() returns a null string for an unknown name, which the next check
        // turns into the empty list.
        const QString address = table.value(host.toLower());
        if (address.isEmpty())
            return QList<QHostAddress>();
        return QList<QHostAddress>{QHostAddress(address)};
    };
}

// Builds a one-server list for ".test" names, writes it out and reads it back through
// ServerList::read, so the tests use a list parsed from a file. Returns null when the file can't
// be written, so callers check the pointer before they dereference it. The temporary directory is
// removed on return; the list must not need its file afterwards.
std::shared_ptr<const ServerList> registryList(const QString &name, quint16 port)
{
    ServerListBuilder list;
    list.exact(name, port)
        .domains({QStringLiteral("\\.test$")})
        .referrals({QStringLiteral("^ReferralServer: r?whois://([^:/\\s]+)(?::(\\d+))?")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xml"));
    return list.writeTo(path) ? ServerList::read(path) : nullptr;
}

// Joins the parts as text and escapes nothing. The comma is written in every case, so members must
// hold at least one member: "domain" with "\"ldhName\":\"X.TEST\"" gives
// {"objectClassName":"domain","ldhName":"X.TEST"}.
QByteArray object(const QByteArray &cls, const QByteArray &members)
{
    return "{\"objectClassName\":\"" + cls + "\"," + members + "}";
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Apart from decisions(), the tests run whole lookups against fakes on loopback and
// then check both sides: what the fakes received and what the sink was told.
class TestReferrals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whoisReferrals_data()
    {
        QTest::addColumn<QString>("registry");  // its name in the list
        QTest::addColumn<QString>("referral");  // %target: the port of the fake at 127.0.0.3
        QTest::addColumn<QString>("userNamed"); // a server the user named, or empty
        QTest::addColumn<QString>("refusal");   // part of the log's reason; empty when followed

        // This target breaks the range rule and the port rule at once; the range is the reason
        // that must be logged.
        QTest::newRow("loopback mail port") << publicRegistry << "whois://127.0.0.1:25" << ""
                                            << "127.0.0.1 is in 127.0.0.0/8, loopback addresses";
        QTest::newRow("private RWHOIS") << publicRegistry << "rwhois://10.0.0.1:4321" << ""
                                        << "10.0.0.1 is in 10.0.0.0/8, private-use address space";
        QTest::newRow("cloud metadata") << publicRegistry << "whois://169.254.169.254:80" << ""
                                        << "169.254.169.254 is in 169.254.0.0/16, link-local addresses";
        // The name itself gives nothing away, so the refusal must rest on what it resolves to. The
        // reason shows the name with the judged address in brackets, so the log explains itself.
        QTest::newRow("name resolving to a private address")
            << publicRegistry << "whois://registrar.corp.example" << ""
            << "registrar.corp.example (10.0.0.2) is in 10.0.0.0/8";
        // The host resolves to an ordinary address, which leaves the port as the only ground for
        // refusal.
        QTest::newRow("public host, mail port") << publicRegistry << "whois://whois.registrar.example:25" << ""
                                                << "port 25 is not a WHOIS port";
        // This row and the next two lead to the same fake at 127.0.0.3. Here nothing excuses the
        // loopback address; each of the next two changes one input that does.
        QTest::newRow("loopback fake from a public registry") << publicRegistry << "whois://127.0.0.3:%target"
                                                              << "" << "127.0.0.3 is in 127.0.0.0/8";
        QTest::newRow("within the referring server's own range")
            << "127.0.0.1" << "whois://127.0.0.3:%target" << "" << "";
        // The registry still looks public, so only the user's own naming of this host and port
        // lets the referral through.
        QTest::newRow("a server the user named") << publicRegistry << "whois://127.0.0.3:%target"
                                                 << "127.0.0.3:%target" << "";
        QTest::newRow("connected to the address judged") << "127.0.0.1" << "whois://registrar.pinned.example:%target"
                                                         << "" << "";
    }
    void whoisReferrals()
    {
        QFETCH(QString, registry);
        QFETCH(QString, referral);
        QFETCH(QString, userNamed);
        QFETCH(QString, refusal);
        const ConnectionRecorder connections;
        FakeWhoisServer registryFake(loopback(1));
        FakeWhoisServer target(loopback(3));
        // The port is known only once the fake exists, so the rows carry %target and it is filled
        // in here. Both strings get the same number, or the server the user named would not be the
        // one referred to.
        const QString port = QString::number(target.port());
        referral.replace(QStringLiteral("%target"), port);
        userNamed.replace(QStringLiteral("%target"), port);
        // The reply is a record as well as a referral, so there is an answer left to show when the
        // referral is refused.
        registryFake.setReply("x.test", FakeWhoisReply::answer(
                                            "Domain Name: X.TEST\r\nReferralServer: " + referral.toLatin1() + "\r\n"));
        target.setDefaultReply(FakeWhoisReply::answer("Domain Name: X.TEST\r\nRegistrant: Holder\r\n"));
        const std::shared_ptr<const ServerList> config = registryList(registry, registryFake.port());
        QVERIFY(config);

        ResolutionOptions options;
        options.timeoutMs = 5000;
        options.rdapFallback = false;
        options.referrals.setResolver(fakeResolver());
        if (!userNamed.isEmpty())
            options.referrals.addUserNamed(userNamed.section(QLatin1Char(':'), 0, 0),
                                           userNamed.section(QLatin1Char(':'), 1).toInt());
        RecordingSink sink;
        const ResolutionOutcome outcome = Resolution(*config, options, sink).run(QStringLiteral("x.test"));

        // Holds for every row: a refused referral does not turn the lookup into a failure, since
        // the registry has already answered.
        QCOMPARE(outcome.kind, ResolutionOutcome::Kind::Answered);
        QCOMPARE(registryFake.received().size(), 1);
        QCOMPARE(connections.offMachine(), QStringList());
        QVERIFY2(!sink.logContains(QStringLiteral("Socket error")), qPrintable(sink.logLines.join('\n')));
        if (refusal.isEmpty()) {
            // Exactly one query must arrive, and the sink must hold two answers, the registry's
            // and the target's.
            QCOMPARE(target.received(), QList<QByteArray>{"x.test\r\n"});
            QCOMPARE(sink.answers.size(), 2);
            return;
        }
        QCOMPARE(target.received().size(), 0);
        QCOMPARE(sink.answers.size(), 1);
        const QString shown = referral.section(QStringLiteral("://"), 1);
        QVERIFY2(sink.logContains(QStringLiteral("Referral to %1 not followed: %2").arg(shown, refusal)),
                 qPrintable(sink.logLines.join('\n')));
    }

    // RDAP: a redirect and the registrar's link from a service on loopback
    // never lead into another range. The service's answer stands; the
    // refused redirect is a log line of its own, not a socket error.
    void rdapRedirectsAndLinks_data()
    {
        QTest::addColumn<QByteArray>("location"); // redirect target; empty: the answer links
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<QString>("refusal");
        // %port stands for the fake's port, filled in by the test. The message must name both ends
        // of the redirect as well as the reason.
        QTest::newRow("redirect to a private address")
            << QByteArray("https://10.0.0.1:8443/rdap/domain/x.test") << QByteArray()
            << "Redirect refused: from https://127.0.0.1:%port/rdap/domain/x.test to "
               "https://10.0.0.1:8443/rdap/domain/x.test: 10.0.0.1 is in 10.0.0.0/8";
        QTest::newRow("redirect to a name resolving to a private address")
            << QByteArray("https://registrar.corp.example/rdap/domain/x.test") << QByteArray()
            << "registrar.corp.example (10.0.0.2) is in 10.0.0.0/8";
        QTest::newRow("related link to a private address")
            << QByteArray() << QByteArray("https://10.0.0.1:8443/rdap/domain/x.test")
            << "Registrar link https://10.0.0.1:8443/rdap/domain/x.test not followed: 10.0.0.1 is in 10.0.0.0/8";
        // A link that is only a path is resolved against the service's own address, so it stays on
        // the same host and port and has to be followed.
        QTest::newRow("related link within loopback") << QByteArray() << QByteArray("/registrar/domain/x.test")
                                                      << QString();
    }
    void rdapRedirectsAndLinks()
    {
        // The fake is reached over https, so without a TLS backend in Qt the test can't run and is
        // skipped rather than failed.
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        QFETCH(QByteArray, location);
        QFETCH(QByteArray, link);
        QFETCH(QString, refusal);
        const ConnectionRecorder connections;
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        refusal.replace(QStringLiteral("%port"), QString::number(fake.url().port()));
        QByteArray members = "\"ldhName\":\"X.TEST\"";
        if (!link.isEmpty()) {
            members += ",\"links\":[{\"rel\":\"related\",\"type\":\"application/rdap+json\",\"href\":\""
                + link + "\"}]";
        }
        // A row sets either location or link. With a location the service only redirects and gives
        // no record; without one it answers with the members built above, link included.
        if (location.isEmpty())
            fake.setReply("/rdap/domain/x.test", FakeRdapReply::json(object("domain", members)));
        else
            fake.setReply("/rdap/domain/x.test", FakeRdapReply::redirect(302, location));
        // This reply is set up for every row, but only the row with the link inside loopback may
        // fetch it; fake.paths() shows whether that happened.
        fake.setReply("/registrar/domain/x.test",
                      FakeRdapReply::json(object("domain", "\"ldhName\":\"X.TEST\",\"port43\":\"r.example\"")));

        RdapLookup::Options options;
        options.client.timeoutMs = 5000;
        options.referrals.setResolver(fakeResolver());
        RecordingSink sink;
        RdapLookup lookup(sink, options);
        QString errorText;
        int errorCode = 0;
        // The base address ends in "/rdap/" and the lookup adds "domain/x.test", which gives the
        // path the fake has a reply for. The service is passed in directly, so the bootstrap stays
        // empty.
        const RdapLookup::Outcome outcome = lookup.run({RdapLookup::Kind::Domain, QStringLiteral("x.test")},
                                                       fake.url(QStringLiteral("/rdap/")), RdapBootstrap(),
                                                       errorText, errorCode);
        QCOMPARE(connections.offMachine(), QStringList());
        const QString log = sink.logLines.join('\n');
        // A refused redirect leaves nothing to show, so the lookup fails with a code of its own. A
        // refused link comes after a complete answer, so that lookup still counts as answered.
        if (!location.isEmpty()) {
            QCOMPARE(outcome, RdapLookup::Outcome::Failed);
            QCOMPARE(errorCode, int(RdapClient::RefusedRedirect));
            QCOMPARE(fake.paths(), QList<QByteArray>{"/rdap/domain/x.test"});
        } else {
            QCOMPARE(outcome, RdapLookup::Outcome::Answered);
        }
        if (refusal.isEmpty()) {
            // The order matters: first the service, then the registrar its answer links to.
            QCOMPARE(fake.paths(), (QList<QByteArray>{"/rdap/domain/x.test", "/registrar/domain/x.test"}));
            QVERIFY2(!log.contains(QStringLiteral("not followed")), qPrintable(log));
        } else {
            QVERIFY2(log.contains(refusal), qPrintable(log));
        }
    }

    // Smart resolution logs a refused redirect as what it is.
    void refusedRedirectIsNoSocketError()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        const ConnectionRecorder connections;
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        fake.setReply("/rdap/domain/x.test",
                      FakeRdapReply::redirect(301, "https://169.254.169.254/rdap/domain/x.test"));
        ServerListBuilder list;
        // The list entry itself is of the RDAP kind, so the registry is asked over RDAP even
        // though rdapFallback is off below.
        list.exact(QStringLiteral("127.0.0.1"), fake.url().port(), QStringLiteral("rdap"))
            .domains({QStringLiteral("\\.test$")})
            .text(QStringLiteral("path"), fake.url(QStringLiteral("/rdap/")).toString());
        QTemporaryDir dir;
        QVERIFY(list.writeTo(dir.filePath(QStringLiteral("list.xml"))));
        const std::shared_ptr<const ServerList> config = ServerList::read(dir.filePath(QStringLiteral("list.xml")));
        QVERIFY(config);
        ResolutionOptions options;
        options.timeoutMs = 5000;
        options.rdapFallback = false;
        options.referrals.setResolver(fakeResolver());
        RecordingSink sink;
        // The outcome is not looked at; this test is about the wording of the log.
        Resolution(*config, options, sink).run(QStringLiteral("x.test"));
        const QString log = sink.logLines.join('\n');
        QVERIFY2(log.contains(QStringLiteral("Redirect refused: from https://127.0.0.1:%1/rdap/domain/x.test to "
                                             "https://169.254.169.254/rdap/domain/x.test: 169.254.169.254 is in "
                                             "169.254.0.0/16")
                                  .arg(fake.url().port())),
                 qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("Socket error")), qPrintable(log));
        QCOMPARE(connections.offMachine(), QStringList());
    }

    // "rwhois://" in a referral is asked in RWHOIS, whose answer ends at
    // "%ok" while the server keeps the session open; asked as plain WHOIS
    // it would run into the time-out and come back cut.
    void rwhoisReferralSpeaksRwhois()
    {
        // Both fakes are on loopback, so the same-range rule admits the referral and no resolver
        // has to be set.
        FakeWhoisServer registry(loopback(1));
        FakeWhoisServer rwhois(loopback(3));
        rwhois.setGreeting("%rwhois V-1.5 fake\r\n");
        FakeWhoisReply open = FakeWhoisReply::answer("network:ID:NET-1\r\nnetwork:Org-Name:Carrier\r\n%ok\r\n");
        // The server does not close the connection after "%ok", so the client has to find the end
        // of the answer in the text.
        open.keepOpen = true;
        rwhois.setDefaultReply(open);
        registry.setReply("x.test", FakeWhoisReply::answer(
                                        "Domain Name: X.TEST\r\nReferralServer: rwhois://127.0.0.3:"
                                        + QByteArray::number(rwhois.port()) + "\r\n"));
        const std::shared_ptr<const ServerList> config = registryList(QStringLiteral("127.0.0.1"), registry.port());
        QVERIFY(config);
        ResolutionOptions options;
        options.timeoutMs = 3000;
        options.rdapFallback = false;
        RecordingSink sink;
        QCOMPARE(Resolution(*config, options, sink).run(QStringLiteral("x.test")).kind,
                 ResolutionOutcome::Kind::Answered);
        // The query goes out once, as a plain line with nothing added.
        QCOMPARE(rwhois.received(), QList<QByteArray>{"x.test\r\n"});
        QCOMPARE(sink.chunks.size(), 2);
        // Not cut and still ending in "%ok" means the reading stopped at the marker, not at the
        // 3000 ms limit.
        QVERIFY(!sink.chunks.last().cut);
        QVERIFY(sink.chunks.last().text.endsWith(QLatin1String("%ok\r\n")));
        QVERIFY2(!sink.logContains(QStringLiteral("Answer cut")), qPrintable(sink.logLines.join('\n')));
    }

    // The decision alone, where no fake is needed: ports by protocol, and
    // the same-range exception only for the range the referrer is in.
    void decisions_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("https");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("public WHOIS") << "localhost" << "whois.registrar.example" << 43 << false << true;
        QTest::newRow("public RWHOIS") << "localhost" << "whois.registrar.example" << 4321 << false << true;
        QTest::newRow("public HTTPS") << "localhost" << "whois.registrar.example" << 443 << true << true;
        // This row and the next use the public host, so the port alone decides: 8443 is no port
        // for HTTPS, and 443 is right for HTTPS but not for WHOIS.
        QTest::newRow("HTTPS on 8443") << "localhost" << "whois.registrar.example" << 8443 << true << false;
        QTest::newRow("WHOIS on 443") << "localhost" << "whois.registrar.example" << 443 << false << false;
        QTest::newRow("private to same private range") << "10.9.9.9" << "10.0.0.1" << 8043 << false << true;
        QTest::newRow("private to another private range") << "192.168.1.1" << "10.0.0.1" << 43 << false << false;
        QTest::newRow("private to its loopback") << "10.9.9.9" << "127.0.0.1" << 43 << false << false;
        QTest::newRow("CGNAT") << "localhost" << "100.64.0.1" << 43 << false << false;
        QTest::newRow("multicast") << "localhost" << "224.0.0.1" << 43 << false << false;
        // The brackets belong to the way an address is written in a URL and must not hide that
        // this is ::1.
        QTest::newRow("IPv6 loopback") << "localhost" << "[::1]" << 43 << false << false;
        QTest::newRow("IPv4-mapped private") << "localhost" << "::ffff:192.168.0.1" << 43 << false << false;
        QTest::newRow("unique local") << "localhost" << "fd00::1" << 443 << true << false;
    }
    void decisions()
    {
        QFETCH(QString, from);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, https);
        QFETCH(bool, allowed);
        ReferralPolicy policy;
        policy.setResolver(fakeResolver());
        const ReferralPolicy::Decision decision =
            policy.check(from, host, port, https ? ReferralPolicy::Protocol::Https : ReferralPolicy::Protocol::Whois);
        QVERIFY2(decision.allowed == allowed, qPrintable(decision.reason));
        // The reason is empty exactly when the referral is allowed, so a refusal without an
        // explanation fails here.
        QCOMPARE(decision.reason.isEmpty(), allowed);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for its
// meta-object code to be compiled.
KESTOVA_TEST_MAIN(TestReferrals)
#include "tst_referrals.moc"
