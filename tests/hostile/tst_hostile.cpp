// SPDX-License-Identifier: GPL-3.0-or-later
// Servers that misbehave on purpose, met through a query window: each request
// must end within a bound, say in the log what happened, keep what had been
// shown, and keep the memory of the process bounded.

#include <QApplication>
#include <QTcpServer>

#include <sys/resource.h>

#include <memory>
#include <vector>

#include "FakeHttpServer.h"
#include "FakeWhoisServer.h"
#include "HostileWindow.h"
#include "ServerListBuilder.h"
#include "LoopbackPorts.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/ServerList.h"
#include "config/ServerListLocation.h"
#include "engine/WhoisTransport.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KESTOVA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KESTOVA_SANITIZED 1
#endif
#endif

namespace {

// Peak resident memory of this process so far, in MiB.
long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A first, well-behaved request whose log and answer must survive what follows.
const QByteArray calmAnswer = "Domain: calm.test\nStatus: shown before\n";

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        AppSettings::setValue(AppSettings::Timeout, AppSettings::minTimeoutMs);
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("default"));
    }

    // The peak over every case: a 20 MB line and 5 MB of markup included.
    void cleanupTestCase()
    {
        const long peak = peakMemoryMiB();
        qInfo("peak resident memory: %ld MiB", peak);
#ifndef KESTOVA_SANITIZED
        QVERIFY2(peak < 300, qPrintable(QStringLiteral("%1 MiB").arg(peak)));
#endif
    }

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
        QVERIFY(window.raw().startsWith(first));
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

    // A gateway page of 5 MB of nested tags, rendered and stripped textually.
    void gatewayWithDeeplyNestedTags_data()
    {
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<QByteArray>("close");
        QTest::addColumn<QString>("stripHtml");
        const QList<QPair<QByteArray, QByteArray>> tags{{"<div>", "</div>"},
                                                       {"<table><tr><td>", "</td></tr></table>"},
                                                       {"<ul><li>", "</li></ul>"},
                                                       {"<b><i><font color=red>", "</font></i></b>"}};
        for (const auto &[open, close] : tags) {
            for (const char *strip : {"true", "stupid"}) {
                QTest::addRow("%s, %s", open.constData(), strip) << open << close << QString::fromLatin1(strip);
            }
        }
    }

    void gatewayWithDeeplyNestedTags()
    {
        QFETCH(QByteArray, open);
        QFETCH(QByteArray, close);
        QFETCH(QString, stripHtml);
        const qsizetype depth = 5 * 1024 * 1024 / (open.size() + close.size());
        const QByteArray page = "<html><body>Domain: deep.test\n" + open.repeated(depth) + "inner"
            + close.repeated(depth) + "\nStatus: after the tags</body></html>\n";
        FakeHttpServer gateway(loopback(2));
        gateway.setDefaultReply(FakeHttpReply::ok(page));
        ServerListBuilder list;
        list.exact(gateway.host(), gateway.port(), QStringLiteral("httpget"))
            .attribute(QStringLiteral("stripHtml"), stripHtml)
            .domains({QStringLiteral("\\.test")})
            .text(QStringLiteral("path"), QStringLiteral("/whois"))
            .text(QStringLiteral("domquery"), QStringLiteral("q=%1"));
        QVERIFY(list.writeTo(ServerListLocation::userListPath()));
        AppSettings::setValue(AppSettings::Timeout, 10000);

        HostileWindow window;
        QVERIFY(window.smart(QStringLiteral("deep.test"), 120000));
        // More than an answer may hold: cut, and what came before the tags shown.
        const QString log = window.log();
        QVERIFY2(log.contains(QStringLiteral("Answer cut: only the first %1 bytes were kept")
                                  .arg(WhoisTransport::defaultMaxAnswerBytes)),
                 qPrintable(log));
        // A cut answer is shown, but the request did not complete.
        QVERIFY(!log.contains(QLatin1String("Request completed")));
        QVERIFY(window.answer().contains(QLatin1String("Domain: deep.test")));
        QVERIFY(!window.answer().contains(QLatin1String("<div")));
    }

    // Trash and referral patterns that backtrack without end on the answer's
    // lines: dropped once the engine gives up on one, and the work bounded in
    // time when every line stays just below the engine's limit. The answer is
    // shown whole either way.
    void catastrophicListPattern_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("budgetMs");
        QTest::addColumn<QString>("logged");
        const int real = ResolutionOptions().referralBudgetMs;
        QTest::newRow("referral, beyond the match limit")
            << false << 40 << real << "Referral pattern (a|aa)+$ is too costly on this answer";
        // The searches just below the limit run until their budget: a
        // lowered one, since the waiting proves nothing more at 5 s.
        QTest::newRow("referral, just below the match limit")
            << false << 20 << 1000 << "Referral search stopped after 1 seconds";
        QTest::newRow("trash, beyond the match limit")
            << true << 40 << real << "Trash pattern (a|aa)+$ is too costly on this answer";
        QTest::newRow("trash, just below the match limit")
            << true << 20 << 1000 << "Trash removal stopped after 1 seconds";
    }

    void catastrophicListPattern()
    {
        QFETCH(bool, trash);
        QFETCH(int, run);
        QFETCH(int, budgetMs);
        QFETCH(QString, logged);
        FakeWhoisServer server(loopback(2));
        QByteArray answer = "Domain: slow.test\n";
        for (int i = 0; i < 40000; ++i)
            answer += QByteArray(run, 'a') + "!\n";
        answer += "Status: shown after\n";
        server.setDefaultReply(FakeWhoisReply::answer(answer));
        const QStringList patterns{QStringLiteral("(a|aa)+$")};
        ServerListBuilder list;
        auto &record = list.exact(server.host(), server.port()).domains({QStringLiteral("\\.test")});
        if (trash)
            record.trash(patterns);
        else
            record.referrals(patterns + QStringList{QStringLiteral("refer: (\\S+)")});
        QVERIFY(list.writeTo(ServerListLocation::userListPath()));

        HostileWindow window;
        window.worker.setOptionsAdjustment([budgetMs](ResolutionOptions &options) {
            options.referralBudgetMs = budgetMs;
            options.trashBudgetMs = budgetMs;
        });
        QVERIFY(window.smart(QStringLiteral("slow.test"), 120000));
        qInfo("request took %lld ms", window.elapsedMs);
        const QString log = window.log();
        QVERIFY2(log.contains(logged), qPrintable(log.right(2000)));
        QVERIFY(log.contains(QLatin1String("Request completed")));
        QVERIFY(window.answer().contains(QLatin1String("Domain: slow.test")));
        QVERIFY(window.answer().contains(QLatin1String("Status: shown after")));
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
