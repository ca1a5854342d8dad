// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QSslSocket>
#include <QTest>

#include "FakeRdapServer.h"
#include "TestMain.h"
#include "config/ServerRecord.h"
#include "engine/GatewayEndpoint.h"
#include "net/BlockingHttpClient.h"

// HTTP gateways of the server list on HTTPS: where they are asked, and the
// blocking client speaking TLS to them.
class TestHttpsGateway : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every row shares the record name gw.example, set in endpoint(), and varies its port and
    // path. A bare path keeps the record's host and port, while a path that is a full URL replaces
    // both.
    void endpoint_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("wirePort");
        QTest::addColumn<QString>("wirePath");
        QTest::addColumn<bool>("secure");
        QTest::newRow("plain gateway") << 80 << "/cgi-bin/whois" << "gw.example" << 80 << "/cgi-bin/whois" << false;
        // With a bare path, port 443 alone turns TLS on.
        QTest::newRow("port 443") << 443 << "/whois" << "gw.example" << 443 << "/whois" << true;
        QTest::newRow("https path") << 80 << "https://web.example/lookup" << "web.example" << 443 << "/lookup" << true;
        QTest::newRow("https path with port and query") << 80 << "https://web.example:8443/q?lang=en" << "web.example"
                                                        << 8443 << "/q?lang=en" << true;
        QTest::newRow("http path") << 443 << "http://web.example/" << "web.example" << 80 << "/" << false;
    }
    void endpoint()
    {
        QFETCH(int, port);
        QFETCH(QString, path);
        QFETCH(QString, host);
        QFETCH(int, wirePort);
        QFETCH(QString, wirePath);
        QFETCH(bool, secure);
        ServerRecord record;
        record.name = QStringLiteral("gw.example");
        record.type = ServerRecord::HttpGet;
        record.port = port;
        record.path = path;
        const GatewayEndpoint e = GatewayEndpoint::of(record);
        QCOMPARE(e.host, host);
        QCOMPARE(int(e.port), wirePort);
        QCOMPARE(e.path, wirePath);
        QCOMPARE(e.secure, secure);
    }

    void secureGetAndPost()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        FakeRdapServer fake;
        // The certificate is accepted while this object lives, so it has to outlast both requests.
        FakeRdapServer::Trust trust;
        FakeRdapReply page;
        page.contentType = "text/html";
        page.body = "<pre>Domain: x.test</pre>";
        // The reply is keyed by path and query together, so it must match the string given to
        // synchronousGet below.
        fake.setReply("/whois?q=x.test", page);
        fake.setReply("/post", page);
        BlockingHttpClient http(QStringLiteral("127.0.0.1"), fake.port());
        http.setSecure(true);
        http.setTimeout(5000);
        QBuffer get;
        get.open(QIODevice::ReadWrite);
        QVERIFY(http.synchronousGet(QStringLiteral("/whois?q=x.test"), &get));
        QCOMPARE(get.data(), page.body);
        QBuffer post;
        post.open(QIODevice::ReadWrite);
        QVERIFY(http.synchronousPost(QStringLiteral("/post"), QByteArray("q=x.test"), &post));
        QCOMPARE(post.data(), page.body);
    }

    // setSecure() is not called here, so the client speaks plain HTTP to a TLS port. The request
    // has to end as a failure, and the short timeout keeps the test from hanging if neither side
    // gives up.
    void plainClientCannotReadTls()
    {
        FakeRdapServer fake;
        BlockingHttpClient http(QStringLiteral("127.0.0.1"), fake.port());
        http.setTimeout(2000);
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        QVERIFY(!http.synchronousGet(QStringLiteral("/"), &out));
    }

    void untrustedCertificateRefused()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        FakeRdapServer fake;
        // A valid reply is prepared, yet no Trust object exists, so the certificate is what stands
        // between the client and an answer.
        fake.setReply("/", FakeRdapReply::json("{}"));
        BlockingHttpClient http(QStringLiteral("127.0.0.1"), fake.port());
        http.setSecure(true);
        http.setTimeout(5000);
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        QVERIFY(!http.synchronousGet(QStringLiteral("/"), &out));
        // A failed request must also leave the caller's buffer empty.
        QVERIFY(out.data().isEmpty());
    }
};

KESTOVA_TEST_MAIN(TestHttpsGateway)
#include "tst_httpsgateway.moc"
