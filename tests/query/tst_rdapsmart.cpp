// SPDX-License-Identifier: GPL-3.0-or-later
// RDAP, HTTPS gateways and IPv6 inside smart resolution, through the query
// worker against loopback fakes: what the window receives, in order.

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSslSocket>
#include <QTest>

#include <optional>

#include "FakeRdapServer.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/RdapBootstrap.h"
#include "config/ServerList.h"
#include "config/ServerListLocation.h"
#include "engine/LogEventText.h"
#include "query/LookupWorker.h"

namespace {

// Drives a LookupWorker through whole lookups and checks both ends: the reports it emits, gathered
// by SignalLog, and the requests that reached the fake servers. A test puts its settings, server
// list or DNS bootstrap in place, scripts the replies, calls whoisQuery once and waits for the
// Finished report before it compares anything. Those files and settings outlive a single test, so
// init resets the settings shared by all and the stored bootstrap is removed again. The WHOIS and
// RDAP fakes answer on different loopback addresses, so the host in front of a logged answer tells
// which protocol gave it.
const QHostAddress whoisAddress(QStringLiteral("127.0.0.2"));

// Sorts the worker's reports by kind and keeps the order of arrival within each kind, so a test
// can compare whole lists. Kinds not handled here are dropped; a test that needs one connects a
// lambda of its own beside the log.
class SignalLog : public QObject
{
public:
    explicit SignalLog(LookupWorker *worker)
    {
        // The log is the context object, so the connection ends with it. Tests declare the log
        // after the worker, so it is destroyed first and the lambda never writes into lists that
        // are gone.
        connect(worker, &LookupWorker::reported, this, [this](const WorkerReport &report) {
            using Kind = WorkerReport::Kind;
            if (report.kind == Kind::LogLine)
                messages << report.text;
            else if (report.kind == Kind::Answer)
                answers << report.server + QLatin1Char(' ')
                        + QString(report.text).replace(QLatin1Char('\n'), QLatin1Char('|'));
            else if (report.kind == Kind::Raw)
                raws << report.text;
            else if (report.kind == Kind::Finished)
                ++finished;
        });
    }
    // Runs the event loop in 5 ms steps until Finished has come or 30 s are over. It tests the
    // count and not a new signal, so a lookup that finished before the call is seen at once.
    bool wait()
    {
        QElapsedTimer clock;
        clock.start();
        while (finished < 1 && clock.elapsed() < 30000)
            QTest::qWait(5);
        return finished >= 1;
    }
    // A case-sensitive search for part of a line. A negated check proves something only after
    // wait() returned true, since until then the line might still come.
    bool logged(const QString &part) const
    {
        for (const QString &m : messages)
            if (m.contains(part))
                return true;
        return false;
    }
    QStringList messages, answers, raws;
    // Counts from the log's creation and is never reset, so one log serves one lookup: after a
    // second whoisQuery wait() would return at once on the first one's count.
    int finished = 0;
};

// Dated after any shipped list, which would otherwise take the place of the
// stored one.
bool writeList(const QByteArray &servers)
{
    // Opening a file for writing creates the file but not its folders, which a fresh test profile
    // may lack.
    QDir().mkpath(QFileInfo(ServerListLocation::userListPath()).absolutePath());
    QFile file(ServerListLocation::userListPath());
    // The list of the test before is cut away completely, so a shorter list leaves no tail of it
    // behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Callers give only the server elements. The one not-found mask applies to every test, and the
    // WHOIS replies meant as "nothing found" are worded to hit it. The file is closed when the
    // function returns, so a worker made afterwards reads it whole.
    file.write("<orvalisconfig datetime=\"2099-12-31 23:59\"><exactservers>" + servers
               + "</exactservers><notfoundmasks>\n|No match|\n</notfoundmasks></orvalisconfig>");
    return true;
}

// Makes the list entry that leads to a running fake. Host and port are read from the fake, so it
// must exist before the list is written; lists goes in as raw XML, for example a whole domains
// element.
QByteArray whoisServer(const FakeWhoisServer &whois, const QByteArray &lists)
{
    return "<server exactname=\"" + whois.host().toUtf8() + "\" type=\"whois\" port=\""
        + QByteArray::number(whois.port()) + "\">" + lists + "</server>";
}

// A minimal domain object. Callers give the name in capitals, so an answer such as "Domain Name:
// X.ZZ" shows that the text came from the JSON and not from the lower-case query.
QByteArray domainJson(const QByteArray &name)
{
    return "{\"objectClassName\":\"domain\",\"ldhName\":\"" + name + "\",\"rdapConformance\":[\"rdap_level_0\"]}";
}

// A WHOIS fake that the server list names for these top-level domains, and
// an RDAP fake that the user's refreshed DNS bootstrap names for them, as
// IANA's names a registry's service; the bootstrap goes again at the end.
class RdapEra
{
public:
    // Both fakes are constructed before the body runs, so their addresses can go into the files.
    // For dev and de the bootstrap gets one service entry holding both names and the RDAP fake's
    // URL, and the list's domains element gets one line for each, |\.dev| and |\.de|.
    explicit RdapEra(const QByteArrayList &tlds) : whois(whoisAddress)
    {
        const QByteArray file = "{\"version\":\"1.0\",\"services\":[[[\"" + tlds.join("\",\"") + "\"],[\""
            + rdap.url("/rdap/").toString().toUtf8() + "\"]]]}";
        QByteArray domains;
        for (const QByteArray &tld : tlds)
            domains += "|\\." + tld + "|\n";
        // If the bootstrap cannot be stored the list is not written either. A constructor returns
        // nothing, so the outcome is kept for ready().
        m_ready = RdapBootstrap::store(RdapBootstrap::Dns, file)
            && writeList(whoisServer(whois, "<domains>\n" + domains + "</domains>"));
    }
    // Runs also when a failed check leaves the test early. A bootstrap left behind would steer
    // later lookups to a fake that no longer listens.
    ~RdapEra()
    {
        QFile::remove(QDir(RdapBootstrap::userFolder()).filePath(RdapBootstrap::fileName(RdapBootstrap::Dns)));
    }
    // A copy would remove the bootstrap file at its own end, while the first object still relies
    // on it.
    RdapEra(const RdapEra &) = delete;
    RdapEra &operator=(const RdapEra &) = delete;

