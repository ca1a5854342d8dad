// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

#include "FakeHttpServer.h"
#include "FakeRdapServer.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/ServerListUpdater.h"
#include "config/RdapBootstrap.h"

namespace {

// Points the updater at the fake, for the bootstrap files under
// "/bootstrap/" and the list; returns the user's bootstrap folder, emptied.
QString updatesFrom(const FakeRdapServer &fake)
{
    // The address is set without a trailing slash, yet the requests arrive below /bootstrap/, as
    // the paths checked in the tests show.
    AppSettings::setValue(AppSettings::RdapBootstrapUrl, fake.url("/bootstrap").toString());
    AppSettings::setValue(AppSettings::ServerListUrl, fake.url("/servers/").toString());
    AppSettings::setValue(AppSettings::Timeout, 5000);
    const QString folder = RdapBootstrap::userFolder();
    // Starting from an empty folder means that a file found there later was stored by the test's
    // own updater.
    QDir(folder).removeRecursively();
    return folder;
}

} // namespace

// The server-list updater refreshes the RDAP bootstrap files: each one is
// stored only when it is a bootstrap file of its registry.
class TestRdapRefresh : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refreshKeepsOnlyValidFiles()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        const QByteArray dns = "{\"version\":\"1.0\",\"services\":[[[\"test\"],[\"https://rdap.fresh.example/\"]]]}";
        fake.setReply("/bootstrap/dns.json", FakeRdapReply::json(dns));
        // This reply is not JSON at all, the one for asn.json is JSON without any service, and
        // ipv6.json has no reply set. None of the three may be stored.
        fake.setReply("/bootstrap/ipv4.json", FakeRdapReply::json("<html>maintenance</html>"));
        fake.setReply("/bootstrap/asn.json", FakeRdapReply::json("{\"services\":[]}"));
        // ipv6.json: 404.
        const QString folder = updatesFrom(fake);
        {
            ServerListUpdater updater;
            QSignalSpy finished(&updater, &ServerListUpdater::finished);
            updater.startUpdate();
            // wait() notices only signals that arrive while it runs, so this relies on the updater
            // finishing from the event loop and not inside startUpdate().
            QVERIFY(finished.wait(30000));
        }
        // The order is fixed: the four bootstrap files first, the server list last. Bad replies in
        // between do not stop the later requests.
        QCOMPARE(fake.paths(), (QList<QByteArray>{"/bootstrap/dns.json", "/bootstrap/ipv4.json",
                                                  "/bootstrap/ipv6.json", "/bootstrap/asn.json", "/servers/"}));
        QFile stored(folder + "/dns.json");
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The file is stored byte for byte as received, not written anew from the parsed form.
        QCOMPARE(stored.readAll(), dns);
        for (const char *name : {"ipv4.json", "ipv6.json", "asn.json"})
            QVERIFY2(!QFile::exists(folder + '/' + name), name);
        const RdapBootstrap loaded = RdapBootstrap::load();
        QCOMPARE(loaded.forDomain("x.test").value(0), QUrl("https://rdap.fresh.example/"));
        // The registries not refreshed still come from the shipped files.
        QCOMPARE(loaded.forAddress(QHostAddress("193.0.6.139")).value(0), QUrl("https://rdap.db.ripe.net/"));
    }

    // Later passes ask only for what changed (If-None-Match, If-Modified-Since);
    // a 304 and a bad file both leave the last good copy in use.
    void refreshIsConditional()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        FakeRdapServer fake;
        FakeRdapServer::Trust trust;
        const QByteArray dns = "{\"version\":\"1.0\",\"services\":[[[\"test\"],[\"https://rdap.fresh.example/\"]]]}";
        FakeHttpReply first = FakeHttpReply::ok(dns);
        first.headers = {{"Content-Type", "application/json"},
                         {"ETag", "\"v1\""},
                         {"Last-Modified", "Thu, 23 Jul 2026 02:00:03 GMT"}};
        FakeHttpReply unchanged = FakeHttpReply::withStatus(304, "Not Modified", QByteArray());
        FakeHttpReply broken = FakeHttpReply::ok("<html>maintenance</html>");
        // The replies are handed out in this order, one for each pass: the file with its
        // validators, a 304, and a page that is no bootstrap file. The cast selects the
        // setReplies() of the base class.
        static_cast<FakeHttpServer &>(fake).setReplies("/bootstrap/dns.json", {first, unchanged, broken});
        const QString folder = updatesFrom(fake);

        // One updater runs all three passes, and the spy goes on counting across them.
        ServerListUpdater updater;
        QSignalSpy finished(&updater, &ServerListUpdater::finished);
        QList<FakeHttpRequest> asked;
        for (int pass = 0; pass < 3; ++pass) {
            updater.startUpdate();
            QVERIFY(finished.wait(30000));
            QFile stored(folder + "/dns.json");
            QVERIFY(stored.open(QIODevice::ReadOnly));
            // Checked after every pass: the first stores the file, and neither the empty 304 nor
            // the page may replace it.
            QCOMPARE(stored.readAll(), dns);
        }
        for (const FakeHttpRequest &request : fake.requests()) {
            if (request.target == "/bootstrap/dns.json")
                asked << request;
        }
        QCOMPARE(asked.size(), 3);
        // Before the first pass there is no copy to ask about, so the request must be
        // unconditional.
        QVERIFY(!asked.at(0).hasHeader("If-None-Match"));
        // Both later requests carry the validators of the first reply. Pass 2 shows that the 304
        // in between did not clear them.
        for (int pass = 1; pass < 3; ++pass) {
            QCOMPARE(asked.at(pass).header("If-None-Match"), QByteArray("\"v1\""));
            QCOMPARE(asked.at(pass).header("If-Modified-Since"), QByteArray("Thu, 23 Jul 2026 02:00:03 GMT"));
        }
    }
};

KESTOVA_TEST_MAIN(TestRdapRefresh)
#include "tst_rdaprefresh.moc"
