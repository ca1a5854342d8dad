// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSslSocket>
#include <QTest>

#include "FakeRdapServer.h"
#include "RecordingSink.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/ServerRecord.h"
#include "config/RdapBootstrap.h"
#include "engine/ExchangeGate.h"
#include "engine/RdapLookup.h"
#include "engine/RdapResolution.h"
#include "engine/RetryAfter.h"
#include "net/UserAgent.h"

namespace {

// Runs RDAP lookups against a fake server on the loopback address and checks the requests it
// received, the outcome, and what reached a recording sink. A typical test sets replies by path,
// holds a Trust object so that the server's certificate is accepted, and calls RdapLookup::run()
// with either a service URL or a bootstrap that leads to the fake. Further tests cover redirects,
// waits asked for by the server, timeouts and the shortening of domain names. The last ones need
// no server: they check how typed text becomes a query, which values are special use, and how a
// server record becomes a service URL.
QByteArray object(const QByteArray &cls, const QByteArray &fields)
{
    // The comma is written in any case, so fields must hold at least one JSON member, given as raw
    // text without braces.
    return "{\"objectClassName\":\"" + cls + "\"," + fields + "}";
}

// A bootstrap whose every registry names the fake under "/rdap/".
RdapBootstrap bootstrapFor(const FakeRdapServer &fake)
{
    const QByteArray base = fake.url("/rdap/").toString().toUtf8();
    // Wraps one JSON array of entries and the fake's URL as a single service. For ["test"] the
    // services become [[["test"],[base]]].
    auto file = [&](const QByteArray &entries) {
        return "{\"version\":\"1.0\",\"services\":[[" + entries + ",[\"" + base + "\"]]]}";
    };
    RdapBootstrap b;
    b.read(RdapBootstrap::Dns, file("[\"test\"]"));
    b.read(RdapBootstrap::Ipv4, file("[\"192.0.2.0/24\"]"));
    b.read(RdapBootstrap::Ipv6, file("[\"2001:db8::/32\"]"));
    // Each table covers one small documentation range or name, so a query outside them finds no
    // service.
    b.read(RdapBootstrap::Asn, file("[\"64496-64511\"]"));
    return b;
}

// Records the hosts a lookup enters and leaves; refuses them all when told to.
class RecordingGate : public ExchangeGate
{
public:
    // The call is recorded before the decision, so a refused host shows up in calls as well. Port
    // and cancel function are ignored because this gate never waits.
    bool enter(const QString &host, int, const std::function<bool()> &) override
    {
        calls << QStringLiteral("enter ") + host;
        return !refuse;
    }
    void leave(const QString &host) override { calls << QStringLiteral("leave ") + host; }

    QStringList calls;
    // Tests may switch this between runs, as the gate reads it on each enter().
    bool refuse = false;
};

// Limits how long a request may stay unanswered to 5 seconds, so a broken test ends soon. Other
// options keep their defaults unless a test changes its own copy.
RdapLookup::Options quickOptions()
{
    RdapLookup::Options o;
    o.client.timeoutMs = 5000;
    return o;
}

} // namespace

