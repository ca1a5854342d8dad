// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>

#include <memory>

#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "StalledListener.h"
#include "ServerListBuilder.h"
#include "WorkerSignalLog.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "gui/GuiSettings.h"
#include "common/SignalHub.h"
#include "config/ServerListLocation.h"
#include "config/ServerList.h"
#include "query/LogLineHtml.h"
#include "query/LookupWorker.h"

namespace {

using SignalLog = WorkerSignalLog;

// Builds the entries that the separator lines leave in the signal log, with the "message: "
// prefix, so that a test can compare a whole slice of entries at once.
QStringList separators()
{
    QStringList result;
    for (const QString &s : LookupWorker::separatorFragments())
        result << QStringLiteral("message: ") + s;
    return result;
}

// The stored style text for error lines; in the expected line it stands before the colour in the
// span's style attribute.
QString errorStyle()
{
    return AppSettings::stringValue(AppSettings::ErrMsgFont);
}

} // namespace

// Runs a LookupWorker, which is a QThread, against fake servers on the loopback interface and
// checks what it reports and in which order. Reports reach the test's thread queued, so a test
// waits on the signal log before it looks at the entries. A successful request leaves the thread
// waiting for the next one, while a failed request ends the thread and the next call starts it
// again. Destroying the worker has to end it in either state.
class TestWhoisThread : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row, so a test that sets a longer time-out does
    // not pass it on to the next.
    void init()
    {
        AppSettings::setValue(AppSettings::Timeout, 2000);
    }

    void separatorsAreTheThreeFragments()
    {
        // separators() takes its expectations from the same function, so this literal list is what
        // pins down the markup itself.
        QCOMPARE(LookupWorker::separatorFragments(),
                 (QStringList{"<table width=\"100%\" height=\"5\"><tr><td></td></tr></table>",
                              "<table width=\"100%\" height=\"2\" bgcolor=\"black\"><tr><td></td></tr></table>",
                              "<table width=\"100%\" height=\"5\"><tr><td></td></tr></table>"}));
    }

    void successfulRequestsShareOneThread()
    {
        FakeWhoisServer server;
        server.setReply("example.com", FakeWhoisReply::answer("Domain: example.com\r\nok\r\n"));
        server.setReply("example.net", FakeWhoisReply::answer("net\n"));
        LookupWorker worker;
        // Counts how often the thread is started, which tells a reused thread from a restarted
        // one.
        QSignalSpy starts(&worker, &QThread::started);
        SignalLog log(&worker);

        worker.whoisQuery(server.host(), server.port(), QStringLiteral("example.com"));
        QVERIFY(log.waitForFinished(1));
        const QString host = server.host();
        // In the answer entry a bar stands where the raw text has a line feed; the carriage
        // returns stay in both.
        QStringList expected{
            QStringLiteral("message: > <b>Starting whois request: host=%1, port=%2, query=example.com</b>")
                .arg(host).arg(server.port()),
            QStringLiteral("answer: %1 Domain: example.com\r|ok\r|").arg(host),
            QStringLiteral("raw: Domain: example.com\r\nok\r\n"),
            QStringLiteral("message: > Request completed succesfully")};
        expected << separators() << QStringLiteral("finished");
        QCOMPARE(log.entries, expected);

        // Clearing the entries does not reset the count of finished requests, so the next wait is
        // for 2, not 1.
        log.entries.clear();
        worker.whoisQuery(server.host(), server.port(), QStringLiteral("example.net"));
        QVERIFY(log.waitForFinished(2));
        // Index 2 follows the starting line and the answer. value() gives an empty string if the
        // entry is absent, so a short log fails the comparison instead of asserting.
        QCOMPARE(log.entries.value(2), QStringLiteral("raw: net\n"));
        QCOMPARE(log.entries.last(), QStringLiteral("finished"));
        // One start for two requests: the thread stayed alive after the first and took the second.
        QCOMPARE(starts.count(), 1);
        QVERIFY(worker.isRunning());
    }

    void failedRequestEndsTheRun()
    {
        const quint16 port = closedPort();
        LookupWorker worker;
        QSignalSpy starts(&worker, &QThread::started);
        SignalLog log(&worker);

        worker.whoisQuery(QStringLiteral("127.0.0.1"), port, QStringLiteral("example.com"));
        QVERIFY(log.waitForFinished(1));
        // The starting line, the socket error, three separators, the error report and the finished
        // report: 1 + 1 + 3 + 1 + 1 = 7.
        QCOMPARE(log.entries.size(), 7);
        QVERIFY(log.entries.at(0).contains(QLatin1String("Starting whois request")));
        QCOMPARE(log.entries.at(1),
                 QStringLiteral("message: > <span style=\"%1 color: #ff0000;\">Socket error: "
                                "Connection refused</span>")
                     .arg(errorStyle()));
        QCOMPARE(log.entries.mid(2, 3), separators());
        QCOMPARE(log.entries.at(6), QStringLiteral("finished"));
        QCOMPARE(log.entries.at(5),
                 QStringLiteral("error: %1 Connection refused")
                     .arg(int(QAbstractSocket::ConnectionRefusedError)));
        // The finished report can arrive before the thread has ended, so its end is polled for.
        // Waiting here also makes the next request start from a thread that is surely over.
        QTRY_VERIFY(worker.isFinished());

        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::answer("second run\n"));
        log.entries.clear();
        worker.whoisQuery(server.host(), server.port(), QStringLiteral("x"));
        QVERIFY(log.waitForFinished(2));
        QVERIFY(log.entries.contains(QStringLiteral("raw: second run\n")));
        // Unlike after a success, the second request needed a second start.
        QCOMPARE(starts.count(), 2);
    }

    void requestHandedOverWhileAFailedRunEnds()
    {
        // The next request follows the failure's finished() at once, while
        // the failed run may still be on its way out; it must always run.
        const quint16 port = closedPort();
        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::answer("answered\n"));
        LookupWorker worker;
        SignalLog log(&worker);
        int answered = 0;
        // Starts at 1 for the request made directly below; the handler adds one for each request
        // it hands over. The last wait uses it to know how many must finish.
        int handedOver = 1;
        bool failNext = true;
        // Queued calls still pending at the end die with this context.
        auto context = std::make_unique<QObject>();
        // Each finished report hands over the next request, alternating between the fake server
        // and the closed port. The first request fails, so the even ones are answered.
        connect(&worker, &LookupWorker::reported, context.get(), [&](const WorkerReport &report) {
            if (report.kind == WorkerReport::Kind::Raw)
                ++answered;
            if (report.kind != WorkerReport::Kind::Finished)
                return;
            if (failNext)
                worker.whoisQuery(server.host(), server.port(), QStringLiteral("ok"));
            else
                worker.whoisQuery(QStringLiteral("127.0.0.1"), port, QStringLiteral("fail"));
            failNext = !failNext;
            ++handedOver;
        });
        worker.whoisQuery(QStringLiteral("127.0.0.1"), port, QStringLiteral("fail"));
        QVERIFY(log.waitForFinished(40, 60000));
        // Ends the chain: without the handler, no further request is handed over, so handedOver is
        // final and the wait below has a fixed target.
        context.reset();
        QVERIFY(log.waitForFinished(handedOver, 20000));
        // Of the first 40 requests every second one goes to the fake server, which makes 20
        // answers; the bound is one lower.
        QVERIFY(answered >= 19);
    }

    void queryReductionIsLoggedAndSent()
    {
        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::answer("r\n"));
        LookupWorker worker;
        SignalLog log(&worker);
        // The query is cut down to the host name of the URL. The angle brackets in the path show
        // that the logged original is escaped.
        worker.whoisQuery(server.host(), server.port(),
                          QStringLiteral("http://www.example.com/a<b>"));
        QVERIFY(log.waitForFinished(1));
        QCOMPARE(log.entries.first(),
                 QStringLiteral("message: > Query http://www.example.com/a&lt;b&gt; was changed "
                                "to www.example.com"));
        // The connection must be closed before the received bytes are compared, or the query might
        // be read while still incomplete.
        QVERIFY(server.waitForClosed(1));
        QCOMPARE(server.received().value(0), QByteArray("www.example.com\r\n"));
    }

    void directQueryIsNotTrimmedButLineBreaksAreRefused()
    {
        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::answer("r\n"));
        LookupWorker worker;
        SignalLog log(&worker);
        worker.whoisQuery(server.host(), server.port(), QStringLiteral(" spaced "));
        QVERIFY(log.waitForFinished(1));
        QVERIFY(server.waitForClosed(1));
        // Both spaces go out as typed; just the line end of the protocol is added.
        QCOMPARE(server.received().value(0), QByteArray(" spaced \r\n"));

        log.entries.clear();
        worker.whoisQuery(server.host(), server.port(), QStringLiteral("a\r\nb"));
        QVERIFY(log.waitForFinished(2));
        // The refusal is logged and reported as the run's error, as a
        // failed exchange is: the form shows it either way.
        const QString why = QStringLiteral("The query holds the control character U+000D; a query is "
                                           "one line of printable text.");
        // The refusal, three separators, the error report and the finished report make 6. There is
        // no starting line, as no request was begun. The character named is the carriage return,
        // the first of the two in "a\r\nb".
        QCOMPARE(log.entries.size(), 6);
        QVERIFY2(log.entries.at(0).contains(QLatin1String("Query refused, nothing was sent: ") + why),
                 qPrintable(log.entries.at(0)));
        QCOMPARE(log.entries.mid(1, 3), separators());
        QCOMPARE(log.entries.at(4), QStringLiteral("error: -1 ") + why);
        QCOMPARE(log.entries.at(5), QStringLiteral("finished"));
        // Still the one connection of the first query, so the refused one never reached the
        // server.
        QCOMPARE(server.connectionCount(), 1);
    }

    void destructionWhileWaitingReturns()
    {
        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::answer("r\n"));
        auto worker = std::make_unique<LookupWorker>();
        SignalLog log(worker.get());
        worker->whoisQuery(server.host(), server.port(), QStringLiteral("x"));
        QVERIFY(log.waitForFinished(1));
        QTRY_VERIFY(!log.entries.isEmpty());
        worker.reset(); // would hang if the waiting worker missed the wake-up
    }

    void destructionDuringAKeptOpenExchange()
    {
        // Far above the bound checked at the end, so a quick return cannot be the time-out running
        // out.
        AppSettings::setValue(AppSettings::Timeout, 60000);
        FakeWhoisServer server;
        FakeWhoisReply reply = FakeWhoisReply::answer("partial\n");
        // The server sends its text but does not close, so the worker has no end of answer to stop
        // at and is still in the exchange when it is destroyed.
        reply.keepOpen = true;
        server.setDefaultReply(reply);
        auto worker = std::make_unique<LookupWorker>();
        worker->whoisQuery(server.host(), server.port(), QStringLiteral("x"));
        QVERIFY(server.waitForConnections(1));
        QElapsedTimer clock;
        clock.start();
        worker.reset();
        // The exchange stops reading at the quit flag instead of waiting out
        // the 60 s time-out.
        QVERIFY(clock.elapsed() < 30000);
    }

    void markedLinesUseKindStyleAndColour_data()
    {
        // The enum values travel as int, which needs no metatype declaration, and are cast back in
        // the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("colourKey");
        QTest::addColumn<int>("styleKey");
        QTest::addColumn<QString>("defaultColour");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("words");
        QTest::newRow("information") << int(LogLineMarker::Information) << int(AppSettings::InfMsgColor)
                                     << int(AppSettings::InfMsgFont) << "#00a000"
                                     << int(LogEvent::Kind::ReferralFound) << "Referral found: ";
        QTest::newRow("warning") << int(LogLineMarker::Warning) << int(AppSettings::WrnMsgColor)
                                 << int(AppSettings::WrnMsgFont) << "#0000ff"
                                 << int(LogEvent::Kind::RdapNoService) << "No RDAP service known for ";
        QTest::newRow("error") << int(LogLineMarker::Error) << int(AppSettings::ErrMsgColor)
                               << int(AppSettings::ErrMsgFont) << "#ff0000"
                               << int(LogEvent::Kind::SocketError) << "Socket error: ";
    }

    void markedLinesUseKindStyleAndColour()
    {
        QFETCH(int, kind);
        QFETCH(int, colourKey);
        QFETCH(int, styleKey);
        QFETCH(QString, defaultColour);
        QFETCH(int, event);
        QFETCH(QString, words);
        const auto colourSetting = AppSettings::Key(colourKey);
        const auto styleSetting = AppSettings::Key(styleKey);
        // Without stored values the defaults apply. The keys are removed here as well as at the
        // end because a failed comparison returns early and skips the lines there.
        QSettings().remove(AppSettings::keyName(colourSetting));
        QSettings().remove(AppSettings::keyName(styleSetting));
        // The argument holds markup and a place marker: the first must come out escaped, the
        // second unchanged.
        const LogEvent line{LogEvent::Kind(event), {QStringLiteral("a<b> 100%1")}};

        LookupWorker worker;
        const QString defaultStyle = GuiSettings::styleOf(QGuiApplication::font());
        // The expected line is joined with + because arg() would replace the %1 that belongs to
        // the text.
        QCOMPARE(LogLineHtml::of(line, worker.logMarker()),
                 QStringLiteral("> <span style=\"") + defaultStyle + QStringLiteral(" color: ")
                     + defaultColour + QStringLiteral(";\">") + words + QStringLiteral("a&lt;b&gt; 100%1</span>"));
        QCOMPARE(worker.logMarker().style(LogLineMarker::Kind(kind)), defaultStyle);

        // A stored colour's alpha is ignored; a changed style applies from the
        // next line on once the hub announces it.
        AppSettings::setValue(colourSetting, quint32(0x10abcdef));
        QFont font(QStringLiteral("Serif"), 17);
        font.setBold(true);
        GuiSettings::setFontStyle(styleSetting, font);
        // This hub is created after the worker and is not handed to it, so the announcement has to
        // reach the worker across hub objects. The settings are stored before it, as the marker
        // takes up the new values then.
        SignalHub hub;
        hub.emitColoursChanged();
        QCOMPARE(LogLineHtml::of(line, worker.logMarker()),
                 QStringLiteral("> <span style=\"") + GuiSettings::styleOf(font) + QStringLiteral(" color: #abcdef;\">")
                     + words + QStringLiteral("a&lt;b&gt; 100%1</span>"));
        QSettings().remove(AppSettings::keyName(colourSetting));
        QSettings().remove(AppSettings::keyName(styleSetting));
    }

    // Stop ends the request that waits on a server which never answers, at
    // once and without a socket error; a request handed over afterwards runs.
    void stopEndsTheRunningRequestOnly_data()
    {
        QTest::addColumn<bool>("smart");
        QTest::newRow("named server") << false;
        QTest::newRow("smart resolution") << true;
    }

    void stopEndsTheRunningRequestOnly()
    {
        QFETCH(bool, smart);
        // Four times the 5 seconds allowed for the stop below, so an end by time-out fails the
        // test.
        AppSettings::setValue(AppSettings::Timeout, 20000);
        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::silence());
        server.setReply("answers.test", FakeWhoisReply::answer("here\n"));
        // Smart resolution asks the fake for names under .test; the user's
        // list is put back afterwards for the other tests.
        ServerListLocation::prepareUserList();
        QFile userList(ServerListLocation::userListPath());
        QVERIFY(userList.open(QIODevice::ReadOnly));
        const QByteArray original = userList.readAll();
        // Closed so that the guard can open the same object again for writing.
        userList.close();
        // Set up before the list is overwritten. It runs on every way out of the function,
        // including the early return of a failed check, so later tests find the user's list as it
        // was.
        const auto restore = qScopeGuard([&] {
            QVERIFY(userList.open(QIODevice::WriteOnly | QIODevice::Truncate));
            userList.write(original);
        });
        ServerListBuilder list;
        list.exact(server.host(), server.port()).domains({QStringLiteral("\\.test")});
        QVERIFY(list.writeTo(ServerListLocation::userListPath()));
        // An empty host with port 0 leaves the choice of server to smart resolution, which finds
        // the fake through the list entry for .test.
        const QString host = smart ? QString() : server.host();
        const quint16 port = smart ? 0 : server.port();

        LookupWorker worker;
        SignalLog log(&worker);
        QStringList asking;
        int errors = 0;
        connect(&worker, &LookupWorker::reported, this, [&](const WorkerReport &report) {
            if (report.kind == WorkerReport::Kind::AskingServer)
                asking << report.server;
            errors += report.kind == WorkerReport::Kind::Failed;
        });
        worker.whoisQuery(host, port, QStringLiteral("silent.test"));
        // The stop must meet a request that is already connected and waiting, not one still being
        // prepared.
        QTRY_COMPARE(server.connectionCount(), 1);
        // Reports reach this thread queued, possibly after the fake counted
        // the connection.
        QTRY_COMPARE(asking.count(), 1);
        QCOMPARE(asking.at(0), server.host());

        QElapsedTimer clock;
        clock.start();
        worker.stopRequests();
        QVERIFY(log.waitForFinished(1, 10000));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(log.entries.join('\n').contains(QLatin1String("Request stopped")), qPrintable(log.entries.join('\n')));
        QVERIFY(!log.entries.join('\n').contains(QLatin1String("Socket error")));
        // A stop is not a failure: it appears in the log, but no error is reported.
        QCOMPARE(errors, 0);

        // The same worker takes the next request, which shows that the stop does not carry over to
        // it.
        worker.whoisQuery(host, port, QStringLiteral("answers.test"));
        QVERIFY(log.waitForFinished(2, 10000));
        QVERIFY(log.entries.contains(QStringLiteral("raw: here\n")));
        // The entries were not cleared in between, so a count of 1 means that the second request
        // was not stopped as well.
        QCOMPARE(log.entries.filter(QStringLiteral("Request stopped")).size(), 1);
    }

    // A server whose connection never completes holds neither a stop nor the
    // window's end for the time-out: the stop reaches the connect attempt.
    void stopReachesAConnectInProgress_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("stopped") << 0;
        QTest::newRow("worker destroyed") << 1;
        QTest::newRow("worker released") << 2;
    }

    void stopReachesAConnectInProgress()
    {
        QFETCH(int, how);
        AppSettings::setValue(AppSettings::Timeout, 60000);
        StalledListener listener;
        auto worker = std::make_unique<LookupWorker>();
        SignalLog log(worker.get());
        QStringList asking;
        connect(worker.get(), &LookupWorker::reported, this, [&asking](const WorkerReport &report) {
            if (report.kind == WorkerReport::Kind::AskingServer)
                asking << report.server;
        });
        worker->whoisQuery(listener.host().toString(), listener.port(), QStringLiteral("x"));
        // The report shows that the worker has come as far as this server; the short wait after it
        // lets the connect attempt get under way.
        QTRY_COMPARE(asking.size(), 1);
        // Well inside the connect attempt.
        QTest::qWait(300);

        QElapsedTimer clock;
        clock.start();
        // All three ways share one clock. Stopping keeps the worker and waits for its finished
        // report, while destroying it returns once its thread has ended.
        if (how == 0) {
            worker->stopRequests();
            QVERIFY(log.waitForFinished(1, 20000));
            QVERIFY2(log.entries.join('\n').contains(QLatin1String("Request stopped")),
                     qPrintable(log.entries.join('\n')));
        } else if (how == 1) {
            worker.reset();
        } else {
            // The unique_ptr gives up ownership first, since the released worker deletes itself.
            // The QPointer turns null when that has happened, and polling for it keeps the event
            // loop running meanwhile.
            QPointer<LookupWorker> released(worker.release());
            released->release();
            QTRY_VERIFY(released.isNull());
        }
        // A third of the 60 second time-out, so the end must come from the stop and not from the
        // connect attempt giving up.
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    }
};

// Marked lines default to the style of the GUI application's font.
KESTOVA_GUIAPP_TEST_MAIN(TestWhoisThread)
#include "tst_lookupworker.moc"
