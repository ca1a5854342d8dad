// SPDX-License-Identifier: GPL-3.0-or-later
// Answers that would keep the engine working without end, met through a query
// window: markup nested millions deep and list patterns that backtrack on
// every line. Each request ends within its bound, says so in the log, and
// shows the answer; the memory of the process stays bounded.

#include <QApplication>

#include "FakeHttpServer.h"
#include "FakeWhoisServer.h"
#include "HostileWindow.h"
#include "LoopbackPorts.h"
#include "PeakMemory.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/ServerListLocation.h"
#include "engine/WhoisTransport.h"

class TestHostileWork : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { HostileWindow::prepareSettings(); }

    // The peak over every case: 5 MB of markup included.
    void cleanupTestCase() { PeakMemory::verifyBelowMiB(300); }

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
};

KESTOVA_GUI_TEST_MAIN(TestHostileWork)
#include "tst_hostilework.moc"
