// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "common/AppSettings.h"
#include "common/SignalHub.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"
#include "query/LookupWorker.h"
#include "query/FactsCard.h"
#include "query/LookupForm.h"
#include "query/ServerChooser.h"
#include "FakeWhoisServer.h"
#include "FormSynopsisFakes.h"
#include "LoopbackPorts.h"
#include "StalledListener.h"
#include "TestMain.h"

namespace {

// Operates a real LookupForm through its child widgets: tests type into the combo boxes, press
// Return or Go and read the answer, raw and log views. Requests run while the event loop turns,
// and Go, which is off during a request, coming on again is the sign that one has ended. Most
// requests go to a loopback fake whose host:port is typed as the server. That text goes in before
// the query, because Go is not re-evaluated when only the server changes. Settings are cleared
// before each test, since all forms in the process share them.
QComboBox *queryCombo(LookupForm &form) { return form.findChild<QComboBox *>("queryCombo"); }
QComboBox *serverCombo(LookupForm &form) { return form.findChild<QComboBox *>("serverCombo"); }
QPushButton *goButton(LookupForm &form) { return form.findChild<QPushButton *>("pb_Go"); }
// Finds a text view by its object name anywhere below the form, so those inside the tabs are
// reached as well.
QTextBrowser *view(LookupForm &form, const char *name)
{
    return form.findChild<QTextBrowser *>(QLatin1String(name));
}

// Must equal the first row of the chooser letter for letter, since serverFromText reads the same
// words in other case as a host name. Comparisons wrap it in QString because QCOMPARE wants both
// sides of one type.
const char *const smart = "Smart (Automatic)";

} // namespace