class TestRdapLookup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase() skips all tests of the class, so the others need no check of
        // their own.
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
    }

    // Each kind of lookup goes to its path with the RDAP media type and comes
    // back as text, with the JSON as the raw chunk.
    void lookupKinds_data()
    {
        // The path column holds the bytes expected on the wire, in encoded form, and serves both
        // as the key of the fake's reply and as the expected request.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("line");
        QTest::newRow("domain") << int(RdapLookup::Kind::Domain) << "example.test" << QByteArray("/rdap/domain/example.test")
            << object("domain", "\"ldhName\":\"EXAMPLE.TEST\",\"status\":[\"active\"]") << "Domain Name: EXAMPLE.TEST";
        QTest::newRow("ipv4") << int(RdapLookup::Kind::Ip) << "192.0.2.7" << QByteArray("/rdap/ip/192.0.2.7")
            << object("ip network", "\"startAddress\":\"192.0.2.0\",\"endAddress\":\"192.0.2.255\"")
            << "Network: 192.0.2.0 - 192.0.2.255";
        // The slash of the prefix is sent as it is and becomes a further path segment, unlike a
        // slash inside a handle.
        QTest::newRow("ipv6 with prefix") << int(RdapLookup::Kind::Ip) << "2001:db8::/48" << QByteArray("/rdap/ip/2001:db8::/48")
            << object("ip network", "\"startAddress\":\"2001:db8::\",\"endAddress\":\"2001:db8:0:ffff:ffff:ffff:ffff:ffff\"")
            << "Network: 2001:db8:: - 2001:db8:0:ffff:ffff:ffff:ffff:ffff";
        QTest::newRow("autnum") << int(RdapLookup::Kind::Autnum) << "64500" << QByteArray("/rdap/autnum/64500")
            << object("autnum", "\"startAutnum\":64500,\"name\":\"DOC\"") << "AS Number: 64500";
        // The blank becomes %20 and the slash %2F. Unencoded, the slash would split the handle
        // into two path segments.
        QTest::newRow("entity, handle encoded") << int(RdapLookup::Kind::Entity) << "ABC 1/X" << QByteArray("/rdap/entity/ABC%201%2FX")
            << object("entity", "\"handle\":\"ABC 1/X\",\"roles\":[\"registrant\"]") << "Entity (registrant): ABC 1/X";
    }
    void lookupKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, json);
        QFETCH(QString, line);
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        fake.setReply(path, FakeRdapReply::json(json));
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        // The service is given directly, so an empty bootstrap is enough. Its base has no final
        // slash here, and the request must still go to /rdap/ and the kind.
        const auto outcome = lookup.run({RdapLookup::Kind(kind), value}, fake.url("/rdap"), RdapBootstrap(),
                                        errorText, errorCode);
        QCOMPARE(outcome, RdapLookup::Outcome::Answered);
        // Comparing the whole list also proves that no second request was made.
        QCOMPARE(fake.paths(), QList<QByteArray>{path});
        QCOMPARE(fake.acceptHeaders().value(0), QByteArray("application/rdap+json"));
        // Options that name no user agent send the program's own.
        QCOMPARE(fake.requests().value(0).header("User-Agent"), UserAgent::text(false).toUtf8());
        QCOMPARE(sink.raws, QStringList{QString::fromUtf8(json)});
        QCOMPARE(sink.answers.size(), 1);
        // The answer is filed under the host alone, whereas the log line checked below includes
        // the port.
        QCOMPARE(sink.answers.first().first, QStringLiteral("127.0.0.1"));
        QVERIFY2(sink.answers.first().second.contains(line), qPrintable(sink.answers.first().second.join('\n')));
        QVERIFY(sink.logContains(QStringLiteral("start 127.0.0.1:%1 %2").arg(fake.port()).arg(QString::fromUtf8(path))));
    }

    // Every request waits at the gate for its host and leaves it after; one
    // the gate holds back (a stopped batch) is not sent.
    void requestsGoThroughTheGate()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        fake.setReply("/rdap/domain/gated.test", FakeRdapReply::json(object("domain", "\"ldhName\":\"GATED.TEST\"")));
        // The gate is shared with the options, so the test can read and change it between runs.
        auto gate = std::make_shared<RecordingGate>();
        RdapLookup::Options options = quickOptions();
        options.gate = gate;
        RecordingSink sink;
        QString errorText;
        int errorCode = 0;
        QCOMPARE(RdapLookup(sink, options).run({RdapLookup::Kind::Domain, QStringLiteral("gated.test")},
                                               fake.url("/rdap"), RdapBootstrap(), errorText, errorCode),
                 RdapLookup::Outcome::Answered);
        QCOMPARE(gate->calls, (QStringList{"enter 127.0.0.1", "leave 127.0.0.1"}));

        // The second run has to be judged on its own calls, so those of the first are dropped.
        gate->calls.clear();
        gate->refuse = true;
        QCOMPARE(RdapLookup(sink, options).run({RdapLookup::Kind::Domain, QStringLiteral("gated.test")},
                                               fake.url("/rdap"), RdapBootstrap(), errorText, errorCode),
                 RdapLookup::Outcome::Failed);
        // A refusal by the gate is reported as a cancelled request, which lets callers tell it
        // from a network error.
        QCOMPARE(errorCode, int(RdapClient::Cancelled));
        // There is no leave here: a host that was not entered must not be left, or a counting gate
        // would lose its balance.
        QCOMPARE(gate->calls, QStringList{"enter 127.0.0.1"});
        // The one path is that of the first run, so the refused request did not reach the server.
        QCOMPARE(fake.paths().size(), 1);
    }

    void bootstrapChoosesService_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("path");
        // The bootstrap lists "test" in lower case, so the match ignores case, while the request
        // keeps the name as typed.
        QTest::newRow("domain by its TLD") << int(RdapLookup::Kind::Domain) << "www.example.TEST" << QByteArray("/rdap/domain/www.example.TEST");
        QTest::newRow("IPv4 block") << int(RdapLookup::Kind::Ip) << "192.0.2.200" << QByteArray("/rdap/ip/192.0.2.200");
        QTest::newRow("IPv6 block") << int(RdapLookup::Kind::Ip) << "2001:db8:1::1" << QByteArray("/rdap/ip/2001:db8:1::1");
        // 64510 falls in the range 64496-64511 that bootstrapFor() sets up.
        QTest::newRow("AS range") << int(RdapLookup::Kind::Autnum) << "64510" << QByteArray("/rdap/autnum/64510");
    }
    void bootstrapChoosesService()
    {
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QByteArray, path);
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        // A domain object is served for addresses and AS numbers too. Only the choice of service
        // matters here, and the lookup accepts the object without comparing its class to the
        // query.
        fake.setReply(path, FakeRdapReply::json(object("domain", "\"ldhName\":\"X\"")));
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        // An empty service URL is what makes the lookup turn to the bootstrap.
        QCOMPARE(lookup.run({RdapLookup::Kind(kind), value}, QUrl(), bootstrapFor(fake), errorText, errorCode),
                 RdapLookup::Outcome::Answered);
        QCOMPARE(fake.paths(), QList<QByteArray>{path});
        QVERIFY(sink.logContains(QStringLiteral("RDAP bootstrap names")));
    }

    // A service the bootstrap gives as http:// is asked over HTTPS first;
    // plain HTTP only when nothing speaks TLS there, and the log and the
    // answer say it came unencrypted.
    void httpServiceAskedOverHttpsFirst_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("HTTPS answers") << true;
        QTest::newRow("only plain HTTP") << false;
    }
    void httpServiceAskedOverHttpsFirst()
    {
        QFETCH(bool, tls);
        const QByteArray path = "/rdap/domain/example.test";
        const QByteArray body = object("domain", "\"ldhName\":\"EXAMPLE.TEST\"");
        // Both servers hold the same body at the same path, so the answer alone cannot tell which
        // was asked; the request lists and the unencrypted mark do that.
        FakeRdapServer secure;
        FakeRdapServer::Trust trust;
        FakeHttpServer plain;
        secure.setReply(path, FakeRdapReply::json(body));
        FakeHttpReply reply = FakeHttpReply::ok(body);
        reply.headers = {{"Content-Type", "application/rdap+json"}};
        plain.setReply(path, reply);
        // The bootstrap names just one of the two ports, so each row reaches a single server.
        const int port = tls ? secure.port() : plain.port();
        // The scheme is http in both rows. In the TLS row the lookup therefore has to switch to
        // HTTPS without being told.
        const QByteArray service = "http://127.0.0.1:" + QByteArray::number(port) + "/rdap/";
        RdapBootstrap bootstrap;
        QVERIFY(bootstrap.read(RdapBootstrap::Dns,
                               "{\"version\":\"1.0\",\"services\":[[[\"test\"],[\"" + service + "\"]]]}"));
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "example.test"}, QUrl(), bootstrap, errorText, errorCode),
                 RdapLookup::Outcome::Answered);
        QCOMPARE(secure.paths(), tls ? QList<QByteArray>{path} : QList<QByteArray>{});
        // In the plain row the HTTPS attempt goes to this port first, yet it must not count as a
        // request: exactly one, the plain one, arrives.
        QCOMPARE(plain.requests().size(), tls ? 0 : 1);
        QCOMPARE(sink.logContains("over plain HTTP"), !tls);
        QCOMPARE(sink.chunks.size(), 1);
        QCOMPARE(sink.chunks.at(0).unencrypted, !tls);
        QCOMPARE(sink.answers.value(0).second.value(0), QStringLiteral("Domain Name: EXAMPLE.TEST"));
    }

    // Nothing in the bootstrap: the redirect service is asked and its
    // redirect followed to the service that answers.
    void redirectorWhenBootstrapNamesNone()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        // bootstrapFor() knows only the TLD "test", so example.zz matches no entry and the
        // redirector is used.
        fake.setReply("/redirect/domain/example.zz",
                      FakeRdapReply::redirect(302, fake.url("/rdap/domain/example.zz").toString().toUtf8()));
        fake.setReply("/rdap/domain/example.zz", FakeRdapReply::json(object("domain", "\"ldhName\":\"EXAMPLE.ZZ\"")));
        RdapLookup::Options options = quickOptions();
        options.redirector = fake.url("/redirect");
        RecordingSink sink;
        RdapLookup lookup(sink, options);
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "example.zz"}, QUrl(), bootstrapFor(fake), errorText, errorCode),
                 RdapLookup::Outcome::Answered);
        // The order shows that the redirect service was asked first and that its target was
        // fetched as given.
        QCOMPARE(fake.paths(), (QList<QByteArray>{"/redirect/domain/example.zz", "/rdap/domain/example.zz"}));
        QVERIFY(sink.logContains("asking the redirect service"));
        QVERIFY(sink.logContains("RDAP redirect to"));
        QCOMPARE(sink.answers.value(0).second.value(0), QStringLiteral("Domain Name: EXAMPLE.ZZ"));
    }

    void notFound()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        // No reply is set for the requested path, so the fake's own response to an unknown path is
        // what the lookup has to read as not found.
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "nothing.test"}, fake.url("/rdap/"), RdapBootstrap(),
                            errorText, errorCode),
                 RdapLookup::Outcome::NotFound);
        QVERIFY(sink.answers.isEmpty());
        // The server's response is still passed on as a raw chunk, although there is no answer to
        // show.
        QCOMPARE(sink.raws.size(), 1);
        QVERIFY(sink.logContains("> No records found."));
    }

    void redirectChainBounded_data()
    {
        // Number of redirects to follow before the object is served; -1 asks for two paths that
        // point at each other.
        QTest::addColumn<int>("chain");
        QTest::addColumn<bool>("answered");
        QTest::newRow("within the bound") << RdapClient::defaultMaxRedirects << true;
        QTest::newRow("one beyond") << RdapClient::defaultMaxRedirects + 1 << false;
        QTest::newRow("a loop") << -1 << false;
    }
    void redirectChainBounded()
    {
        QFETCH(int, chain);
        QFETCH(bool, answered);
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        if (chain < 0) {
            // These targets are relative, so the lookup must resolve them against the URL it has
            // just asked.
            fake.setReply("/rdap/domain/loop.test", FakeRdapReply::redirect(307, "/loop/domain/loop.test"));
            fake.setReply("/loop/domain/loop.test", FakeRdapReply::redirect(307, "/rdap/domain/loop.test"));
        } else {
            fake.setReply("/rdap/domain/loop.test", FakeRdapReply::redirect(301, "/r1"));
            // Links the steps between the first redirect and the object. With a chain of 3 the
            // requests go from loop.test to /r1, /r2 and /r3, where /r3 answers: three redirects,
            // four requests.
            for (int i = 1; i < chain; ++i)
                fake.setReply("/r" + QByteArray::number(i), FakeRdapReply::redirect(308, "/r" + QByteArray::number(i + 1)));
            fake.setReply("/r" + QByteArray::number(chain), FakeRdapReply::json(object("domain", "\"ldhName\":\"LOOP.TEST\"")));
        }
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        const auto outcome = lookup.run({RdapLookup::Kind::Domain, "loop.test"}, fake.url("/rdap/"), RdapBootstrap(),
                                        errorText, errorCode);
        QCOMPARE(outcome, answered ? RdapLookup::Outcome::Answered : RdapLookup::Outcome::Failed);
        // The count is the same in every row. At the bound it is all redirects plus the answer;
        // beyond it, the last permitted request brings one more redirect, which is not followed.
        QCOMPARE(fake.paths().size(), RdapClient::defaultMaxRedirects + 1);
        if (!answered) {
            QCOMPARE(errorCode, int(RdapClient::TooManyRedirects));
            QVERIFY(!errorText.isEmpty());
        }
    }

    // A redirect must not lead from HTTPS down to plain HTTP. The error code matters here: an
    // attempt to connect to the target would end in another error than RefusedRedirect.
    void redirectToPlainHttpRefused()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        fake.setReply("/rdap/domain/down.test", FakeRdapReply::redirect(302, "http://127.0.0.1:1/domain/down.test"));
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "down.test"}, fake.url("/rdap/"), RdapBootstrap(), errorText,
                            errorCode),
                 RdapLookup::Outcome::Failed);
        QCOMPARE(errorCode, int(RdapClient::RefusedRedirect));
    }

    // The registry points to the registrar's record; it is read once, even
    // when the registrar's answer points on again.
    void relatedLinkFollowedOnce()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        const QByteArray registrarUrl = fake.url("/registrar/domain/thin.test").toString().toUtf8();
        // The "self" link stands first to show that links are chosen by their relation and not by
        // position.
        fake.setReply("/rdap/domain/thin.test", FakeRdapReply::json(object("domain", "\"ldhName\":\"THIN.TEST\",\n"
"            \"links\":[{\"rel\":\"self\",\"href\":\"x\"},{\"rel\":\"related\",\"type\":\"application/rdap+json\",\"href\":\"" + registrarUrl + "\"}]")));
        // This answer has a "related" link of its own, with a relative target. It must stay
        // unused, or a chain of records could go on without end.
        fake.setReply("/registrar/domain/thin.test", FakeRdapReply::json(object("domain", "\"ldhName\":\"THIN.TEST\",\n"
"            \"entities\":[{\"roles\":[\"registrant\"],\"vcardArray\":[\"vcard\",[[\"fn\",{},\"text\",\"Holder\"],[\"email\",{},\"text\",\"h@thin.test\"]]]}],\n"
"            \"links\":[{\"rel\":\"related\",\"type\":\"application/rdap+json\",\"href\":\"/elsewhere/domain/thin.test\"}]")));
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "thin.test"}, fake.url("/rdap/"), RdapBootstrap(), errorText,
                            errorCode),
                 RdapLookup::Outcome::Answered);
        // Two requests and no /elsewhere: the link of the second answer was not followed.
        QCOMPARE(fake.paths(), (QList<QByteArray>{"/rdap/domain/thin.test", "/registrar/domain/thin.test"}));
        QCOMPARE(sink.answers.size(), 2);
        QCOMPARE(sink.raws.size(), 2);
        // Registry and registrar answers stay separate chunks in the order they arrived, so the
        // contact data is in the second.
        QVERIFY(sink.answers.at(1).second.contains("  E-mail: h@thin.test"));
        QVERIFY(sink.logContains("Registrar RDAP record: " + QString::fromUtf8(registrarUrl)));
    }

    void malformedJsonIsAnErrorChunk()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        // The JSON stops after a colon, as a cut transfer would leave it.
        fake.setReply("/rdap/domain/bad.test", FakeRdapReply::json("{\"objectClassName\":\"domain\",\"ldhName\":"));
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "bad.test"}, fake.url("/rdap/"), RdapBootstrap(), errorText,
                            errorCode),
                 RdapLookup::Outcome::Malformed);
        QVERIFY2(errorText.startsWith(QStringLiteral("The answer of 127.0.0.1 could not be read: Malformed RDAP answer")),
                 qPrintable(errorText));
        // The problem is reported twice, in errorText with the host and as an answer chunk, so a
        // front end that shows only chunks displays it too.
        QCOMPARE(sink.answers.size(), 1);
        QVERIFY(sink.answers.first().second.value(0).startsWith("Malformed RDAP answer"));
        QVERIFY(sink.logContains("> Malformed RDAP answer"));
    }

    // A service that asks to come back later is asked again after the wait
    // when the lookup may make it; otherwise the lookup ends throttled.
    void rateLimit_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<int>("budgetMs");
        QTest::addColumn<int>("outcome");
        // Counts requests in total: 2 is the refused one and the repeat, 1 means that nothing was
        // repeated.
        QTest::addColumn<int>("requests");
        const int answered = int(RdapLookup::Outcome::Answered);
        const int throttled = int(RdapLookup::Outcome::Throttled);
        QTest::newRow("429, 1 s") << 429 << QByteArray("1") << 60000 << answered << 2;
        // A date in the past means no wait at all, so the service is asked again at once.
        QTest::newRow("503, a date just past") << 503 << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT") << 60000
                                               << answered << 2;
        // 120 seconds are 120000 ms against a budget of 60000, so the lookup gives up at once
        // instead of waiting for part of the time.
        QTest::newRow("429, longer than the lookup waits") << 429 << QByteArray("120") << 60000 << throttled << 1;
        // With a budget of 0 even one second is too long.
        QTest::newRow("429 in a batch: no wait") << 429 << QByteArray("1") << 0 << throttled << 1;
        QTest::newRow("429 without a wait") << 429 << QByteArray() << 60000 << throttled << 1;
        QTest::newRow("429, unreadable wait") << 429 << QByteArray("soon") << 60000 << throttled << 1;
        // Without a Retry-After value a 503 is an ordinary server error and ends as Unusable,
        // whereas a 429 stays a refusal in any case.
        QTest::newRow("503 without a wait: a server error") << 503 << QByteArray() << 60000
                                                            << int(RdapLookup::Outcome::Unusable) << 1;
    }
    void rateLimit()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, budgetMs);
        QFETCH(int, outcome);
        QFETCH(int, requests);
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        FakeRdapReply refusal;
        refusal.status = status;
        refusal.retryAfter = retryAfter;
        // The replies are given in turn: the first request gets the refusal, the second the
        // object. A lookup that does not repeat its request never sees the object.
        fake.setReplies("/rdap/domain/busy.test",
                        {refusal, FakeRdapReply::json(object("domain", "\"ldhName\":\"BUSY.TEST\""))});
        RdapLookup::Options options = quickOptions();
        options.retryWaitBudgetMs = budgetMs;
        RecordingSink sink;
        RdapLookup lookup(sink, options);
        QString errorText;
        int errorCode = 0;
        QCOMPARE(int(lookup.run({RdapLookup::Kind::Domain, "busy.test"}, fake.url("/rdap/"), RdapBootstrap(),
                                errorText, errorCode)),
                 outcome);
        QCOMPARE(fake.paths().size(), requests);
        if (outcome == int(RdapLookup::Outcome::Answered)) {
            QVERIFY(sink.logContains(QStringLiteral("answered HTTP %1 and asks to come back in").arg(status)));
            QCOMPARE(sink.answers.value(0).second.value(0), QStringLiteral("Domain Name: BUSY.TEST"));
        }
        if (outcome == int(RdapLookup::Outcome::Throttled)) {
            QVERIFY(sink.logContains("refuses to answer for now"));
            // The refusal arrives as a chunk marked Throttled and is kept out of the answers, so
            // it cannot be mistaken for a record.
            QCOMPARE(sink.chunks.size(), 1);
            QCOMPARE(sink.chunks.first().verdict, AnswerVerdict::Throttled);
            QVERIFY(sink.answers.isEmpty());
        }
    }

    // A service that keeps asking for a wait is asked a bounded number of times.
    void rateLimitRetriesBounded()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        FakeRdapReply refusal;
        refusal.status = 429;
        // A wait of 0 seconds uses up none of the waiting budget, so only a limit on the number of
        // tries can end this lookup.
        refusal.retryAfter = "0";
        fake.setReply("/rdap/domain/busy.test", refusal);
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "busy.test"}, fake.url("/rdap/"), RdapBootstrap(), errorText,
                            errorCode),
                 RdapLookup::Outcome::Throttled);
        // One first request and three repeats.
        QCOMPARE(fake.paths().size(), 4);
    }

    void retryAfterValues_data()
    {
        // The waits are counted from the fixed time in retryAfterValues(), noon UTC on 16 December
        // 2026. A date that has passed gives 0, which differs from -1 for text that cannot be
        // read.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("waitMs"); // -1: not a value
        QTest::newRow("seconds") << QByteArray("30") << qint64(30000);
        QTest::newRow("spaces") << QByteArray(" 2 ") << qint64(2000);
        QTest::newRow("HTTP date ahead") << QByteArray("Wed, 16 Dec 2026 12:00:45 GMT") << qint64(45000);
        QTest::newRow("HTTP date past") << QByteArray("Wed, 16 Dec 2026 11:00:00 GMT") << qint64(0);
        // The year has two digits here: 26 is read as 2026, one minute ahead of the fixed time.
        QTest::newRow("RFC 850 date ahead") << QByteArray("Wednesday, 16-Dec-26 12:01:00 GMT") << qint64(60000);
        QTest::newRow("RFC 850 date past") << QByteArray("Tuesday, 15-Dec-26 08:00:00 GMT") << qint64(0);
        // Two digits more than 50 years ahead are the century before.
        QTest::newRow("RFC 850 year 99 is 1999") << QByteArray("Friday, 31-Dec-99 23:59:59 GMT") << qint64(0);
        QTest::newRow("asctime date ahead") << QByteArray("Wed Dec 16 12:00:30 2026") << qint64(30000);
        // The day is padded with a second blank, which must not upset the parsing. The date is 17
        // days ahead, and the expected wait is the upper limit of 7 days, or 604800000 ms.
        QTest::newRow("asctime day padded") << QByteArray("Sat Jan  2 12:00:00 2027") << qint64(7) * 24 * 3600 * 1000;
        QTest::newRow("RFC 850 bad month") << QByteArray("Wednesday, 16-Dez-26 12:01:00 GMT") << qint64(-1);
        // The form is right but the day does not exist, so the value is rejected and not moved
        // into March.
        QTest::newRow("RFC 850 bad day") << QByteArray("Wednesday, 31-Feb-26 12:01:00 GMT") << qint64(-1);
        // Too large for a 64-bit integer, yet still a number, so it gives the limit of 7 days
        // instead of an error or an overflowed value.
        QTest::newRow("huge number") << QByteArray("99999999999999999999") << qint64(7) * 24 * 3600 * 1000;
        QTest::newRow("negative") << QByteArray("-5") << qint64(-1);
        QTest::newRow("words") << QByteArray("later") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
    }
    void retryAfterValues()
    {
        QFETCH(QByteArray, value);
        QFETCH(qint64, waitMs);
        // Passing the time in as an argument keeps the results independent of the day the test
        // runs.
        const qint64 now = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        QCOMPARE(RetryAfter::waitMs(value, now).value_or(-1), waitMs);
    }

    // The loopback certificate is trusted only inside a test's Trust scope.
    void untrustedCertificateFails()
    {
        FakeRdapServer fake;
        // The reply is valid, so without a Trust object only the certificate can make this lookup
        // fail.
        fake.setReply("/rdap/domain/x.test", FakeRdapReply::json(object("domain", "\"ldhName\":\"X.TEST\"")));
        RecordingSink sink;
        RdapLookup lookup(sink, quickOptions());
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "x.test"}, fake.url("/rdap/"), RdapBootstrap(), errorText,
                            errorCode),
                 RdapLookup::Outcome::Failed);
        QVERIFY(sink.answers.isEmpty());
        QVERIFY(!errorText.isEmpty());
    }

    void silentServerTimesOut()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        FakeRdapReply slow = FakeRdapReply::json("{}");
        // Ten times the timeout of 300 ms set below, so the client gives up well before the reply
        // is due.
        slow.delayMs = 3000;
        fake.setReply("/rdap/domain/slow.test", slow);
        RdapLookup::Options options = quickOptions();
        options.client.timeoutMs = 300;
        RecordingSink sink;
        RdapLookup lookup(sink, options);
        QString errorText;
        int errorCode = 0;
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, "slow.test"}, fake.url("/rdap/"), RdapBootstrap(), errorText,
                            errorCode),
                 RdapLookup::Outcome::Failed);
        // A timeout has its own code, so it can be told from a refused connection or certificate.
        QCOMPARE(errorCode, int(RdapClient::TimedOut));
    }

    // Smart resolution's RDAP step asks a registry for the registered name:
    // leading labels go, as in the WHOIS procedure, at most twice.
    void shorterDomainNames()
    {
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        // Only the registered name has a reply; the two longer names are not found and cause the
        // next, shorter try.
        fake.setReply("/rdap/domain/example.test", FakeRdapReply::json(object("domain", "\"ldhName\":\"EXAMPLE.TEST\"")));
        AppSettings::setValue(AppSettings::Timeout, 5000);
        QString errorText;
        int errorCode = 0;
        RecordingSink found;
        QCOMPARE(RdapResolution::run(found, quickOptions(), {RdapLookup::Kind::Domain, "www.sub.example.test"}, fake.url("/rdap/"),
                                     errorText, errorCode),
                 RdapLookup::Outcome::Answered);
        QCOMPARE(fake.paths(), (QList<QByteArray>{"/rdap/domain/www.sub.example.test", "/rdap/domain/sub.example.test",
                                                  "/rdap/domain/example.test"}));
        // Two labels were removed, www and sub, and each removal is logged once.
        QCOMPARE(found.logLines.count("> Trying to remove left part of domain name"), 2);

        RecordingSink missing;
        // Five labels would need three removals to reach d.test. The search stops after two, at
        // c.d.test, and reports NotFound.
        QCOMPARE(RdapResolution::run(missing, quickOptions(), {RdapLookup::Kind::Domain, "a.b.c.d.test"}, fake.url("/rdap/"),
                                     errorText, errorCode),
                 RdapLookup::Outcome::NotFound);
        // The fake keeps the paths of both runs, so the first three, from the run above, are
        // skipped.
        QCOMPARE(fake.paths().mid(3), (QList<QByteArray>{"/rdap/domain/a.b.c.d.test", "/rdap/domain/b.c.d.test",
                                                         "/rdap/domain/c.d.test"}));
    }

    void queryOfClassifiedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("handles");
        // Kind and value as they appear in the URL path; an empty text means that no RDAP query
        // may be made.
        QTest::addColumn<QString>("lookup");
        QTest::newRow("domain") << "example.test" << false << "domain/example.test";
        // The suffix is dropped, so the address itself is looked up and not the block.
        QTest::newRow("IPv4 without its suffix") << "192.0.2.0/24" << false << "ip/192.0.2.0";
        QTest::newRow("AS number") << "AS64500" << false << "autnum/64500";
        QTest::newRow("plain handle: none") << "ABC-TEST" << false << "";
        // The same text as the row before. Only the handles flag decides whether it becomes an
        // entity query.
        QTest::newRow("handle of an rdap record") << "ABC-TEST" << true << "entity/ABC-TEST";
    }
    void queryOfClassifiedText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, handles);
        QFETCH(QString, lookup);
        const ClassifiedQuery c = InputClassifier::classify(typed);
        // The classified text is passed beside the classification, so the name asked for may
        // differ from the one typed.
        const auto q = RdapResolution::queryFor(c, c.query, handles);
        QCOMPARE(q.has_value(), !lookup.isEmpty());
        // Going through queryUrl() checks kind and value together. The base has the path "/",
        // which accounts for the slash before the expected text.
        if (q)
            QCOMPARE(RdapLookup::queryUrl(QUrl("https://r.example/"), *q).path(), "/" + lookup);
    }

    void specialUse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("special");
        using K = RdapLookup::Kind;
        QTest::newRow("test TLD") << int(K::Domain) << "x.test" << true;
        // The final dot of a full name is ignored, and names below home.arpa count as well as the
        // name itself.
        QTest::newRow("home.arpa, trailing dot") << int(K::Domain) << "nas.home.arpa." << true;
        // Whole labels are compared: "contest" ends with the letters of "test" but is a label of
        // its own.
        QTest::newRow("label ending in test") << int(K::Domain) << "contest" << false;
        QTest::newRow("public name") << int(K::Domain) << "example.com" << false;
        QTest::newRow("private IPv4") << int(K::Ip) << "10.1.2.3" << true;
        QTest::newRow("documentation IPv4") << int(K::Ip) << "198.51.100.7" << true;
        QTest::newRow("public IPv4") << int(K::Ip) << "193.0.6.139" << false;
        QTest::newRow("IPv6 loopback") << int(K::Ip) << "::1" << true;
        // A network with a prefix is accepted too, not just a single address.
        QTest::newRow("IPv6 documentation with prefix") << int(K::Ip) << "2001:db8::/48" << true;
        QTest::newRow("IPv6 unique local") << int(K::Ip) << "fd12:3456::1" << true;
        QTest::newRow("public IPv6") << int(K::Ip) << "2a00:1450::1" << false;
        // The first number of the 16-bit private range, 64512 to 65534.
        QTest::newRow("private AS") << int(K::Autnum) << "64512" << true;
        // Lies in the second documentation range, 65536 to 65551, above the 16-bit numbers.
        QTest::newRow("documentation AS") << int(K::Autnum) << "65550" << true;
        QTest::newRow("public AS") << int(K::Autnum) << "3333" << false;
    }
    void specialUse()
    {
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(bool, special);
        QCOMPARE(RdapResolution::isSpecialUse({RdapLookup::Kind(kind), value}), special);
    }

    void serviceBaseOfRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("base");
        // 443 is the default of https, so the port is left out of the URL.
        QTest::newRow("default port") << "rdap.example" << 443 << "/rdap/" << "https://rdap.example/rdap/";
        // A missing slash is put before the path, but none is added after it, so later code must
        // cope with a base that lacks the final one.
        QTest::newRow("own port, path without slash") << "rdap.example" << 8443 << "v1" << "https://rdap.example:8443/v1";
        // A path that is itself a URL replaces the record's name and port, as it does for HTTP
        // gateways.
        QTest::newRow("path is a URL") << "ignored" << 443 << "https://other.example/base/" << "https://other.example/base/";
    }
    void serviceBaseOfRecord()
    {
        QFETCH(QString, name);
        QFETCH(int, port);
        QFETCH(QString, path);
        QFETCH(QString, base);
        ServerRecord record;
        record.name = name;
        record.port = port;
        record.type = ServerRecord::Rdap;
        record.path = path;
        QCOMPARE(RdapLookup::serviceBase(record).toString(), base);
    }
};

KESTOVA_TEST_MAIN(TestRdapLookup)
#include "tst_rdaplookup.moc"
