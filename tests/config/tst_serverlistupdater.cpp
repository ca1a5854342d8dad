// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>

#include <memory>

#include "LoopbackTlsServer.h"
#include "LoopbackPorts.h"
#include "TestMain.h"
#include "UpdaterFixture.h"
#include "common/SignalHub.h"
#include "config/ServerListUpdater.h"
#include "config/CurrentServerList.h"
#include "config/ServerList.h"
#include "config/ServerListUpdateThread.h"
#include "net/UserAgent.h"

// Runs the server list updater against loopback HTTP and TLS servers and checks the stored file,
// the live configuration and the order of the signals. A typical case builds a fixture, sets the
// fake's reply and the settings, attaches a spy, calls startUpdate() and turns the event loop
// until finished arrives. The facades share one worker through
// ServerListUpdateThread::g_confUpdThread, so a pass started by one is heard by the others. Reply,
// settings and spy have to be in place before startUpdate(), because the pass runs on its own from
// there.
Q_DECLARE_METATYPE(FakeHttpReply)

namespace {

// A new list as a server might send it: compact, Latin-1, with one server for ".new".
const QByteArray newList = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
    "<orvalisconfig datetime=\"2030-01-02 03:04\"><exactservers>"
    "<server exactname=\"whois.new.example\" type=\"whois\"><domains>|\\.new|</domains></server>"
    "</exactservers><notfoundmasks>|Aucun r\xe9sultat|</notfoundmasks></orvalisconfig>");

// The same list as the updater must store it.
const QByteArray newListStored = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<orvalisconfig datetime=\"2030-01-02 03:04\">\n"
    "  <exactservers>\n"
    "    <server exactname=\"whois.new.example\" type=\"whois\">\n"
    "      <domains>|\\.new|</domains>\n"
    "    </server>\n"
    "  </exactservers>\n"
    "  <notfoundmasks>|Aucun r\xc3\xa9sultat|</notfoundmasks>\n"
    "</orvalisconfig>\n");

// The DOM writes attributes in no fixed order; the test document has two on one element.
QByteArray stored(const UpdaterFixture &fx)
{
    // An exact text match: bytes already in the expected order are left alone, and only this one
    // element is evened out.
    QByteArray bytes = fx.storedBytes();
    bytes.replace("type=\"whois\" exactname=\"whois.new.example\"", "exactname=\"whois.new.example\" type=\"whois\"");
    return bytes;
}

// Counts the two announcements of a pass in the order they arrive.
struct Announcements
{
    // Both signals go into one list because two separate spies could not show which came first.
    // The lambdas capture this, so the object has to stay where it was built; the hub is their
    // context, and its end drops both connections.
    explicit Announcements(ServerListUpdater &updater)
    {
        QObject::connect(&hub, &SignalHub::serversListChanged, &hub,
                         [this] { order.append(QStringLiteral("serversListChanged")); });
        QObject::connect(&updater, &ServerListUpdater::finished, &hub,
                         [this] { order.append(QStringLiteral("finished")); });
    }
    int count(const char *name) const { return int(order.count(QLatin1String(name))); }

    SignalHub hub;
    QStringList order;
};

} // namespace

