// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTcpServer>

#include <memory>

#include "FakeHttpServer.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "common/Version.h"
#include "net/UserAgent.h"
#include "update/VersionChecker.h"

// Tests the update check from the comparison of version numbers up to the HTTP exchange. init()
// gives each row a new server and stores its address as VendorUrl, which a VersionChecker built
// afterwards uses. The network tests store a reply first and then mostly go through runCheck(),
// which records both signals, so that a test can demand exactly one outcome. The static functions
// isNewer(), acceptsRedirect() and osToken() are tested as tables, without a request. Expected
// values assume that the program is version 2.0 build 317.
class TestVersionChecker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeHttpServer> server;

    // Has no slash at the end; the checker itself adds the path "/versioncheck/" that the tests
    // expect in the request.
    QString base() const { return QStringLiteral("http://%1:%2").arg(server->host()).arg(server->port()); }

    // Runs one check and waits for its outcome; the spies see every emission.
    struct Outcome
    {
        // One entry per versionChecked emission: argument 0 is the version line, argument 1 the
        // build line.
        QList<QList<QVariant>> checked;
        int errors = 0;
    };
    Outcome runCheck(VersionChecker &checker)
    {
        // Both spies must be connected before checkVersion(), or an outcome reported at once would
        // be missed.
        QSignalSpy checked(&checker, &VersionChecker::versionChecked);
        QSignalSpy failed(&checker, &VersionChecker::versionCheckFailed);
        checker.checkVersion();
        // Either signal ends the wait. After 15 seconds without one an empty Outcome goes back,
        // with no answer and no error, which fails every caller, since each expects one or the
        // other.
        const bool reported = QTest::qWaitFor([&] { return checked.count() + failed.count() > 0; }, 15000);
        if (!reported)
            return {};
        // Give a second, wrong emission the chance to show itself.
        QTest::qWait(50);
        // The emissions are copied out because the spies end with this function.
        Outcome out;
        for (const auto &args : checked)
            out.checked.append(args);
        out.errors = int(failed.count());
        return out;
    }

