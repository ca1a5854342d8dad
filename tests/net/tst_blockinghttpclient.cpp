// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>

#include "FakeHttpServer.h"
#include "LoopbackPorts.h"
#include "TestMain.h"
#include "net/BlockingHttpClient.h"


// Each call blocks until the exchange is over, so the tests can check the result, the error and
// what the fake server recorded right after it. The server and the client are local to each test,
// so nothing carries over between rows.
class TestSynchronousHttp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void timeoutDefaultsAndSetter()
    {
        BlockingHttpClient http(QStringLiteral("127.0.0.1"), 80);
        QCOMPARE(http.getTimeout(), 20000);
        http.setTimeout(5000);
        QCOMPARE(http.getTimeout(), 5000);
    }

    // The rows vary the target and the status; what they share is that the caller gets the body
    // whatever the server thinks of the request.
    void getAnswersAnyStatus_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("plain path") << QByteArray("/whois") << 200 << QByteArray("record\nline 2\n");
        QTest::newRow("query string kept") << QByteArray("/cgi/whois.pl?domain=example.com&type=all")
                                           << 200 << QByteArray("ok");
        // The target must go out as written. Decoding %2F to a slash or rewriting the plus sign
        // would ask the server for something else.
        QTest::newRow("escapes kept") << QByteArray("/w?q=a%20b%2Fc+d") << 200 << QByteArray("x");
        QTest::newRow("404 page is an answer") << QByteArray("/missing") << 404
                                               << QByteArray("<h1>Not here</h1>");
        QTest::newRow("500 page is an answer") << QByteArray("/broken") << 500
                                               << QByteArray("server trouble");
        QTest::newRow("empty body") << QByteArray("/empty") << 200 << QByteArray();
    }

    void getAnswersAnyStatus()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        QFETCH(QByteArray, body);

        FakeHttpServer server;
        server.setReply(target, FakeHttpReply::withStatus(status, "Status", body));
        BlockingHttpClient http(server.host(), server.port());
        QBuffer out;
        out.open(QIODevice::ReadWrite);

        // The return value says that an exchange took place, not that the server was content: it
        // is true for the 404 and 500 rows too, and callers have to look at statusCode().
        QVERIFY(http.synchronousGet(QString::fromLatin1(target), &out));
        // Qt itself reports a 404 or 500 as an error of the reply, so the client must not pass
        // that on as a failure of the network.
        QCOMPARE(http.error(), QNetworkReply::NoError);
        QCOMPARE(http.statusCode(), status);
        QCOMPARE(out.data(), body);
        const QList<FakeHttpRequest> requests = server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("GET"));
        QCOMPARE(requests.first().target, target);
    }

    void redirectIsNotFollowed()
    {
        FakeHttpServer server;
        FakeHttpReply redirect = FakeHttpReply::withStatus(302, "Found", "moved");
        redirect.headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere")));
        server.setReply("/start", redirect);
        // The redirect leads to a page that exists, so following it would succeed and show up as a
        // different body and a second request.
        server.setReply("/elsewhere", FakeHttpReply::ok("followed"));
        BlockingHttpClient http(server.host(), server.port());
        QBuffer out;
        out.open(QIODevice::ReadWrite);

        QVERIFY(http.synchronousGet(QStringLiteral("/start"), &out));
        QCOMPARE(http.statusCode(), 302);
        QCOMPARE(out.data(), QByteArray("moved"));
        QCOMPARE(server.requests().size(), 1);
    }

    void postSendsExactBody_data()
    {
        QTest::addColumn<bool>("fromDevice");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("device") << true << QByteArray("domain=example.com&x=1");
        // The length is given because the data contains a zero byte, where QByteArray would
        // otherwise stop. The 15 bytes also take in the literal's closing zero, so the body ends
        // in one as well.
        QTest::newRow("bytes") << false << QByteArray("query \r\n\xe9\x00 end", 15);
    }

    void postSendsExactBody()
    {
        QFETCH(bool, fromDevice);
        QFETCH(QByteArray, body);

        FakeHttpServer server;
        server.setReply("/post.cgi", FakeHttpReply::ok("answer"));
        BlockingHttpClient http(server.host(), server.port());
        QBuffer out;
        out.open(QIODevice::ReadWrite);

        bool ok = false;
        // The two overloads are tested apart: one reads the body from an open device, the other
        // takes the bytes directly. The device can be local to this block because the call returns
        // only when the request is over.
        if (fromDevice) {
            QBuffer data;
            data.setData(body);
            data.open(QIODevice::ReadOnly);
            ok = http.synchronousPost(QStringLiteral("/post.cgi"), &data, &out);
        } else {
            ok = http.synchronousPost(QStringLiteral("/post.cgi"), body, &out);
        }
        QVERIFY(ok);
        QCOMPARE(out.data(), QByteArray("answer"));
        // If no request arrived, value(0) yields an empty one, and the comparisons below fail
        // cleanly where first() would be undefined.
        const FakeHttpRequest request = server.requests().value(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/post.cgi"));
        QCOMPARE(request.body, body);
    }

    void agentGetSendsHostAgentAndConnection()
    {
        FakeHttpServer server;
        server.setReply("/servers/", FakeHttpReply::ok("<list/>"));
        BlockingHttpClient http(server.host(), server.port());
        QBuffer out;
        out.open(QIODevice::ReadWrite);

        QVERIFY(http.synchronousAgentGet(QStringLiteral("www.vendor.test"), QStringLiteral("/servers/"),
                                         QStringLiteral("KestovaPro/2.0 (test)"), &out));
        QCOMPARE(out.data(), QByteArray("<list/>"));
        const FakeHttpRequest request = server.requests().value(0);
        QCOMPARE(request.requestLine, QByteArray("GET /servers/ HTTP/1.1"));
        QCOMPARE(request.header("Host"), QByteArray("www.vendor.test"));
        QCOMPARE(request.header("User-Agent"), QByteArray("KestovaPro/2.0 (test)"));
        // Lower-casing the value keeps the letter case of keep-alive out of the test.
        QCOMPARE(request.header("Connection").toLower(), QByteArray("keep-alive"));
    }

    void timeOutAbortsWholeRequest_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("server never answers") << true;
        // Data keeps flowing, but the timer bounds the request, not the gaps.
        QTest::newRow("slow download") << false;
    }

    void timeOutAbortsWholeRequest()
    {
        QFETCH(bool, silent);
        FakeHttpServer server;
        FakeHttpReply reply = FakeHttpReply::ok(QByteArray(4000, 'x'));
        reply.silent = silent;
        // Ten bytes every 50 ms make 400 steps for 4000 bytes, about 20 seconds. That is far
        // beyond the 400 ms time-out, while no single gap comes near it.
        reply.dripBytes = 10;
        reply.dripIntervalMs = 50;
        server.setDefaultReply(reply);
        BlockingHttpClient http(server.host(), server.port());
        http.setTimeout(400);
        QBuffer out;
        out.open(QIODevice::ReadWrite);

        QVERIFY(!http.synchronousGet(QStringLiteral("/slow"), &out));
        // A time-out ends with the same code as a cancelled call, so error() alone does not tell
        // the two apart.
        QCOMPARE(http.error(), QNetworkReply::OperationCanceledError);
        QVERIFY(!http.errorString().isEmpty());
        // Part of the slow body may have been written before the abort, so the output is only
        // required to be incomplete.
        QVERIFY(out.data().size() < 4000);
    }

    void cancelEndsTheCallPromptly_data()
    {
        QTest::addColumn<bool>("post");
        QTest::addColumn<int>("cancelAfterMs");
        QTest::newRow("GET cancelled while waiting") << false << 300;
        QTest::newRow("POST cancelled while waiting") << true << 300;
        // With 0 ms the check is true from its first call on, so the request must not even be
        // sent.
        QTest::newRow("cancelled before the call") << false << 0;
    }

    void cancelEndsTheCallPromptly()
    {
        QFETCH(bool, post);
        QFETCH(int, cancelAfterMs);
        FakeHttpServer server;
        FakeHttpReply silent;
        silent.silent = true;
        server.setDefaultReply(silent);
        // All other targets stay silent; this one answers the second call at the end of the test.
        server.setReply("/fine", FakeHttpReply::ok("answer"));
        BlockingHttpClient http(server.host(), server.port());
        // The time-out is set far above the 3000 ms allowed below, so it cannot be what ends the
        // call.
        http.setTimeout(20000);
        QElapsedTimer clock;
        clock.start();
        // The check holds a reference to the clock, which must be running before the call and live
        // as long as the check is installed.
        http.setCancelCheck([&clock, cancelAfterMs] { return clock.elapsed() >= cancelAfterMs; });
        QBuffer out;
        out.open(QIODevice::ReadWrite);

        const bool ok = post ? http.synchronousPost(QStringLiteral("/silent"), QByteArray("q=x"), &out)
                             : http.synchronousGet(QStringLiteral("/silent"), &out);
        QVERIFY(!ok);
        // Far below the time-out: the wait noticed the cancellation.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(http.wasCancelled());
        QCOMPARE(http.error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(http.errorString(), QStringLiteral("Request cancelled"));
        if (cancelAfterMs == 0) {
            // The pause gives a request sent by mistake time to arrive before the count is taken.
            QTest::qWait(200);
            QCOMPARE(server.requests().size(), 0);
        }

        // A check that stays false leaves the next call alone.
        http.setCancelCheck([] { return false; });
        QBuffer next;
        next.open(QIODevice::ReadWrite);
        QVERIFY(http.synchronousGet(QStringLiteral("/fine"), &next));
        // The flag describes the latest call, so the earlier cancellation must be gone from it.
        QVERIFY(!http.wasCancelled());
        QCOMPARE(next.data(), QByteArray("answer"));
    }

    // A client can be used again: the second call must write to its own buffer only, and neither
    // call may be repeated on the wire.
    void secondCallOnOneClient()
    {
        FakeHttpServer server;
        server.setReply("/one", FakeHttpReply::ok("first"));
        server.setReply("/two", FakeHttpReply::ok("second"));
        BlockingHttpClient http(server.host(), server.port());
        QBuffer first;
        first.open(QIODevice::ReadWrite);
        QBuffer second;
        second.open(QIODevice::ReadWrite);

        QVERIFY(http.synchronousGet(QStringLiteral("/one"), &first));
        QVERIFY(http.synchronousGet(QStringLiteral("/two"), &second));
        QCOMPARE(first.data(), QByteArray("first"));
        QCOMPARE(second.data(), QByteArray("second"));
        QCOMPARE(server.requests().size(), 2);
    }

    void networkFailuresReportTheLayersError_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("error");
        QTest::newRow("refused") << QStringLiteral("127.0.0.1") << int(closedPort())
                                 << int(QNetworkReply::ConnectionRefusedError);
        // A name that cannot be valid fails without asking any resolver.
        QTest::newRow("unknown host") << QStringLiteral("no..such") << 80
                                      << int(QNetworkReply::HostNotFoundError);
    }

    void networkFailuresReportTheLayersError()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(int, error);
        // The port travels through the table as an int and is narrowed here; the values used fit
        // into 16 bits.
        BlockingHttpClient http(host, quint16(port));
        http.setTimeout(5000);
        QBuffer out;
        out.open(QIODevice::ReadWrite);

        QVERIFY(!http.synchronousGet(QStringLiteral("/"), &out));
        QCOMPARE(int(http.error()), error);
        QVERIFY(!http.errorString().isEmpty());
        // A call that never reached a server leaves the output device untouched.
        QVERIFY(out.data().isEmpty());
    }

    void oversizedBodyIsCutAndKept()
    {
        FakeHttpServer server;
        server.setDefaultReply(FakeHttpReply::ok(QByteArray(300 * 1024, 'a')));
        BlockingHttpClient http(server.host(), server.port());
        // The body is 300 KiB and the limit 100 KiB, so exactly the first 102400 bytes are to be
        // kept.
        http.setMaxBodySize(100 * 1024);
        QBuffer out;
        out.open(QIODevice::ReadWrite);

        // A cut body still counts as success; only truncated() tells the caller that the rest is
        // missing.
        QVERIFY(http.synchronousGet(QStringLiteral("/big"), &out));
        QVERIFY(http.truncated());
        QCOMPARE(out.data(), QByteArray(100 * 1024, 'a'));
    }

    void usableFromAWorkerThread()
    {
        FakeHttpServer server;
        server.setDefaultReply(FakeHttpReply::ok("from worker"));
        QByteArray body;
        bool ok = false;
        // The client and its buffer are created inside the worker because Qt's network objects
        // must be used in the thread they live in.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            BlockingHttpClient http(server.host(), server.port());
            QBuffer out;
            out.open(QIODevice::ReadWrite);
            ok = http.synchronousGet(QStringLiteral("/x"), &out);
            body = out.data();
        }));
        worker->start();
        // This wait blocks the test's thread without running its event loop, so the test relies on
        // the server answering without it. Once it returns true the worker has ended, and ok and
        // body can be read without a lock.
        QVERIFY(worker->wait(20000));
        QVERIFY(ok);
        QCOMPARE(body, QByteArray("from worker"));
    }
};

KESTOVA_TEST_MAIN(TestSynchronousHttp)
#include "tst_blockinghttpclient.moc"
