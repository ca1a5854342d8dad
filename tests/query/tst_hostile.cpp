// SPDX-License-Identifier: GPL-3.0-or-later
// Servers that misbehave on purpose, met through a query window: each request
// must end within a bound, say in the log what happened, keep what had been
// shown, and keep the memory of the process bounded.

#include <QApplication>
#include <QTcpServer>

#include <memory>
#include <vector>

#include "FakeHttpServer.h"
#include "FakeWhoisServer.h"
#include "HostileWindow.h"
#include "ServerListBuilder.h"
#include "LoopbackPorts.h"
#include "PeakMemory.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/ServerList.h"
#include "config/ServerListLocation.h"
#include "engine/WhoisTransport.h"

namespace {

// A first, well-behaved request whose log and answer must survive what follows.
const QByteArray calmAnswer = "Domain: calm.test\nStatus: shown before\n";

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { HostileWindow::prepareSettings(); }

    // The peak over every case: a 20 MB line included.
    void cleanupTestCase() { PeakMemory::verifyBelowMiB(300); }

    // Answers that never end, end too slowly or are too large, from a server
    // named directly: each is cut, the cut is logged, and what arrived is shown.
    void answersThatWouldNeverEnd_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("dripIntervalMs");
        QTest::addColumn<QString>("logged");
        const QString capped = QStringLiteral("Answer cut: only the first %1 bytes were kept")
                                   .arg(WhoisTransport::defaultMaxAnswerBytes);
        const QString tooLong = QStringLiteral("Answer cut: only the first %1 lines were kept")
                                    .arg(WhoisTransport::defaultMaxAnswerLines);
        QTest::newRow("never ends") << QByteArray("Domain: endless.test\n") << -1 << 0 << tooLong;
        QTest::newRow("20 MB single line") << QByteArray(20 * 1024 * 1024, 'x') << 1 << 0 << capped;
        QTest::newRow("20 MB of line feeds")
            << QByteArray("Domain: empty.test") + QByteArray(20 * 1024 * 1024, '\n') << 1 << 0 << tooLong;
        // Each gap is shorter than the time-out, but the whole answer takes
        // longer: the time-out bounds the exchange as a whole.
        const QString late = QStringLiteral("Answer cut: the server had not finished it within the time-out of 2 seconds");
        QTest::newRow("one byte per second") << QByteArray("Domain: slow.test\n") << 1 << 1000 << late;
        QTest::newRow("one byte every 100 ms") << QByteArray("Domain: slow.test\n") << -1 << 100 << late;
    }

    void answersThatWouldNeverEnd()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, repeat);
        QFETCH(int, dripIntervalMs);
        QFETCH(QString, logged);

        // The cuts by size must not race the clock on a busy machine: only the
        // slow answers keep the short time-out.
        if (dripIntervalMs == 0)
            AppSettings::setValue(AppSettings::Timeout, 10000);
        FakeWhoisServer server;
        server.setReply("calm.test", FakeWhoisReply::answer(calmAnswer));
        FakeWhoisReply reply = FakeWhoisReply::answer(data);
        reply.repeat = repeat;
        if (dripIntervalMs > 0) {
            reply.dripBytes = 1;
            reply.dripIntervalMs = dripIntervalMs;
        }
        server.setReply("hostile.test", reply);

        HostileWindow window;
        QVERIFY(window.run(server.host(), server.port(), QStringLiteral("calm.test")));
        const QString calmLog = window.log();

        // Go clears the answer views and keeps the log.
        window.form.clearAnswer();
        QVERIFY(window.run(server.host(), server.port(), QStringLiteral("hostile.test")));
        const QString log = window.log();
        QVERIFY2(log.startsWith(calmLog), qPrintable(log.left(2000)));
        QVERIFY2(log.contains(logged), qPrintable(log.right(2000)));
        // What arrived before the cut is shown, raw and as the answer.
        const QString first = QString::fromLatin1(data.left(dripIntervalMs >= 1000 ? 1 : 8));
        // Raw names the server on a line of its own, then the bytes.
        const QString raw = window.raw();
        QVERIFY(raw.mid(raw.indexOf(QLatin1Char('\n')) + 1).startsWith(first));
        QVERIFY(window.answer().contains(first));
        // The answer view says so after what it shows.
        QVERIFY2(window.answer().contains(QLatin1String("The answer above was cut before its end")),
                 qPrintable(window.answer().right(500)));
    }

    // NUL bytes and bytes that are not UTF-8 neither end the answer early nor
    // hide what follows them.
    void nulAndInvalidUtf8_data()
    {
        QTest::addColumn<QString>("utf8");
        QTest::newRow("read as UTF-8") << "true";
        QTest::newRow("read as ASCII") << "false";
    }

    void nulAndInvalidUtf8()
    {
        QFETCH(QString, utf8);
        FakeWhoisServer server(loopback(2));
        static const char answer[] = "Domain: nul.test\nNote: before\0after\nBad: \xff\xfe\xc3( "
                                     "\xed\xa0\x80 end\nStatus: shown after\n";
        server.setDefaultReply(FakeWhoisReply::answer(QByteArray(answer, sizeof answer - 1)));
        ServerListBuilder list;
        list.exact(server.host(), server.port())
            .attribute(QStringLiteral("utf8"), utf8)
            .domains({QStringLiteral("\\.test")});
        QVERIFY(list.writeTo(ServerListLocation::userListPath()));

        HostileWindow window;
        QVERIFY(window.smart(QStringLiteral("nul.test")));
        for (const QString &view : {window.answer(), window.raw()}) {
            QVERIFY2(view.contains(QLatin1String("Status: shown after")), qPrintable(view));
            QVERIFY(view.contains(QLatin1String("before")));
            QVERIFY(view.contains(QLatin1String("after\n")));
            QVERIFY(view.contains(QLatin1String(" end")));
        }
        QVERIFY(window.log().contains(QLatin1String("Request completed")));
    }

    // Three servers referring to each other in a ring: each is asked once,
    // and the referral back to the first is refused with a line of its own.
    void referralRingOfThree()
    {
        std::vector<std::unique_ptr<FakeWhoisServer>> ring;
        for (int i = 0; i < 3; ++i)
            ring.push_back(std::make_unique<FakeWhoisServer>(loopback(10 + i)));
        for (size_t i = 0; i < 3; ++i) {
            const FakeWhoisServer &next = *ring[(i + 1) % 3];
            ring[i]->setDefaultReply(FakeWhoisReply::answer(
                QStringLiteral("hop %1\nrefer: %2:%3\n").arg(i).arg(next.host()).arg(next.port()).toUtf8()));
        }
        ServerListBuilder list;
        list.exact(ring[0]->host(), ring[0]->port())
            .domains({QStringLiteral("\\.test")})
            .referrals({QStringLiteral("refer: (\\S+):(\\d+)")});
        list.mask(QStringLiteral("127\\.0\\.0\\.\\d+")).referrals({QStringLiteral("refer: (\\S+):(\\d+)")});
        QVERIFY(list.writeTo(ServerListLocation::userListPath()));

        HostileWindow window;
        QVERIFY(window.smart(QStringLiteral("ring.test")));
        const QString log = window.log();
        QVERIFY2(log.contains(QStringLiteral("Referral to %1:%2 not followed: that server was already asked")
                                  .arg(ring[0]->host())
                                  .arg(ring[0]->port())),
                 qPrintable(log));
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(ring[i]->connectionCount(), 1);
            QVERIFY(window.answer().contains(QStringLiteral("hop %1").arg(i)));
        }
    }

    // A gateway that redirects elsewhere: the redirect is not followed, the log
    // says where it pointed, and the gateway's own page is the answer.
    void gatewayRedirectIsNotFollowed_data()
    {
        QTest::addColumn<bool>("toLoopbackPort");
        QTest::newRow("to another loopback port") << true;
        QTest::newRow("to a file URL") << false;
    }

    void gatewayRedirectIsNotFollowed()
    {
        QFETCH(bool, toLoopbackPort);
        FakeHttpServer elsewhere(loopback(3));
        elsewhere.setDefaultReply(FakeHttpReply::ok("Domain: elsewhere.test\nSecret: followed\n"));
        const QByteArray location = toLoopbackPort
            ? "http://" + elsewhere.host().toLatin1() + ':' + QByteArray::number(elsewhere.port())
                + "/whois?q=away.test"
            : QByteArray("file:///etc/passwd");
        FakeHttpServer gateway(loopback(2));
        FakeHttpReply moved = FakeHttpReply::withStatus(302, "Found", "Moved: see elsewhere\n");
        moved.headers << qMakePair(QByteArray("Location"), location);
        gateway.setDefaultReply(moved);
        ServerListBuilder list;
        list.exact(gateway.host(), gateway.port(), QStringLiteral("httpget"))
            .domains({QStringLiteral("\\.test")})
            .text(QStringLiteral("path"), QStringLiteral("/whois"))
            .text(QStringLiteral("domquery"), QStringLiteral("q=%1"));
        QVERIFY(list.writeTo(ServerListLocation::userListPath()));

        HostileWindow window;
        QVERIFY(window.smart(QStringLiteral("away.test")));
        const QString log = window.log();
        QVERIFY2(log.contains(QStringLiteral("The gateway redirected to %1; redirects are not followed")
                                  .arg(QString::fromLatin1(location))),
                 qPrintable(log));
        QVERIFY(log.contains(QLatin1String("Request completed")));
        QVERIFY(window.answer().contains(QLatin1String("Moved: see elsewhere")));
        QVERIFY(!window.answer().contains(QLatin1String("followed")));
        QVERIFY(!window.answer().contains(QLatin1String("root:")));
        QCOMPARE(elsewhere.requests().size(), 0);
    }
};

KESTOVA_GUI_TEST_MAIN(TestHostile)
#include "tst_hostile.moc"