private slots:
    void init()
    {
        server = std::make_unique<FakeHttpServer>();
        AppSettings::setValue(AppSettings::VendorUrl, base());
    }
    void cleanup() { server.reset(); }

    void comparesWithTheProgramsVersion_data()
    {
        QTest::addColumn<QString>("verstr");
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("newer");
        // Many rows keep the line end as a server sends it, so isNewer() has to cope with it. Here
        // 2.1 is above 2.0, and the equal build does not matter.
        QTest::newRow("minor above") << "2.1\n" << "317\n" << true;
        // With equal versions the build decides: 318 is above 317.
        QTest::newRow("same version, build above") << "2.0\n" << "318\n" << true;
        QTest::newRow("same version and build") << "2.0\n" << "317\n" << false;
        // A missing build is taken as 0, which is below 317, so 2.0 alone is not an update.
        QTest::newRow("empty build counts as 0") << "2.0\n" << "" << false;
        // The build is compared only between equal versions: major 1 is below 2, and build 999
        // cannot make up for it.
        QTest::newRow("major below decides") << "1.9\n" << "999\n" << false;
        QTest::newRow("major above") << "3.0" << "" << true;
        QTest::newRow("major above, build below") << "3.0\n" << "1\n" << true;
        // The character between the two numbers is free: "2-1" reads as 2.1.
        QTest::newRow("any separator") << "2-1" << "0" << true;
        // Text after the second number spoils the whole version, though 2.1 by itself would be
        // newer.
        QTest::newRow("trailing text") << "2.1 beta" << "" << false;
        QTest::newRow("three numbers") << "2.0.1" << "" << false;
        QTest::newRow("not a version") << "<html>" << "999" << false;
        // A build that is neither empty nor a number makes the answer "not newer".
        QTest::newRow("build not a number") << "2.0" << "abc" << false;
        QTest::newRow("build with spaces") << "2.0" << "  318 \r\n" << true;
        // Twenty nines fit no 64-bit integer; the number must be rejected, not wrapped or taken as
        // a huge major version.
        QTest::newRow("overlong major") << "99999999999999999999.0" << "" << false;
    }
    void comparesWithTheProgramsVersion()
    {
        QFETCH(QString, verstr);
        QFETCH(QString, build);
        QFETCH(bool, newer);
        QCOMPARE(VersionChecker::isNewer(verstr, build), newer);
    }

    void userAgentForms()
    {
        const QString full = UserAgent::text(false);
        const QString compact = UserAgent::text(true);
        // The expected tokens are built from this machine's own QSysInfo values, so the test
        // passes on any system. On Debian 12 the full text would be "Kesvo/2.0 Debian/12 Build:
        // 317" and the compact one "Kesvo2.0.317 Debian12".
        const QString fullToken = UserAgent::osToken(QSysInfo::productType(), QSysInfo::productVersion(), false);
        const QString compactToken = UserAgent::osToken(QSysInfo::productType(), QSysInfo::productVersion(), true);
        QCOMPARE(full, QStringLiteral("Kesvo/2.0 ") + fullToken + QStringLiteral(" Build: 317"));
        QCOMPARE(compact, QStringLiteral("Kesvo2.0.317 ") + compactToken);
        QVERIFY(!fullToken.isEmpty());
        // Spaces separate the parts of the User-Agent text, so the token must not bring in one of
        // its own.
        QVERIFY(!fullToken.contains(QLatin1Char(' ')));
    }

    void osTokens_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("compact");
        QTest::newRow("debian") << "debian" << "12" << "Debian/12" << "Debian12";
        QTest::newRow("ubuntu") << "ubuntu" << "22.04" << "Ubuntu/22.04" << "Ubuntu22.04";
        // QSysInfo answers "unknown" when it cannot tell. The type then falls back to Linux and
        // the version to Unknown, the same as for empty strings in the next row.
        QTest::newRow("unknown system") << "unknown" << "unknown" << "Linux/Unknown" << "LinuxUnknown";
        QTest::newRow("nothing known") << "" << "" << "Linux/Unknown" << "LinuxUnknown";
        // Line breaks, colon and spaces are dropped and the first letter is raised: "evil\r\nX: y"
        // becomes "EvilXy" and "1 2" becomes "12". A line break left in would start a new header
        // in the request.
        QTest::newRow("header breakers removed") << "evil\r\nX: y" << "1 2" << "EvilXy/12" << "EvilXy12";
    }
    void osTokens()
    {
        QFETCH(QString, type);
        QFETCH(QString, version);
        QFETCH(QString, full);
        QFETCH(QString, compact);
        QCOMPARE(UserAgent::osToken(type, version, false), full);
        QCOMPARE(UserAgent::osToken(type, version, true), compact);
    }

    void reportsTheAnsweredLines_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::newRow("both lines") << QByteArray("2.1\n317\n") << "2.1\n" << "317\n";
        // A missing second line is reported as an empty build, not as a failure.
        QTest::newRow("single line has empty build") << QByteArray("2.0") << "2.0" << QString();
        // The first line is cut at maxLineBytes and the rest of it skipped. The build must still
        // be "318\n" from the next line, not the leftover sevens.
        QTest::newRow("overlong line is cut")
            << QByteArray(5000, '7') + "\n318\n" << QString(VersionChecker::maxLineBytes, QLatin1Char('7'))
            << "318\n";
    }
    void reportsTheAnsweredLines()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, version);
        QFETCH(QString, build);
        server->setReply("/versioncheck/", FakeHttpReply::ok(body));
        VersionChecker checker(nullptr);
        const Outcome out = runCheck(checker);
        QCOMPARE(out.errors, 0);
        QCOMPARE(out.checked.size(), 1);
        QCOMPARE(out.checked.at(0).at(0).toString(), version);
        QCOMPARE(out.checked.at(0).at(1).toString(), build);

        const QList<FakeHttpRequest> requests = server->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).method, QByteArray("GET"));
        QCOMPARE(requests.at(0).target, QByteArray("/versioncheck/"));
        // The request carries the full form of the User-Agent, not the compact one.
        QCOMPARE(QString::fromLatin1(requests.at(0).header("User-Agent")), UserAgent::text(false));
        QCOMPARE(requests.at(0).header("Connection"), QByteArray("Keep-Alive"));
        QCOMPARE(requests.at(0).header("Host"),
                 QStringLiteral("%1:%2").arg(server->host()).arg(server->port()).toLatin1());
    }

    void redirectIsFollowed()
    {
        FakeHttpReply moved = FakeHttpReply::withStatus(302, "Found", "");
        // This Location has neither scheme nor host, so it must be resolved against the address
        // just asked to reach the same server again.
        moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere/check")));
        server->setReply("/versioncheck/", moved);
        server->setReply("/elsewhere/check", FakeHttpReply::ok("2.0\n318\n"));
        VersionChecker checker(nullptr);
        const Outcome out = runCheck(checker);
        QCOMPARE(out.errors, 0);
        QCOMPARE(out.checked.size(), 1);
        QCOMPARE(out.checked.at(0).at(1).toString(), QStringLiteral("318\n"));
        const QList<FakeHttpRequest> requests = server->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).target, QByteArray("/elsewhere/check"));
        // After a followed redirect checkUrl() gives the new address, no longer the one built from
        // the setting.
        QCOMPARE(checker.checkUrl().path(), QStringLiteral("/elsewhere/check"));
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("expectedRequests");
        QTest::newRow("404") << 404 << QByteArray("2.1\n317\n") << false << 1;
        QTest::newRow("500") << 500 << QByteArray("2.1\n") << false << 1;
        // An empty body is a failure even with status 200, as there is no version line to report.
        QTest::newRow("empty body") << 200 << QByteArray() << false << 1;
        QTest::newRow("no answer") << 200 << QByteArray("2.1\n") << true << 1;
        // The first request is not a redirect, hence the extra one: with a limit of 5, say, the
        // server would see 6 requests before the checker gives up.
        QTest::newRow("redirect loop") << 302 << QByteArray() << false << VersionChecker::maxRedirects + 1;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        QFETCH(int, expectedRequests);
        FakeHttpReply reply = FakeHttpReply::withStatus(status, "Whatever", body);
        reply.silent = silent;
        // The Location names the path that was just asked, so each followed redirect gets the same
        // answer again.
        if (status == 302)
            reply.headers.append(qMakePair(QByteArray("Location"), QByteArray("/versioncheck/")));
        server->setReply("/versioncheck/", reply);

        VersionChecker checker(nullptr);
        // Ends the row without an answer after 300 ms, long before runCheck() stops waiting at 15
        // seconds and returns no error at all.
        checker.setTimeoutInterval(300);
        const Outcome out = runCheck(checker);
        QCOMPARE(out.checked.size(), 0);
        QCOMPARE(out.errors, 1);
        QCOMPARE(int(server->requests().size()), expectedRequests);
    }

    void refusedConnectionIsAnError()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // The system picked a free port for listen(). It has to be read before close(), since a
        // server that no longer listens reports port 0.
        const quint16 port = closed.serverPort();
        closed.close();
        AppSettings::setValue(AppSettings::VendorUrl, QStringLiteral("http://127.0.0.1:%1").arg(port));
        VersionChecker checker(nullptr);
        const Outcome out = runCheck(checker);
        QCOMPARE(out.checked.size(), 0);
        QCOMPARE(out.errors, 1);
    }

    void redirectToOtherSchemeIsRefused()
    {
        FakeHttpReply moved = FakeHttpReply::withStatus(301, "Moved", "");
        // If this were followed, lines of a local file would be reported as the server's answer.
        // It must end as one failure instead.
        moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("file:///etc/passwd")));
        server->setReply("/versioncheck/", moved);
        VersionChecker checker(nullptr);
        const Outcome out = runCheck(checker);
        QCOMPARE(out.checked.size(), 0);
        QCOMPARE(out.errors, 1);
    }

    void builtInVendorIsAskedOverHttps()
    {
        // Without a vendor address in the settings the built-in one applies. Only the URL is
        // examined; checkVersion() is not called, so the real host is not contacted.
        AppSettings::setValue(AppSettings::VendorUrl, QString());
        VersionChecker checker(nullptr);
        QCOMPARE(checker.checkUrl().scheme(), QStringLiteral("https"));
        QCOMPARE(checker.checkUrl().host(), QUrl(AppSettings::defaultVendorUrl()).host());
        QCOMPARE(checker.checkUrl().path(), QStringLiteral("/versioncheck/"));
    }

    void redirectsStayOnTls_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("followed");
        const QString tls = QStringLiteral("https://www.vendor.test/versioncheck/");
        QTest::newRow("https to https") << tls << "https://cdn.vendor.test/v" << true;
        // A check begun over TLS must not go on in the clear, where the answer could be read or
        // changed on its way.
        QTest::newRow("https down to http") << tls << "http://cdn.vendor.test/v" << false;
        // QUrl lowers the scheme when it parses, so capitals make no difference.
        QTest::newRow("HTTPS in capitals") << tls << "HTTPS://cdn.vendor.test/v" << true;
        QTest::newRow("http to https") << "http://127.0.0.1/v" << "https://127.0.0.1/w" << true;
        // A plain http start has no TLS to lose, so it may stay on http, as with the local test
        // server.
        QTest::newRow("http to http") << "http://127.0.0.1/v" << "http://127.0.0.1/w" << true;
        QTest::newRow("to a file") << tls << "file:///etc/passwd" << false;
        // The scheme is right, but without a host there is no server to ask.
        QTest::newRow("no host") << tls << "https:///v" << false;
    }

    void redirectsStayOnTls()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, followed);
        QCOMPARE(VersionChecker::acceptsRedirect(QUrl(from), QUrl(to)), followed);
    }

    void secondCheckAfterOutcome()
    {
        server->setReply("/versioncheck/", FakeHttpReply::ok("2.0\n317\n"));
        VersionChecker checker(nullptr);
        QCOMPARE(runCheck(checker).checked.size(), 1);
        // The same checker runs again with another reply. It must report once more, and with the
        // new line "2.2", so nothing of the first answer may be left in it.
        server->setReply("/versioncheck/", FakeHttpReply::ok("2.2\n1\n"));
        const Outcome again = runCheck(checker);
        QCOMPARE(again.checked.size(), 1);
        QCOMPARE(again.checked.at(0).at(0).toString(), QStringLiteral("2.2\n"));
    }

    void destroyedMidRequestStaysQuiet()
    {
        FakeHttpReply reply = FakeHttpReply::ok("2.1\n");
        // The unanswered request is still open when the checker goes out of scope below, which is
        // the case under test.
        reply.silent = true;
        server->setReply("/versioncheck/", reply);
        // Declared outside the inner block, so that the lambdas can still count while the checker
        // is being destroyed and after.
        int emissions = 0;
        {
            VersionChecker checker(nullptr);
            connect(&checker, &VersionChecker::versionChecked, this, [&] { ++emissions; });
            connect(&checker, &VersionChecker::versionCheckFailed, this, [&] { ++emissions; });
            checker.checkVersion();
            // Waits until the request has reached the server; otherwise the checker might be
            // destroyed before it sent anything.
            QVERIFY(server->waitForRequests(1));
        }
        QTest::qWait(50);
        QCOMPARE(emissions, 0);
    }
};

KESTOVA_TEST_MAIN(TestVersionChecker)
#include "tst_versionchecker.moc"