// QtTest runs the private slots as test functions. A slot with the suffix _data fills the table
// for its namesake, which then runs once per row.
class TestServerListUpdater : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validListReplacesFileAndReloadsLiveConfig()
    {
        UpdaterFixture fx;
        fx.server.setReply("/servers/", FakeHttpReply::ok(newList));
        // Holding this pointer keeps the old snapshot alive through the update. The check that it
        // knows the old server gives meaning to that server's absence later on.
        const std::shared_ptr<const ServerList> before = CurrentServerList::get();
        QVERIFY(before->serverForName(QStringLiteral("whois.old.example")));
        std::shared_ptr<const ServerList> announced;
        SignalHub hub;
        // The snapshot is taken inside the slot. Read after finished, it could not tell whether
        // the new list was already current when the change was announced.
        connect(&hub, &SignalHub::serversListChanged, this,
                [&announced] { announced = CurrentServerList::get(); });

        ServerListUpdater updater;
        Announcements seen(updater);
        // wait() counts only signals that arrive while it runs, so this relies on finished being
        // delivered through the event loop and not from within startUpdate().
        QSignalSpy finished(&updater, &ServerListUpdater::finished);
        updater.startUpdate();
        QVERIFY(finished.wait(10000));

        // Compares bytes, so encoding and indentation count too: the single byte E9 of the
        // download has to be stored as C3 A9.
        QCOMPARE(stored(fx), newListStored);
        QCOMPARE(seen.order, QStringList({QStringLiteral("serversListChanged"), QStringLiteral("finished")}));
        // The new snapshot is current when the change is announced; the one
        // held before stays as it was.
        QVERIFY(announced);
        QVERIFY(!announced->serverForName(QStringLiteral("whois.old.example")));
        const ServerRecord *found = announced->serverForDomainName(QStringLiteral("a.new"), false, true);
        QVERIFY(found);
        QCOMPARE(found->name, QStringLiteral("whois.new.example"));
        // The mask arrived as Latin-1 and is matched here as Unicode, inside a longer line, so a
        // wrongly decoded accent would fail.
        QVERIFY(announced->isNotFoundAnswer({QStringLiteral("Aucun r\u00e9sultat pour a.new")}));
        QVERIFY(before->serverForName(QStringLiteral("whois.old.example")));
        // No temporary file is left beside the list.
        QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("serverslist.xml")}));
    }

    void requestCarriesHostAndUserAgent_data()
    {
        QTest::addColumn<bool>("vendorDefault");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("vendor host /servers/") << true << QByteArray("/servers/");
        // The query is part of the expected target, so it must reach the server unchanged.
        QTest::newRow("own list location") << false << QByteArray("/lists/current.xml?org=7");
    }

    void requestCarriesHostAndUserAgent()
    {
        QFETCH(bool, vendorDefault);
        QFETCH(QByteArray, target);
        UpdaterFixture fx;
        fx.server.setReply(target, FakeHttpReply::ok(newList));
        // With the list location empty, the address is derived from the vendor URL. The slash
        // added to that URL must not be doubled: the request has to read /servers/, not
        // //servers/.
        if (vendorDefault) {
            AppSettings::setValue(AppSettings::ServerListUrl, QString());
            AppSettings::setValue(AppSettings::VendorUrl, fx.baseUrl() + QStringLiteral("/"));
        } else {
            fx.setListTarget(target);
        }

        ServerListUpdater updater;
        QSignalSpy finished(&updater, &ServerListUpdater::finished);
        updater.startUpdate();
        QVERIFY(finished.wait(10000));

        const QList<FakeHttpRequest> requests = fx.server.requests();
        // Besides ruling out a repeated request, this guards first(), which must not be called on
        // an empty list.
        QCOMPARE(requests.size(), 1);
        const FakeHttpRequest &request = requests.first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, target);
        QCOMPARE(request.header("Host"), QStringLiteral("%1:%2").arg(fx.server.host()).arg(fx.server.port()).toLatin1());
        QCOMPARE(request.header("User-Agent"), UserAgent::text(false).toUtf8());
        // The comparison above would follow any change in UserAgent::text(); the literal prefix
        // does not.
        QVERIFY(request.header("User-Agent").startsWith("Kesvo/2.0 "));
        QCOMPARE(stored(fx), newListStored);
    }

    void rejectedDownloadLeavesFileUntouched_data()
    {
        QTest::addColumn<FakeHttpReply>("reply");
        QTest::addColumn<QString>("url"); // "" = the fake's /servers/

        const QString fake;
        QTest::newRow("plain text") << FakeHttpReply::ok("whois.new.example whois .new\n") << fake;
        QTest::newRow("empty body") << FakeHttpReply::ok(QByteArray()) << fake;
        // The br element is never closed, so this page is not even well-formed XML.
        QTest::newRow("html page") << FakeHttpReply::ok("<html><body><p>Moved<br></body></html>") << fake;
        // Well-formed, and it holds a server element, but the root is a different one and the
        // status is 503.
        QTest::newRow("xml error page") << FakeHttpReply::withStatus(
            503, "Unavailable", "<?xml version=\"1.0\"?><error><code>503</code><server exactname=\"x\" type=\"whois\"/></error>")
                                        << fake;
        // A newer date alone is not enough: a list without servers would leave the user with none.
        QTest::newRow("empty list document") << FakeHttpReply::ok(
            "<orvalisconfig datetime=\"2030-01-02 03:04\"><exactservers/><templservers/></orvalisconfig>")
                                             << fake;
        // Three near misses: a type in capitals, an entry without a name, and a template entry
        // that carries exactname.
        QTest::newRow("only unusable entries") << FakeHttpReply::ok(
            "<orvalisconfig><exactservers><server exactname=\"a\" type=\"WHOIS\"/><server type=\"whois\"/>"
            "</exactservers><templservers><server exactname=\"b\" type=\"whois\"/></templservers></orvalisconfig>")
                                               << fake;
        // replace() works in place, hence the copy of the constant.
        QTest::newRow("older than the stored list") << FakeHttpReply::ok(QByteArray(newList).replace(
            "2030-01-02 03:04", "2010-01-02 03:04")) << fake;
        QTest::newRow("no date") << FakeHttpReply::ok(QByteArray(newList).replace(
            " datetime=\"2030-01-02 03:04\"", "")) << fake;
        // The two closing tags take 32 of the 40 bytes, and the other 8 come off the mask, which
        // ends at "|Aucun r". The server entry before it is whole, so a reader that kept what it
        // had parsed so far would wrongly accept the list.
        QTest::newRow("cut download") << FakeHttpReply::ok(newList.left(newList.size() - 40)) << fake;
        QTest::newRow("document type declaration") << FakeHttpReply::ok(
            "<?xml version=\"1.0\"?><!DOCTYPE orvalisconfig [<!ENTITY a \"aaaaaaaaaa\">]>"
            "<orvalisconfig><exactservers><server exactname=\"&a;\" type=\"whois\"/></exactservers></orvalisconfig>")
                                                   << fake;
        FakeHttpReply silent;
        silent.silent = true;
        QTest::newRow("time-out") << silent << fake;
        // In this row and the two below the fake holds a good list, so an update that went there
        // regardless would change the file.
        QTest::newRow("connection refused") << FakeHttpReply::ok(newList)
                                            << QStringLiteral("http://127.0.0.1:%1/servers/").arg(closedPort());
        QTest::newRow("other scheme") << FakeHttpReply::ok(newList) << QStringLiteral("ftp://127.0.0.1/servers/");
        QTest::newRow("not a url") << FakeHttpReply::ok(newList) << QStringLiteral("http://");
    }

    void rejectedDownloadLeavesFileUntouched()
    {
        QFETCH(FakeHttpReply, reply);
        QFETCH(QString, url);
        UpdaterFixture fx;
        // Short enough for the silent row to end well within the 10 seconds allowed below.
        AppSettings::setValue(AppSettings::Timeout, 700);
        fx.server.setReply("/servers/", reply);
        if (!url.isEmpty())
            AppSettings::setValue(AppSettings::ServerListUrl, url);

        ServerListUpdater updater;
        Announcements seen(updater);
        QSignalSpy finished(&updater, &ServerListUpdater::finished);
        updater.startUpdate();
        QVERIFY(finished.wait(10000));
        // Delivers what is still queued, so that a surplus announcement would show up in the order
        // compared below.
        QCoreApplication::processEvents();

        // The raw bytes are compared, since a file that was not rewritten keeps its attribute
        // order.
        QCOMPARE(fx.storedBytes(), UpdaterFixture::storedList);
        // A failed pass sends the same two signals as a good one, so listeners cannot read success
        // from them.
        QCOMPARE(seen.order, QStringList({QStringLiteral("serversListChanged"), QStringLiteral("finished")}));
        QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("serverslist.xml")}));
    }

    void requestDuringPassYieldsNoSecondPass()
    {
        UpdaterFixture fx;
        FakeHttpReply slow = FakeHttpReply::ok(newList);
        // Keeps the first pass open long enough for both further requests to fall into it.
        slow.delayMs = 1500;
        fx.server.setReply("/servers/", slow);

        ServerListUpdater updater;
        ServerListUpdater other;
        QSignalSpy finished(&updater, &ServerListUpdater::finished);
        QSignalSpy otherFinished(&other, &ServerListUpdater::finished);
        updater.startUpdate();
        // Once the request is at the server the pass is certainly under way; without this wait the
        // next calls might come before it had begun.
        QVERIFY(fx.server.waitForRequests(1));
        updater.startUpdate();
        other.startUpdate();
        QVERIFY(finished.wait(10000));
        // Every facade hears the end of the one pass.
        QTRY_COMPARE(otherFinished.size(), 1);
        // Leaves time for an unwanted second pass. Its request would be counted on arrival,
        // whatever the delay of the reply.
        QTest::qWait(300);
        QCOMPARE(fx.server.requests().size(), 1);
        QCOMPARE(finished.size(), 1);

        // While the thread sleeps, a request brings exactly one more pass.
        fx.server.setReply("/servers/", FakeHttpReply::ok(newList));
        other.startUpdate();
        // The other facade asked, yet this one hears the end as well, because the worker is
        // shared.
        QVERIFY(finished.wait(10000));
        QTest::qWait(300);
        // The counts run on from the first half: one pass before, one now.
        QCOMPARE(fx.server.requests().size(), 2);
        QCOMPARE(finished.size(), 2);
        QCOMPARE(otherFinished.size(), 2);
    }

    void lastFacadeDestroyedDuringPass_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("answer on its way") << false;
        QTest::newRow("server silent until the time-out") << true;
    }

    void lastFacadeDestroyedDuringPass()
    {
        QFETCH(bool, silent);
        UpdaterFixture fx;
        // Longer than the 300 ms delay of the reply, so the answering row finishes by its answer
        // and only the silent one by the time-out.
        const int timeoutMs = 800;
        AppSettings::setValue(AppSettings::Timeout, timeoutMs);
        FakeHttpReply reply = FakeHttpReply::ok(newList);
        reply.delayMs = 300;
        reply.silent = silent;
        fx.server.setReply("/servers/", reply);

        auto updater = std::make_unique<ServerListUpdater>();
        // Turns null when the worker is deleted, which a plain pointer could not show.
        QPointer<ServerListUpdateThread> shared = ServerListUpdateThread::g_confUpdThread;
        QVERIFY(shared);
        updater->startUpdate();
        QVERIFY(fx.server.waitForRequests(1));
        QElapsedTimer clock;
        clock.start();
        // Destroying the last facade blocks until the running pass is over. The file is compared
        // below without turning the event loop again, so the result must already be on disk.
        updater.reset();
        // A hang would last well beyond the time-out.
        QVERIFY2(clock.elapsed() < timeoutMs + 8000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(shared.isNull());
        // The global pointer has to be cleared as well, or the next facade would take up a deleted
        // worker.
        QVERIFY(!ServerListUpdateThread::g_confUpdThread);
        // The pass ran to its end before the updater went away.
        QCOMPARE(stored(fx), silent ? UpdaterFixture::storedList : newListStored);

        // A later facade gets a fresh updater that works.
        fx.writeList(UpdaterFixture::storedList);
        fx.server.setReply("/servers/", FakeHttpReply::ok(newList));
        ServerListUpdater again;
        // The count starts again at one; nothing is carried over from the worker that is gone.
        QCOMPARE(ServerListUpdateThread::g_confUpdThread->refCount, 1);
        QSignalSpy finished(&again, &ServerListUpdater::finished);
        again.startUpdate();
        QVERIFY(finished.wait(10000));
        QCOMPARE(stored(fx), newListStored);
    }

    void httpsDownload_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("trusted certificate") << true;
        QTest::newRow("untrusted certificate") << false;
    }

    void httpsDownload()
    {
        QFETCH(bool, trusted);
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        UpdaterFixture fx;
        LoopbackTlsServer tls;
        QVERIFY(tls.start(newList));
        AppSettings::setValue(AppSettings::ServerListUrl,
                              QStringLiteral("https://127.0.0.1:%1/servers/").arg(tls.port()));
        // The default TLS configuration belongs to the whole process, so it is kept here and put
        // back after the pass.
        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        if (trusted) {
            QSslConfiguration withLoopback = saved;
            withLoopback.addCaCertificate(LoopbackTlsServer::certificate());
            QSslConfiguration::setDefaultConfiguration(withLoopback);
        }

        ServerListUpdater updater;
        Announcements seen(updater);
        QSignalSpy finished(&updater, &ServerListUpdater::finished);
        updater.startUpdate();
        // The result is kept instead of being checked at once: a failing QVERIFY returns from the
        // function, and the changed default would leak into later tests.
        const bool ended = finished.wait(10000);
        QSslConfiguration::setDefaultConfiguration(saved);
        QVERIFY(ended);

        QCOMPARE(seen.order, QStringList({QStringLiteral("serversListChanged"), QStringLiteral("finished")}));
        if (trusted) {
            QCOMPARE(stored(fx), newListStored);
            QCOMPARE(tls.heads.size(), 1);
            QVERIFY(tls.heads.first().startsWith("GET /servers/ HTTP/1.1\r\n"));
            QVERIFY(tls.heads.first().contains("\r\nUser-Agent: " + UserAgent::text(false).toUtf8() + "\r\n"));
        } else {
            QCOMPARE(fx.storedBytes(), UpdaterFixture::storedList);
            // The handshake ends before any request is sent, so the server sees no request head.
            QVERIFY(tls.heads.isEmpty());
        }
    }

    void unwritableFolderWritesNothing()
    {
        UpdaterFixture fx;
        fx.server.setReply("/servers/", FakeHttpReply::ok(newList));
        // The folder "gone" is never created. The download succeeds and only the storing fails,
        // and finished must still arrive.
        const QString missing = fx.dir.filePath(QStringLiteral("gone/serverslist.xml"));
        ServerListLocation::overridePaths(missing, fx.dir.filePath(QStringLiteral("none/m.xml")),
                                          fx.dir.filePath(QStringLiteral("none/s.xml")));

        ServerListUpdater updater;
        QSignalSpy finished(&updater, &ServerListUpdater::finished);
        updater.startUpdate();
        QVERIFY(finished.wait(10000));
        QVERIFY(!QFile::exists(missing));
        QCOMPARE(fx.storedBytes(), UpdaterFixture::storedList);
        // Said, not swallowed.
        QVERIFY(!ServerListUpdateThread::g_confUpdThread->lastStoreError().isEmpty());
    }

    // From the vendor the list comes over TLS; a URL of the user's is kept as given.
    void listUrlIsHttpsByDefault()
    {
        // With both settings empty only the built-in address is left. No pass is started here; the
        // address is merely worked out.
        AppSettings::setValue(AppSettings::ServerListUrl, QString());
        AppSettings::setValue(AppSettings::VendorUrl, QString());
        QCOMPARE(ServerListUpdateThread::serverListUrl().scheme(), QStringLiteral("https"));
        AppSettings::setValue(AppSettings::ServerListUrl, QStringLiteral("http://127.0.0.1/list.xml"));
        // The plain http scheme must survive: it is not raised to https.
        QCOMPARE(ServerListUpdateThread::serverListUrl(), QUrl(QStringLiteral("http://127.0.0.1/list.xml")));
    }
};

KESTOVA_TEST_MAIN(TestServerListUpdater)
#include "tst_serverlistupdater.moc"