    // To be checked by the test itself: QVERIFY returns only from the function it stands in, so
    // inside the constructor it could not end the test.
    bool ready() const { return m_ready; }

    FakeWhoisServer whois;
    FakeRdapServer rdap;

private:
    // Kept for the whole life of the era, as the tests with a bare FakeRdapServer keep one beside
    // it until the lookup is over. Declared after rdap, it is destroyed before it.
    FakeRdapServer::Trust m_trust;
    bool m_ready = false;
};

} // namespace

// Qt Test calls the private slots by name; a slot ending in _data fills the table for its
// namesake, which then runs once for each row. init runs before each row, so a protocol set in one
// row does not reach the next.
class TestRdapSmart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, the tests that use only WHOIS included.
        // The RDAP and gateway fakes are reached over https and cannot work without TLS.
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
    }
    void init()
    {
        // The starting point of every row: a short time-out, RDAP as a fallback and the automatic
        // order. Tests that need another order overwrite these values before they create the
        // worker.
        AppSettings::setValue(AppSettings::Timeout, 3000);
        AppSettings::setValue(AppSettings::RdapFallback, 1);
        AppSettings::setValue(AppSettings::LookupProtocol, QStringLiteral("auto"));
    }

    // A server of type rdap in the list is asked over RDAP; the answer is
    // shown as text and the JSON passed on raw.
    void rdapServerOfTheList()
    {
        FakeRdapServer rdap;
        FakeRdapServer::Trust trust;
        rdap.setReply("/rdap/domain/example.test", FakeRdapReply::json(domainJson("EXAMPLE.TEST")));
        // The path element gives the base path, to which domain/example.test is added. Because
        // this entry covers .test the name is looked up there, whereas specialUseNotSent has no
        // entry that matches and asks nobody.
        QVERIFY(writeList("<server exactname=\"127.0.0.1\" type=\"rdap\" port=\"" + QByteArray::number(rdap.port())
                          + "\"><path>/rdap/</path><domains>\n|\\.test|\n</domains></server>"));
        LookupWorker worker;
        SignalLog log(&worker);
        // An empty server and port 0 leave the choice of server to the worker;
        // namedServerGetsTheNameAsTyped passes a real host and port instead.
        worker.whoisQuery(QString(), 0, QStringLiteral("example.test"));
        QVERIFY(log.wait());
        QVERIFY(log.logged(QStringLiteral("Starting RDAP request: host=127.0.0.1, port=%1, query=/rdap/domain/example.test")
                               .arg(rdap.port())));
        QCOMPARE(log.answers, QStringList{"127.0.0.1 Domain Name: EXAMPLE.TEST"});
        // The raw text must equal the body exactly as the fake sent it, not a reformatted copy.
        QCOMPARE(log.raws, QStringList{QString::fromUtf8(domainJson("EXAMPLE.TEST"))});
        QVERIFY(!log.logged("Ambiguous query"));
    }

    // The order: the list's WHOIS server, then RDAP, then the fallback server.
    void rdapAfterTheListsNotFound_data()
    {
        QTest::addColumn<bool>("fallbackOn");
        QTest::addColumn<bool>("rdapAnswers");
        QTest::newRow("RDAP answers") << true << true;
        QTest::newRow("RDAP finds nothing: fallback server") << true << false;
        QTest::newRow("RDAP off: as before") << false << false;
    }
    void rdapAfterTheListsNotFound()
    {
        QFETCH(bool, fallbackOn);
        QFETCH(bool, rdapAnswers);
        AppSettings::setValue(AppSettings::RdapFallback, fallbackOn ? 1 : 0);
        FakeWhoisServer whois(whoisAddress);
        whois.setDefaultReply(FakeWhoisReply::answer("No match for this name\r\n"));
        FakeWhoisServer fallback(QHostAddress(QStringLiteral("127.0.0.3")));
        fallback.setDefaultReply(FakeWhoisReply::answer("refer: nowhere\r\n"));
        FakeRdapServer rdap;
        FakeRdapServer::Trust trust;
        // Without this reply the redirect below is still followed but its target has nothing,
        // which is the row where the fallback server gets its turn.
        if (rdapAnswers)
            rdap.setReply("/rdap/domain/x.zz", FakeRdapReply::json(domainJson("X.ZZ")));
        rdap.setReply("/redirect/domain/x.zz", FakeRdapReply::redirect(302, "/rdap/domain/x.zz"));
        AppSettings::setValue(AppSettings::RdapRedirector, rdap.url("/redirect").toString());
        // The first entry matches .zz and is asked first. The superserver entry has no domains of
        // its own and is reached only as the last resort.
        QVERIFY(writeList(whoisServer(whois, "<domains>\n|\\.zz|\n</domains>")
                          + "<server exactname=\"127.0.0.3\" type=\"whois\" superserver=\"true\" port=\""
                          + QByteArray::number(fallback.port()) + "\"/>"));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("x.zz"));
        QVERIFY(log.wait());
        QCOMPARE(whois.connectionCount(), 1);
        // With the setting off not even the redirect service may be contacted. The fallback server
        // is then asked in the two rows where RDAP gave no answer, so its count is 0, 1 and 1 from
        // the first row to the last.
        QCOMPARE(rdap.paths().isEmpty(), !fallbackOn);
        QCOMPARE(fallback.connectionCount(), rdapAnswers ? 0 : 1);
        if (rdapAnswers) {
            QCOMPARE(log.answers, QStringList{"127.0.0.1 Domain Name: X.ZZ"});
            QVERIFY(log.logged("asking the redirect service"));
            QVERIFY(log.logged("RDAP redirect to"));
        } else {
            // One answer only: the "No match" of the list's own server was received but is not
            // passed on as an answer.
            QCOMPARE(log.answers, QStringList{"127.0.0.3 refer: nowhere\r|"});
        }
    }

    // No server of the list answers for the name and there is no fallback:
    // RDAP is asked instead of ending ambiguous.
    void rdapWhenTheListNamesNoServer()
    {
        FakeRdapServer rdap;
        FakeRdapServer::Trust trust;
        // Here the redirect service replies with the JSON itself instead of sending the lookup on,
        // and that must be accepted as an answer too.
        rdap.setReply("/redirect/domain/nolist.zz", FakeRdapReply::json(domainJson("NOLIST.ZZ")));
        AppSettings::setValue(AppSettings::RdapRedirector, rdap.url("/redirect").toString());
        // The single entry covers .example and is no superserver, so for a .zz name the list
        // offers neither a match nor a last resort.
        QVERIFY(writeList("<server exactname=\"unused.example\" type=\"whois\"><domains>\n|\\.example|\n</domains></server>"));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("nolist.zz"));
        QVERIFY(log.wait());
        QCOMPARE(log.answers, QStringList{"127.0.0.1 Domain Name: NOLIST.ZZ"});
        QVERIFY(!log.logged("Ambiguous query"));
    }

    // Nothing of a special-use name goes to the redirect service.
    void specialUseNotSent()
    {
        FakeRdapServer rdap;
        FakeRdapServer::Trust trust;
        AppSettings::setValue(AppSettings::RdapRedirector, rdap.url("/redirect").toString());
        // The entry has no masks, so nothing in the list matches host.test. RDAP fallback is on
        // and a redirector is set, which leaves the special-use rule as the only thing that holds
        // the request back.
        QVERIFY(writeList("<server exactname=\"unused.example\" type=\"whois\"/>"));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("host.test"));
        QVERIFY(log.wait());
        // Checked at the fake as well as in the log: the log line alone would not prove that no
        // request went out.
        QVERIFY(rdap.paths().isEmpty());
        QVERIFY(log.logged("RDAP not asked: no registry holds host.test"));
        QVERIFY(log.logged("Ambiguous query"));
    }

    // IPv6 addresses, typed bare or in a web address, go to the server of the
    // longest matching ip6Blocks entry in their canonical form.
    void ipv6Query_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent");
        // The first name is put in lower case and its zero groups are folded into one "::". The
        // second loses its /48, and the third loses scheme, brackets, port and path, so each row
        // reaches the server as a bare address.
        QTest::newRow("compressed") << "2001:DB8:0:0::1" << QByteArray("2001:db8::1");
        QTest::newRow("with prefix") << "2001:db8:1::/48" << QByteArray("2001:db8:1::");
        QTest::newRow("web address") << "https://[2001:db8::80]:8080/x" << QByteArray("2001:db8::80");
    }
    void ipv6Query()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        FakeWhoisServer whois(whoisAddress);
        whois.setDefaultReply(FakeWhoisReply::answer("inet6num: 2001:db8::/32\r\n"));
        // A /32 compares the first two groups, 2001 and db8, which all three addresses share, so
        // one entry serves every row.
        QVERIFY(writeList(whoisServer(whois, "<ip6blocks>\n|2001:db8::/32|\n</ip6blocks>")));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, typed);
        QVERIFY(log.wait());
        // Comparing the whole list also proves that the address was sent once, with no second
        // attempt in another spelling.
        QCOMPARE(whois.received(), QList<QByteArray>{sent + "\r\n"});
        QCOMPARE(log.answers.size(), 1);
    }

    // auto: a generic TLD whose registry the bootstrap names is asked over
    // RDAP first, and WHOIS is not asked when RDAP answers or says 404; a
    // country-code TLD is asked over WHOIS first.
    void protocolOrderAuto_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("rdapKnowsIt");
        QTest::addColumn<int>("whoisConnections");
        QTest::addColumn<QString>("shown");
        QTest::newRow("gTLD, RDAP answers") << "name.dev" << true << 0 << "127.0.0.1 Domain Name: NAME.DEV";
        // An empty text stands for no answer at all. The 404 ends the lookup as a valid "no such
        // name", so WHOIS stays at 0 connections and only the log tells the outcome.
        QTest::newRow("gTLD, RDAP 404: no match") << "name.dev" << false << 0 << "";
        QTest::newRow("ccTLD: WHOIS first") << "name.de" << true << 1 << "127.0.0.2 domain: name.de\r|";
    }
    void protocolOrderAuto()
    {
        QFETCH(QString, query);
        QFETCH(bool, rdapKnowsIt);
        QFETCH(int, whoisConnections);
        QFETCH(QString, shown);
        // Both zones are in the bootstrap and in the list, so the kind of top-level domain is the
        // only thing that can decide the order.
        RdapEra era({"dev", "de"});
        QVERIFY(era.ready());
        era.whois.setDefaultReply(FakeWhoisReply::answer("domain: " + query.toUtf8() + "\r\n"));
        // In the name.de row this path is not the name queried; there the flag only keeps the
        // final check for "No records found" out.
        if (rdapKnowsIt)
            era.rdap.setReply("/rdap/domain/name.dev", FakeRdapReply::json(domainJson("NAME.DEV")));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, query);
        QVERIFY(log.wait());
        QCOMPARE(era.whois.connectionCount(), whoisConnections);
        QCOMPARE(log.answers, shown.isEmpty() ? QStringList() : QStringList{shown});
        // The expected count also tells the rows apart: 1 belongs to the row that begins with
        // WHOIS, 0 to the two that begin with RDAP.
        QVERIFY(log.logged(whoisConnections ? "WHOIS first: .de is a country-code top-level domain"
                                             : "RDAP first: .dev is a generic top-level domain"));
        if (!rdapKnowsIt)
            QVERIFY(log.logged("No records found"));
    }

    // A zone whose registry runs no WHOIS: the list names only its RDAP
    // service's host, and RDAP is all that is asked, whatever the order
    // chosen; the bootstrap gives the base path where it names the zone.
    void registryWithoutWhois_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<bool>("bootstrapNamesIt");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("reason");
        // Where the bootstrap names the zone its base /rdap/ gives /rdap/domain/name.nowhois. In
        // the last row only the list's host is known, and without a path element the request
        // starts at the root: /domain/name.nowhois.
        QTest::newRow("auto") << "auto" << true << QByteArray("/rdap/domain/name.nowhois")
                              << "RDAP only: the registry of .nowhois runs no WHOIS service";
        QTest::newRow("whois chosen") << "whois" << true << QByteArray("/rdap/domain/name.nowhois")
                                      << "RDAP only, although WHOIS was chosen";
        QTest::newRow("rdap chosen") << "rdap" << true << QByteArray("/rdap/domain/name.nowhois")
                                     << "RDAP only, as chosen";
        QTest::newRow("bootstrap names none") << "auto" << false << QByteArray("/domain/name.nowhois")
                                              << "RDAP only: the registry of .nowhois runs no WHOIS service";
    }
    void registryWithoutWhois()
    {
        QFETCH(QString, protocol);
        QFETCH(bool, bootstrapNamesIt);
        QFETCH(QByteArray, path);
        QFETCH(QString, reason);
        AppSettings::setValue(AppSettings::LookupProtocol, protocol);
        FakeRdapServer rdap;
        FakeRdapServer::Trust trust;
        FakeWhoisServer whois(whoisAddress);
        whois.setDefaultReply(FakeWhoisReply::answer("domain: name.nowhois\r\n"));
        rdap.setReply(path, FakeRdapReply::json(domainJson("NAME.NOWHOIS")));
        // The last row stores a well-formed bootstrap too, but for another zone, so it tests a
        // missing entry and not a missing file.
        const QByteArray bootstrap = "{\"version\":\"1.0\",\"services\":[[[\""
            + QByteArray(bootstrapNamesIt ? "nowhois" : "other") + "\"],[\"" + rdap.url("/rdap/").toString().toUtf8()
            + "\"]]]}";
        QVERIFY(RdapBootstrap::store(RdapBootstrap::Dns, bootstrap));
        // The WHOIS fake answers everything else, as the fallback server.
        QVERIFY(writeList("<server exactname=\"127.0.0.1\" type=\"rdap\" port=\"" + QByteArray::number(rdap.port())
                          + "\"><domains>\n|\\.nowhois|\n</domains></server>"
                          + "<server exactname=\"" + whois.host().toUtf8() + "\" type=\"whois\" superserver=\"true\" port=\""
                          + QByteArray::number(whois.port()) + "\"><domains>\n|default|\n</domains></server>"));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("name.nowhois"));
        QVERIFY(log.wait());
        // Removed before the comparisons, since a failed one returns from the test at once and
        // would leave the file for the tests after it.
        QFile::remove(QDir(RdapBootstrap::userFolder()).filePath(RdapBootstrap::fileName(RdapBootstrap::Dns)));
        // The WHOIS fake is both the default entry and the superserver, so any step towards WHOIS
        // would have ended there, also in the row where WHOIS was chosen.
        QCOMPARE(whois.connectionCount(), 0);
        QCOMPARE(rdap.paths(), QList<QByteArray>{path});
        QCOMPARE(log.answers, QStringList{"127.0.0.1 Domain Name: NAME.NOWHOIS"});
        QVERIFY2(log.logged(reason), qPrintable(reason));
    }

    // A service that answers 429 with Retry-After is asked again after the
    // wait, which the window's status bar is told of, and its answer shown.
    void rateLimitedThenAnswered()
    {
        RdapEra era({"dev"});
        QVERIFY(era.ready());
        FakeRdapReply busy;
        busy.status = 429;
        busy.retryAfter = "1";
        // The replies are used up in order: the first request gets the 429, the repeated one the
        // JSON.
        era.rdap.setReplies("/rdap/domain/busy.dev", {busy, FakeRdapReply::json(domainJson("BUSY.DEV"))});
        LookupWorker worker;
        SignalLog log(&worker);
        QList<QPair<QString, int>> waits;
        // SignalLog drops this kind of report, so a second connection gathers the server and the
        // number of seconds to wait.
        connect(&worker, &LookupWorker::reported, this, [&waits](const WorkerReport &report) {
            if (report.kind == WorkerReport::Kind::ServerAskedToWait)
                waits.append({report.server, report.number});
        });
        worker.whoisQuery(QString(), 0, QStringLiteral("busy.dev"));
        QVERIFY(log.wait());
        QCOMPARE(era.rdap.paths().size(), 2);
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its arguments.
        QCOMPARE(waits, (QList<QPair<QString, int>>{{QStringLiteral("127.0.0.1"), 1}}));
        QCOMPARE(log.answers, QStringList{"127.0.0.1 Domain Name: BUSY.DEV"});
        QVERIFY(log.logged("answered HTTP 429 and asks to come back in 1 s"));
        QCOMPARE(era.whois.connectionCount(), 0);
    }

    // RDAP first that has nothing (a server error) turns to WHOIS.
    void rdapFirstFallsBackToWhois()
    {
        RdapEra era({"dev"});
        QVERIFY(era.ready());
        era.whois.setDefaultReply(FakeWhoisReply::answer("Domain Name: broken.dev\r\n"));
        // Unlike the 404 in protocolOrderAuto, a 500 says nothing about the name, so the lookup
        // may not end here and goes on to WHOIS.
        FakeRdapReply error;
        error.status = 500;
        error.body = "Internal error";
        error.contentType = "text/plain";
        era.rdap.setReply("/rdap/domain/broken.dev", error);
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("broken.dev"));
        QVERIFY(log.wait());
        // A single path: the server error is not retried, in contrast to the 429 with its waiting
        // time.
        QCOMPARE(era.rdap.paths(), QList<QByteArray>{"/rdap/domain/broken.dev"});
        QCOMPARE(era.whois.connectionCount(), 1);
        QCOMPARE(log.answers, QStringList{"127.0.0.2 Domain Name: broken.dev\r|"});
        QVERIFY(log.logged("RDAP had nothing for this query; asking WHOIS"));
    }

    // RDAP first that cannot reach its host, for a zone the list names no
    // WHOIS server for: the lookup failed, and the log says RDAP failed, and
    // why, as an error; no "ambiguous query", no name said to be free.
    void rdapFirstThatCannotConnect()
    {
        // Written by hand and not through RdapEra, whose bootstrap leads to a fake that does
        // listen.
        const QByteArray file = "{\"version\":\"1.0\",\"services\":[[[\"dev\"],[\"https://127.0.0.1:"
            + QByteArray::number(closedPort()) + "/rdap/\"]]]}";
        QVERIFY(RdapBootstrap::store(RdapBootstrap::Dns, file));
        // The guard runs on each way out of the test, a failed check included.
        const auto forget = qScopeGuard([] {
            QFile::remove(QDir(RdapBootstrap::userFolder()).filePath(RdapBootstrap::fileName(RdapBootstrap::Dns)));
        });
        FakeWhoisServer whois(whoisAddress);
        QVERIFY(writeList(whoisServer(whois, "<domains>\n|\\.other|\n</domains>")));
        LookupWorker worker;
        SignalLog log(&worker);
        // Stays empty if no LookupEnded report comes, which must be ruled out before the result is
        // read through the arrow operator.
        std::optional<LookupResult> result;
        connect(&worker, &LookupWorker::reported, this, [&result](const WorkerReport &report) {
            if (report.kind == WorkerReport::Kind::LookupEnded)
                result = report.result;
        });
        worker.whoisQuery(QString(), 0, QStringLiteral("gone.dev"));
        QVERIFY(log.wait());
        QVERIFY(result.has_value());
        QCOMPARE(result->status, LookupStatus::Failed);
        // value(0) gives an empty entry for an empty list, so a missing failure shows up as a
        // failed comparison and not as an access out of range.
        QCOMPARE(result->failures.value(0).server, QStringLiteral("127.0.0.1"));
        QVERIFY(log.logged("RDAP failed: "));
        QVERIFY(!log.logged("had nothing"));
        QVERIFY(!log.logged("Ambiguous query"));
        QCOMPARE(LogEventText::tone(LogEvent::Kind::ProtocolFailed), LogEventText::Tone::Error);
        QCOMPARE(whois.connectionCount(), 0);
    }

    // A refusal is no answer: not shown, and RDAP is asked, also when WHOIS
    // comes first by choice.
    void refusalTurnsToRdap_data()
    {
        QTest::addColumn<QByteArray>("refusal");
        // Neither text holds "No match", so the not-found mask cannot explain the turn to RDAP. In
        // the second row the refusal stands below a comment line and must still be recognised.
        QTest::newRow("TLD is not supported") << QByteArray("TLD is not supported.\r\n");
        QTest::newRow("discontinued") << QByteArray("% Registry\r\nThis service has been discontinued.\r\n");
    }
    void refusalTurnsToRdap()
    {
        QFETCH(QByteArray, refusal);
        AppSettings::setValue(AppSettings::LookupProtocol, QStringLiteral("whois"));
        RdapEra era({"info"});
        QVERIFY(era.ready());
        era.whois.setDefaultReply(FakeWhoisReply::answer(refusal));
        era.rdap.setReply("/rdap/domain/name.info", FakeRdapReply::json(domainJson("NAME.INFO")));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("name.info"));
        QVERIFY(log.wait());
        // One connection and one answer together show that WHOIS was asked and its reply withheld.
        QCOMPARE(era.whois.connectionCount(), 1);
        QCOMPARE(log.answers, QStringList{"127.0.0.1 Domain Name: NAME.INFO"});
        QVERIFY(log.logged("does not serve this query"));
        QVERIFY(!log.logged("Protocol for"));
    }

    // A host name is asked as its registered domain, over both protocols,
    // and a name the registry does not hold is not trimmed to its suffix.
    void registeredDomainAsked()
    {
        AppSettings::setValue(AppSettings::LookupProtocol, QStringLiteral("whois"));
        RdapEra era({"uk"});
        QVERIFY(era.ready());
        era.whois.setReply("example.co.uk", FakeWhoisReply::answer("No match\r\n"));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("https://www.example.co.uk/page"));
        QVERIFY(log.wait());
        // The full list of queries shows that co.uk was not tried after the "No match".
        QCOMPARE(era.whois.received(), QList<QByteArray>{"example.co.uk\r\n"});
        QCOMPARE(era.rdap.paths(), QList<QByteArray>{"/rdap/domain/example.co.uk"});
        QVERIFY(log.logged("Asking for example.co.uk, the registered domain of www.example.co.uk"));
        QVERIFY(!log.logged("Trying to remove left part"));
    }

    // A server the user names gets the host name as typed.
    void namedServerGetsTheNameAsTyped()
    {
        FakeWhoisServer whois(whoisAddress);
        whois.setDefaultReply(FakeWhoisReply::answer("Domain Name: www.example.dev\r\n"));
        LookupWorker worker;
        SignalLog log(&worker);
        // No list is written, since the server is given here; www stays in the query, where
        // registeredDomainAsked drops it.
        worker.whoisQuery(whois.host(), whois.port(), QStringLiteral("www.example.dev"));
        QVERIFY(log.wait());
        QCOMPARE(whois.received(), QList<QByteArray>{"www.example.dev\r\n"});
        QVERIFY(!log.logged("registered domain"));
    }

    // rdap: WHOIS is never asked, whatever RDAP says.
    void rdapOnly()
    {
        AppSettings::setValue(AppSettings::LookupProtocol, QStringLiteral("rdap"));
        // With the fallback switched off too, the test shows that the choice of RDAP does not
        // depend on that switch. The zone is a country code, which the automatic order would take
        // to WHOIS first.
        AppSettings::setValue(AppSettings::RdapFallback, 0);
        RdapEra era({"de"});
        QVERIFY(era.ready());
        era.whois.setDefaultReply(FakeWhoisReply::answer("Domain Name: gone.de\r\n"));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("gone.de"));
        QVERIFY(log.wait());
        QCOMPARE(era.rdap.paths(), QList<QByteArray>{"/rdap/domain/gone.de"});
        QCOMPARE(era.whois.connectionCount(), 0);
        QVERIFY(log.logged("RDAP only, as chosen"));
    }

    // An HTTP GET gateway whose path is an https URL is asked over TLS.
    void httpsGateway()
    {
        FakeRdapServer web;
        FakeRdapServer::Trust trust;
        FakeRdapReply page;
        page.contentType = "text/html";
        page.body = "<html><body><pre>Domain: gw.test</pre></body></html>";
        // The fake is keyed by path and query string: the gateway's path, a question mark and the
        // name.
        web.setReply("/lookup?gw.test", page);
        // The connection goes to the host in the path element; gw.example only labels the answer,
        // as the last comparison shows.
        QVERIFY(writeList("<server exactname=\"gw.example\" type=\"httpget\" stripHtml=\"stupid\"><path>"
                          + web.url("/lookup").toString().toUtf8() + "</path><domains>\n|\\.test|\n</domains></server>"));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(QString(), 0, QStringLiteral("gw.test"));
        QVERIFY(log.wait());
        QCOMPARE(web.paths(), QList<QByteArray>{"/lookup?gw.test"});
        QCOMPARE(log.answers, QStringList{"gw.example Domain: gw.test"});
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output is included below, after the class is
// complete.
KESTOVA_TEST_MAIN(TestRdapSmart)
#include "tst_rdapsmart.moc"