// The tests are independent of one another: each builds its own forms and fakes, and destroys them
// on return. Where a slot has a _data partner it runs once for each row, with init before every
// run.
class TestRequestForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Cleared first and set afterwards, or the time-out would be wiped with the rest. Starting
        // from nothing keeps what one test changes, such as the exclusive fallback, away from the
        // forms of the next.
        QSettings().clear();
        AppSettings::setValue(AppSettings::Timeout, 3000);
    }

    // The window reads a server as every front end does (see
    // tst_serveraddress); a text that names none starts nothing.
    void serverFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("error");
        // The automatic entry gives an empty host, port 0 and no error. Empty text gives the same
        // host and port, so callers must look at the error to tell the two apart.
        QTest::newRow("automatic entry") << smart << "" << 0 << "";
        // Only the exact spelling selects the automatic mode; anything else is taken as a host and
        // gets the default port 43.
        QTest::newRow("automatic entry in other case") << "smart (automatic)" << "smart (automatic)" << 43 << "";
        QTest::newRow("no colon, trimmed") << "  whois.ex.net\t" << "whois.ex.net" << 43 << "";
        QTest::newRow("colon with port") << "whois.ex.net:4343" << "whois.ex.net" << 4343 << "";
        QTest::newRow("host before the colon trimmed") << " whois.ex.net :44" << "whois.ex.net" << 44 << "";
        // The brackets mark where the address ends, so the colons inside it are not taken for the
        // one before the port.
        QTest::newRow("IPv6 with a port") << "[::1]:4343" << "::1" << 4343 << "";
        // 65579 is 65536 + 43: cut to 16 bits it would turn into 43, a port that looks right, so
        // the number has to be checked before it is narrowed.
        QTest::newRow("port beyond 16 bits does not wrap")
            << "h:65579" << "" << 0 << "The port \"65579\" is no number from 1 to 65535.";
        QTest::newRow("non-numeric port") << "whois.ex.net:abc" << "" << 0
                                          << "The port \"abc\" is no number from 1 to 65535.";
        QTest::newRow("empty text") << "" << "" << 0 << "The server name is empty.";
    }

    void serverFromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, error);
        const LookupForm::ServerChoice choice = LookupForm::serverFromText(text);
        QCOMPARE(choice.host, host);
        // Both sides must have the same type for QCOMPARE, so the port is widened to the int of
        // the table.
        QCOMPARE(int(choice.port), port);
        QCOMPARE(choice.error, error);
    }

    // Some 1,400 hosts: in order after "Smart (Automatic)", and typing
    // part of a name lists those that hold it.
    void serverChooserIsSortedAndFilters()
    {
        LookupForm form;
        QComboBox *servers = serverCombo(form);
        QStringList hosts;
        // Starts at 1 because row 0 is the automatic entry, which stands outside the sorted order.
        for (int row = 1; row < servers->count(); ++row)
            hosts << servers->itemText(row);
        QStringList sorted = hosts;
        // The collator has to be set up as the chooser sorts: letter case is ignored and digits
        // count as numbers, so ns2 comes before ns10. A plain string comparison would expect
        // another order.
        QCollator order;
        order.setCaseSensitivity(Qt::CaseInsensitive);
        order.setNumericMode(true);
        std::sort(sorted.begin(), sorted.end(), [&order](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
        QCOMPARE(hosts, sorted);
        QCompleter *filter = servers->completer();
        QVERIFY(filter);
        QCOMPARE(filter->filterMode(), Qt::MatchContains);
        // Typed in capitals, so a match also shows that the filter ignores letter case.
        filter->setCompletionPrefix(QStringLiteral("VERISIGN"));
        // Without this check the loop below would pass on an empty list.
        QVERIFY(filter->completionCount() > 0);
        for (int row = 0; row < filter->completionCount(); ++row) {
            filter->setCurrentRow(row);
            QVERIFY(filter->currentCompletion().contains(QLatin1String("verisign"), Qt::CaseInsensitive));
        }
    }

    // Fixes the object names, the order of the tabs and the state of a new form, on which the
    // helpers above and the other tests rest.
    void widgetTree()
    {
        LookupForm form;
        QCOMPARE(serverCombo(form)->itemText(0), QString(smart));
        QVERIFY(serverCombo(form)->count() > 1);
        // Listed servers are shown as host:port; typedServerReachesOtherWindows looks for its new
        // entry in the same form.
        QVERIFY(serverCombo(form)->itemText(1).contains(':'));
        QVERIFY(!goButton(form)->isEnabled());
        QVERIFY(goButton(form)->isDefault());
        const auto *tabs = form.findChild<QTabWidget *>("tabWidget");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("WhoIs"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Raw"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Synopsis"));
        QVERIFY(form.findChild<QWidget *>("synopsisGenerator"));
    }

    void goFollowsTheTexts()
    {
        LookupForm form;
        QVERIFY(!goButton(form)->isEnabled());
        // The server box of a new form already holds the automatic entry, so the query alone
        // decides whether Go comes on.
        queryCombo(form)->setEditText("ex.com");
        QVERIFY(goButton(form)->isEnabled());
        queryCombo(form)->setEditText("");
        QVERIFY(!goButton(form)->isEnabled());

        // Emptying the server afterwards does not re-evaluate Go.
        queryCombo(form)->setEditText("ex.com");
        serverCombo(form)->setEditText("");
        QVERIFY(goButton(form)->isEnabled());
        // Typing the query while the server text is empty keeps Go off.
        queryCombo(form)->setEditText("ex.org");
        QVERIFY(!goButton(form)->isEnabled());
    }

    // A direct request goes to the server of the chooser, fills the views,
    // keeps Go off until it ends whatever is typed meanwhile, and leaves the
    // log growing across requests.
    void directRequestRunsAndEnds()
    {
        FakeWhoisServer server;
        FakeWhoisReply slow = FakeWhoisReply::answer("Domain: first.test\r\nStatus: ok\r\n");
        // Holds the first request open long enough for the checks below to meet it while it is
        // still running.
        slow.delayMs = 400;
        server.setReply("first.test", slow);
        server.setReply("second.test", FakeWhoisReply::answer("Domain: second.test\r\n"));

        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        serverCombo(form)->setEditText(QStringLiteral("%1:%2").arg(server.host()).arg(server.port()));
        queryCombo(form)->setEditText("first.test");
        QTest::keyClick(queryCombo(form)->lineEdit(), Qt::Key_Return);
        QVERIFY(!goButton(form)->isEnabled());
        // With no request running this edit would switch Go on, as goFollowsTheTexts shows; during
        // one it must not.
        queryCombo(form)->setEditText("other.test");
        QVERIFY(!goButton(form)->isEnabled());
        // Neither Return nor the click may start or queue anything now. The single connection
        // counted below proves that both had no effect.
        QTest::keyClick(queryCombo(form)->lineEdit(), Qt::Key_Return);
        goButton(form)->click();
        QTRY_VERIFY_WITH_TIMEOUT(goButton(form)->isEnabled(), 10000);
        QCOMPARE(server.connectionCount(), 1);
        // The query was taken when the request started, so the name typed afterwards does not
        // reach the server.
        QVERIFY(server.received().value(0).startsWith("first.test"));
        QVERIFY(view(form, "answerTextBrowser")->toPlainText().contains("Status: ok"));
        // What came off the wire, under a line naming the server.
        QCOMPARE(view(form, "rawTextBrowser")->toPlainText().trimmed(),
                 QStringLiteral("\u2500\u2500\u2500 127.0.0.1 \u2500\u2500\u2500\nDomain: first.test\nStatus: ok"));
        const QString firstLog = view(form, "logTextBrowser")->toPlainText();
        QVERIFY(!firstLog.isEmpty());

        queryCombo(form)->setEditText("second.test");
        goButton(form)->click();
        // Checked straight after the click, before the event loop runs again: the views are
        // emptied when a request starts, not when its answer arrives.
        QVERIFY(view(form, "answerTextBrowser")->toPlainText().isEmpty());
        QVERIFY(view(form, "rawTextBrowser")->toPlainText().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(goButton(form)->isEnabled(), 10000);
        QVERIFY(view(form, "answerTextBrowser")->toPlainText().contains("second.test"));
        QVERIFY(!view(form, "answerTextBrowser")->toPlainText().contains("first.test"));
        const QString bothLogs = view(form, "logTextBrowser")->toPlainText();
        // The new log must begin with the whole old one, so lines are appended and earlier ones
        // stay untouched.
        QVERIFY(bothLogs.startsWith(firstLog));
        QVERIFY(bothLogs.size() > firstLog.size());

        // Clears the answer and raw views together but leaves the log, which only clearLog
        // empties.
        form.clearAnswer();
        QVERIFY(view(form, "answerTextBrowser")->toPlainText().isEmpty());
        QVERIFY(view(form, "rawTextBrowser")->toPlainText().isEmpty());
        QCOMPARE(view(form, "logTextBrowser")->toPlainText(), bothLogs);
        form.clearLog();
        QVERIFY(view(form, "logTextBrowser")->toPlainText().isEmpty());
    }

    // A young stored answer is shown again without asking; Shift with Go
    // asks anyway; a past query reopens with its stored answer and no
    // traffic at all; the query box completes from the history.
    void storedAnswersAndHistory()
    {
        FakeWhoisServer server;
        server.setReply("kept.test", FakeWhoisReply::answer("Domain: kept.test\r\nStatus: ok\r\n"));
        const QString target = QStringLiteral("%1:%2").arg(server.host()).arg(server.port());
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        serverCombo(form)->setEditText(target);
        queryCombo(form)->setEditText("kept.test");
        // A simulated mouse click and not click(), because only the former can carry a modifier
        // key.
        const auto go = [&](Qt::KeyboardModifiers modifiers) {
            QTest::mouseClick(goButton(form), Qt::LeftButton, modifiers);
            QTRY_VERIFY_WITH_TIMEOUT(goButton(form)->isEnabled(), 10000);
        };
        go(Qt::NoModifier);
        QCOMPARE(server.connectionCount(), 1);
        // The same query to the same server again: the count stays at 1, so the text shown can
        // only be the stored one.
        go(Qt::NoModifier);
        QCOMPARE(server.connectionCount(), 1);
        QVERIFY(view(form, "answerTextBrowser")->toPlainText().contains("Status: ok"));
        QVERIFY(view(form, "logTextBrowser")->toPlainText().contains("Answer to kept.test taken from the cache"));
        go(Qt::ShiftModifier);
        QCOMPARE(server.connectionCount(), 2);

        // Reopened in another form, with the answer as old as it may be.
        AppSettings::setValue(AppSettings::CacheMaxAge, 0);
        // Created after the requests ended, so its completer can offer the query they left in the
        // history.
        LookupForm other;
        synopsis.apply(other);
        const QAbstractItemModel *completions = queryCombo(other)->completer()->model();
        // The newest first.
        QCOMPARE(completions->index(0, 0).data().toString(), QStringLiteral("kept.test"));
        // Stored answers are now too old for an ordinary request, yet reopening shows one: the age
        // limit does not apply to it, and the count stays at 2.
        other.reopen(QStringLiteral("kept.test"), target);
        QTRY_VERIFY_WITH_TIMEOUT(goButton(other)->isEnabled(), 10000);
        QCOMPARE(server.connectionCount(), 2);
        QCOMPARE(serverCombo(other)->currentText(), target);
        QVERIFY(view(other, "answerTextBrowser")->toPlainText().contains("Status: ok"));
        QVERIFY(view(other, "logTextBrowser")->toPlainText().contains("taken from the cache"));
        // The synopsis would ask the network: it is not made.
        const auto *placeholder = other.findChild<QLabel *>("TempSynopsisLabel");
        // The label is tested for null first, so a missing widget fails the check and does not
        // crash the test.
        QVERIFY(placeholder && placeholder->text().contains("reopened from the history"));
    }

    // The card above the answer shows the facts of the request just ended,
    // and goes with the answer.
    void factsCardFollowsTheRequest()
    {
        FakeWhoisServer server;
        server.setReply("card.test", FakeWhoisReply::answer(
            "Domain Name: card.test\r\nRegistrar: Example Registrar\r\nCreation Date: 2001-02-03\r\n"
            "Name Server: ns1.example.net\r\n"));
        server.setReply("free.test", FakeWhoisReply::answer("No match for \"FREE.TEST\".\r\n"));
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        // Looked up by type alone, without an object name.
        auto *card = form.findChild<FactsCard *>();
        QVERIFY(card);
        // isHidden and not isVisible: the form itself is never shown, so isVisible would be false
        // for the card whatever its own state.
        QVERIFY(card->isHidden());
        serverCombo(form)->setEditText(QStringLiteral("%1:%2").arg(server.host()).arg(server.port()));

        queryCombo(form)->setEditText("card.test");
        goButton(form)->click();
        QTRY_VERIFY_WITH_TIMEOUT(goButton(form)->isEnabled(), 10000);
        QVERIFY(!card->isHidden());
        QCOMPARE(card->field("registrar")->text(), QStringLiteral("Example Registrar"));
        // The expected text comes from the card's own formatter, so the test does not depend on
        // the date format of the machine.
        QCOMPARE(card->field("created")->text(), FactsCard::localDate(QStringLiteral("2001-02-03")));

        queryCombo(form)->setEditText("free.test");
        goButton(form)->click();
        QTRY_VERIFY_WITH_TIMEOUT(goButton(form)->isEnabled(), 10000);
        // The "No match" reply is no failure here: the card turns it into a statement about the
        // name.
        QCOMPARE(card->field("availability")->text(), QStringLiteral("Available"));
        // The registrar of the request before must be gone, or facts of card.test would stand
        // beside free.test.
        QCOMPARE(card->field("registrar")->text(), QString());

        form.clearAnswer();
        QVERIFY(card->isHidden());
    }

    // A query that cannot be right is refused in the log, which stays in
    // view below the answer, and the window is ready for the next one.
    void refusedQueryIsShownAndNothingSent()
    {
        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::answer("r\r\n"));
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        serverCombo(form)->setEditText(QStringLiteral("%1:%2").arg(server.host()).arg(server.port()));
        // The escape takes exactly four hex digits, so the b after it is a letter: the query is a,
        // the control character U+0007, then b.test.
        queryCombo(form)->setEditText(QStringLiteral("a\u0007b.test"));
        goButton(form)->click();
        // Waiting for Go covers a refusal that is reported only after the click has returned. That
        // Go comes on at all is the point: a refused query must not leave the form locked.
        QTRY_VERIFY_WITH_TIMEOUT(goButton(form)->isEnabled(), 10000);
        const QString log = view(form, "logTextBrowser")->toPlainText();
        QVERIFY2(log.contains(QLatin1String("Query refused, nothing was sent: The query holds the control "
                                            "character U+0007")),
                 qPrintable(log));
        QCOMPARE(server.connectionCount(), 0);
    }

    // A server box naming no server is said in the log, in the words of -s,
    // and nothing starts.
    void serverWithABadPortIsRefused()
    {
        FakeWhoisServer server;
        LookupForm form;
        // 70000 lies above 65535 and would wrap to 4464 if it were cut to 16 bits.
        serverCombo(form)->setEditText(QStringLiteral("%1:70000").arg(server.host()));
        queryCombo(form)->setEditText(QStringLiteral("x.test"));
        goButton(form)->click();
        // The server text is read during the click itself, so these checks need no waiting: no
        // request was started and Go never had a reason to go off.
        QVERIFY(!form.isRequestRunning());
        QVERIFY(goButton(form)->isEnabled());
        const QString log = view(form, "logTextBrowser")->toPlainText();
        QVERIFY2(log.contains(QLatin1String("The port \"70000\" is no number from 1 to 65535.")), qPrintable(log));
        QCOMPARE(server.connectionCount(), 0);
    }

    // Where no answer comes, the answer view says so in words: which server
    // failed and why, and what to check; or that the lookup was stopped.
    void noAnswerIsSaidInWords_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("words");
        // The host in the expected text is the literal address typed below. The reason behind the
        // colon is the one for a port on which nothing listens.
        QTest::newRow("failed") << false
                                << QStringList{"No answer came.", "127.0.0.1: Connection refused",
                                               "Check the network connection, the proxy settings"};
        QTest::newRow("stopped") << true << QStringList{"The lookup was stopped before an answer came."};
    }

    void noAnswerIsSaidInWords()
    {
        QFETCH(bool, reachable);
        QFETCH(QStringList, words);
        FakeWhoisServer server;
        // The fake takes the query and never replies, which keeps the lookup open until it is
        // stopped. Only the "stopped" row connects to it.
        server.setDefaultReply(FakeWhoisReply::silence());
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        const quint16 port = reachable ? server.port() : closedPort();
        serverCombo(form)->setEditText(QStringLiteral("127.0.0.1:%1").arg(port));
        queryCombo(form)->setEditText(QStringLiteral("nothing.test"));
        goButton(form)->click();
        if (reachable) {
            // Waits until the query has arrived, so the stop meets a lookup that is waiting for an
            // answer and not one that has yet to connect.
            QTRY_COMPARE_WITH_TIMEOUT(server.received().size(), 1, 10000);
            form.stopRequest();
        }
        QTRY_VERIFY_WITH_TIMEOUT(goButton(form)->isEnabled(), 10000);
        const QString shown = view(form, "answerTextBrowser")->toPlainText();
        for (const QString &part : words)
            QVERIFY2(shown.contains(part), qPrintable(shown));
    }

    // Stop, and closing the window, reach a request whose server never
    // completes the connection, long before the time-out.
    void stopAndCloseDuringAConnect_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("stop") << false;
        QTest::newRow("close") << true;
    }

    void stopAndCloseDuringAConnect()
    {
        QFETCH(bool, close);
        // Raised far above the 20 s allowed below, so a quick end can only come from the stop or
        // the close and not from the time-out.
        AppSettings::setValue(AppSettings::Timeout, 60000);
        StalledListener listener;
        FormSynopsisFakes synopsis;
        // Held by a pointer so that the test can destroy the form at a chosen moment and measure
        // how long that takes.
        auto form = std::make_unique<LookupForm>();
        synopsis.apply(*form);
        // Set up before the click, or a signal sent early would be missed.
        QSignalSpy asking(form.get(), &LookupForm::askingServer);
        serverCombo(*form)->setEditText(QStringLiteral("127.0.0.1:%1").arg(listener.port()));
        queryCombo(*form)->setEditText("stalled.test");
        goButton(*form)->click();
        QTRY_COMPARE(asking.count(), 1);
        // The signal tells that the server is about to be asked; the pause gives the request time
        // to get into the connection attempt that never completes.
        QTest::qWait(300);

        QElapsedTimer clock;
        clock.start();
        if (close) {
            // Destroying the form has to end the running request by itself. The clock started
            // before this line, so a destructor that sat out the time-out would fail the check
            // below.
            form.reset();
        } else {
            form->stopRequest();
            QTRY_VERIFY_WITH_TIMEOUT(goButton(*form)->isEnabled(), 20000);
            // Stopped is kept apart from a failure, although in both cases no answer came.
            QCOMPARE(form->lastResult()->status, LookupStatus::Stopped);
        }
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        AppSettings::setValue(AppSettings::Timeout, 10000);
    }

    void returnWithGoDisabledDoesNothing()
    {
        FakeWhoisServer server;
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        serverCombo(form)->setEditText(QStringLiteral("%1:%2").arg(server.host()).arg(server.port()));
        // With the query empty Go is off. Return is tried in both boxes, since either one can
        // start a request when Go is on.
        QTest::keyClick(serverCombo(form)->lineEdit(), Qt::Key_Return);
        QTest::keyClick(queryCombo(form)->lineEdit(), Qt::Key_Return);
        // There is no signal to wait for when nothing happens, so a fixed pause gives a request
        // started by mistake time to reach the fake.
        QTest::qWait(200);
        QCOMPARE(server.connectionCount(), 0);
        // Not even a message about the missing query is written.
        QVERIFY(view(form, "logTextBrowser")->toPlainText().isEmpty());
    }

    void smartRequestSelectsTheAutomaticEntry()
    {
        FakeWhoisServer server;
        FakeWhoisReply slow = FakeWhoisReply::answer("x\r\n");
        // Keeps the first request running while smartRequest is called; the call would start a
        // lookup of its own if Go were on.
        slow.delayMs = 300;
        server.setDefaultReply(slow);
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        serverCombo(form)->setEditText(QStringLiteral("%1:%2").arg(server.host()).arg(server.port()));
        queryCombo(form)->setEditText("busy.test");
        goButton(form)->click();
        // While a request runs the click of smartRequest does nothing, so the
        // test never starts a smart request that would leave the machine.
        form.smartRequest("next.test");
        // The boxes change at once although the request for busy.test goes on; the count of 1 at
        // the end shows that next.test was only filled in.
        QCOMPARE(serverCombo(form)->currentIndex(), 0);
        QCOMPARE(serverCombo(form)->currentText(), QString(smart));
        QCOMPARE(queryCombo(form)->currentText(), QStringLiteral("next.test"));
        QTRY_VERIFY_WITH_TIMEOUT(goButton(form)->isEnabled(), 10000);
        QCOMPARE(server.connectionCount(), 1);
    }

    void typedServerReachesOtherWindows()
    {
        LookupForm typing;
        LookupForm other;
        LookupForm third;
        // Another choice than the automatic entry, to see that the arrival of a new entry does not
        // disturb it.
        third.findChild<QComboBox *>("serverCombo")->setCurrentIndex(2);
        // Remembered as text and not as a row, because an entry inserted above it would shift the
        // number.
        const QString thirdChoice = serverCombo(third)->currentText();
        const int before = serverCombo(other)->count();

        serverCombo(typing)->setEditText("Typed.Example.Net");
        // Return in the server box takes the name into the lists. No lookup starts, since the
        // query is empty.
        QTest::keyClick(serverCombo(typing)->lineEdit(), Qt::Key_Return);

        QCOMPARE(serverCombo(typing)->currentText(), QStringLiteral("Typed.Example.Net"));
        // The form it was typed in keeps the text as typed and does not list host:port; the entry
        // goes to the other forms.
        QCOMPARE(serverCombo(typing)->findText("Typed.Example.Net:43", Qt::MatchFixedString | Qt::MatchCaseSensitive), -1);
        QCOMPARE(serverCombo(other)->count(), before + 1);
        // Greater than 0 rules out two things at once: -1 for a missing entry, and row 0, which
        // belongs to the automatic entry.
        QVERIFY(serverCombo(other)->findText("Typed.Example.Net:43", Qt::MatchFixedString | Qt::MatchCaseSensitive) > 0);
        QCOMPARE(serverCombo(other)->currentText(), QString(smart));
        QCOMPARE(serverCombo(third)->currentText(), thirdChoice);
        // The default port 43 is added before the server is stored, so later comparisons work on
        // one form of the name.
        QVERIFY(ServerSettings::userServers().contains("Typed.Example.Net:43"));

        // The same server again, in other letter case, is only selected.
        serverCombo(typing)->setEditText("typed.example.net");
        // Host names do not depend on letter case, so no second entry may appear in the other
        // lists.
        QTest::keyClick(serverCombo(typing)->lineEdit(), Qt::Key_Return);
        QCOMPARE(serverCombo(other)->count(), before + 1);
    }

    void exclusiveFallbackRulesEveryChooser()
    {
        LookupForm first;
        LookupForm second;
        // A chooser on its own, used to learn the name of the fallback server so that the test
        // need not hard-code it.
        ServerChooser probe;
        const QString fallback = probe.fallbackName();
        QVERIFY(!fallback.isEmpty());
        // Gives the second form a choice of its own, so the switch to the fallback is tested from
        // two different starting points.
        serverCombo(second)->setCurrentIndex(3);

        AppSettings::setValue(AppSettings::FallbackExclusive, 1);
        // Open forms learn of the change through this signal, so the setting has to be written
        // before it is sent.
        SignalHub().emitFallbackExclusiveChanged();
        for (LookupForm *form : {&first, &second}) {
            QCOMPARE(serverCombo(*form)->currentText(), fallback);
            QVERIFY(!serverCombo(*form)->isEnabled());
        }
        // A form made after the signal has missed it and must read the setting by itself.
        LookupForm later;
        QCOMPARE(serverCombo(later)->currentText(), fallback);
        QVERIFY(!serverCombo(later)->isEnabled());

        AppSettings::setValue(AppSettings::FallbackExclusive, 0);
        SignalHub().emitFallbackExclusiveChanged();
        for (LookupForm *form : {&first, &second, &later}) {
            // Switching the rule off only unlocks the boxes. The fallback stays selected, and the
            // choice the second form had before is not restored.
            QCOMPARE(serverCombo(*form)->currentText(), fallback);
            QVERIFY(serverCombo(*form)->isEnabled());
        }
    }

    void clipboardCommandsFollowTheFocus()
    {
        LookupForm form;
        // The commands act on the widget that has the focus, and a window gets focus only when it
        // is shown, unlike in the other tests.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy paste(&form, &LookupForm::setPasteEnabled);
        QClipboard *clipboard = QApplication::clipboard();

        QLineEdit *edit = queryCombo(form)->lineEdit();
        queryCombo(form)->setFocus();
        edit->setText("copy me");
        edit->selectAll();
        form.copyHandler();
        QCOMPARE(clipboard->text(), QStringLiteral("copy me"));
        // Five characters from the start are "copy " with its blank, so the cut leaves "me" and
        // pasting at position 0 restores the full text.
        edit->setSelection(0, 5);
        form.cutHandler();
        QCOMPARE(edit->text(), QStringLiteral("me"));
        QCOMPARE(clipboard->text(), QStringLiteral("copy "));
        edit->setCursorPosition(0);
        form.pasteHandler();
        QCOMPARE(edit->text(), QStringLiteral("copy me"));
        edit->setCursorPosition(0);
        // Without a selection the character to the right of the cursor goes, which turns "copy me"
        // into "opy me".
        form.deleteHandler();
        QCOMPARE(edit->text(), QStringLiteral("opy me"));

        QTextBrowser *answer = view(form, "answerTextBrowser");
        form.whoisRawChunk("unused");
        answer->setPlainText("answer text");
        answer->selectAll();
        answer->setFocus();
        // The view is read-only, so the move from a field to it must switch Paste off, with one
        // signal and not several.
        QTRY_COMPARE(paste.size(), 1);
        QCOMPARE(paste.at(0).at(0).toBool(), false);
        // A known text, so that a cut which wrongly copied the selection would be noticed.
        clipboard->setText("before");
        form.cutHandler();
        form.pasteHandler();
        form.deleteHandler();
        QCOMPARE(answer->toPlainText(), QStringLiteral("answer text"));
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
        form.copyHandler();
        QCOMPARE(clipboard->text(), QStringLiteral("answer text"));

        // From one view to another: no change; back to a field: paste again.
        view(form, "logTextBrowser")->setFocus();
        // The focus must have arrived first; otherwise the unchanged signal count would be checked
        // before anything could have changed it.
        QTRY_COMPARE(QApplication::focusWidget(), view(form, "logTextBrowser"));
        QCOMPARE(paste.size(), 1);
        serverCombo(form)->setFocus();
        QTRY_COMPARE(paste.size(), 2);
        // The second signal carries true: the server box can be edited, so Paste is available
        // again.
        QCOMPARE(paste.at(1).at(0).toBool(), true);
        serverCombo(form)->lineEdit()->selectAll();
        form.copyHandler();
        QCOMPARE(clipboard->text(), QString(smart));
    }

    void fontSizes()
    {
        LookupForm form;
        form.setUIFontSize(17);
        QCOMPARE(form.getUIFontSize(), 17.0);
        // The size has to reach the labels and controls themselves, not just the value the getter
        // returns.
        for (const char *name : {"label", "labelWhoIs"})
            QCOMPARE(form.findChild<QLabel *>(name)->font().pointSizeF(), 17.0);
        QCOMPARE(goButton(form)->font().pointSizeF(), 17.0);
        QCOMPARE(serverCombo(form)->font().pointSizeF(), 17.0);

        form.setOutputFontSize(12.5);
        QCOMPARE(form.getOutputFontSize(), 12.5);
        // The message is taken as HTML, so the entity appears as a plain > in the log.
        form.whoisMessage("&gt; line");
        const QTextBlock last = view(form, "logTextBrowser")->document()->lastBlock();
        QCOMPARE(last.text(), QStringLiteral("> line"));
        // The size is read from the character format of the newest line, since new text must be
        // written in the output size whatever font the widget has.
        QCOMPARE(last.begin().fragment().charFormat().fontPointSize(), 12.5);
    }

    // Until a size is set explicitly it follows the form's own font.
    void fontChangeSetsSizesNotYetSet()
    {
        LookupForm form;
        // Set explicitly before the font changes, so the output size must stay at 9 through both
        // of them.
        form.setOutputFontSize(9);
        QFont font = form.font();
        font.setPointSize(21);
        form.setFont(font);
        QCOMPARE(form.getUIFontSize(), 21.0);
        QCOMPARE(form.getOutputFontSize(), 9.0);
        font.setPointSize(23);
        form.setFont(font);
        // The first font change gave the interface size its value, 21, and that now counts as set,
        // so the change to 23 no longer moves it.
        QCOMPARE(form.getUIFontSize(), 21.0);
    }
};

// Widgets can only be created under a QApplication, so this file uses the GUI form of the main
// macro.
KESTOVA_GUI_TEST_MAIN(TestRequestForm)
#include "tst_requestform.moc"
