// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QTest>

#include "FakeDnsLookup.h"
#include "FakeHostResolver.h"
#include "FakeRoutingServer.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "gui/SynopsisBrowser.h"
#include "gui/SynopsisWidget.h"

// Takes the synopsis widget from a query to the finished page, with DNS, host resolution and
// routing answered by fakes that init() builds anew for each test. A target with an at sign goes
// through the DNS dialog first; the hosts are then resolved and their addresses looked up at the
// routing server. Generation goes on after the starting call returns, so tests wait on display()
// before they read the page or the exports. Links are followed by emitting the browser's own
// signal.
class tst_SynopsisView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void displayStates();
    void framedSections();
    void scriptLinksSwitchRecordAndAddress();
    void exportText();
    void cancelledDnsLookupChangesNothing();
    void domainWithoutMailServerStartsNothing();

private:
    void runEmail();
    SynopsisBrowser *browser() const { return view->findChild<SynopsisBrowser *>("SynopsisTextBrowser"); }
    // The page's text without the frame pictures.
    QString pageText() const
    {
        return browser()->toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
    }
    void click(const QString &href);
    QString reportText() const;

    std::unique_ptr<FakeRoutingServer> routing;
    std::shared_ptr<FakeHostResolver> resolver;
    // Kept to read the recorded calls and to silence the lookup; init() sets it anew.
    FakeDnsLookup *dns = nullptr;
    std::unique_ptr<SynopsisWidget> view;
};

void tst_SynopsisView::init()
{
    routing = std::make_unique<FakeRoutingServer>();
    // The widget learns of the fake server through the settings, so the endpoint must be stored
    // before a query starts.
    AppSettings::setValue(AppSettings::RoutingServer, routing->endpoint());
    resolver = std::make_shared<FakeHostResolver>();
    // Three addresses for one host give the page address links with idx 0 to 2; mx2.example has
    // just one address.
    resolver->addName("mx1.example", HostEntry {"mx1.example", {}, {"192.0.2.10", "192.0.2.11", "192.0.2.12"}});
    resolver->addName("mx2.example", HostEntry {"mx2.example", {}, {"192.0.2.20"}});
    // This answer has no prefix line, which is why exportText() expects the network prefix to read
    // Unknown.
    routing->setAnswer("192.0.2.20", "org-name: Second Org\ncity: Oslo\n");
    // The service knows mx1's addresses too: each routes to a prefix of its own.
    for (const char *address : {"192.0.2.10", "192.0.2.11", "192.0.2.12"})
        routing->setAnswer(address, "prefix: 192.0.2.0/24\norigin-as: 64500\n");

    view = std::make_unique<SynopsisWidget>();
    dns = new FakeDnsLookup;
    // Preference 10 wins over 20, so the record shown first is the second in this list, at index
    // 1.
    dns->setMailExchangers("example.com", {{"mx1.example", 20}, {"mx2.example", 10}});
    view->setDnsLookup(dns);
    view->setResolver(resolver);
    view->setTimeoutOverride(3000);
    view->resize(500, 400);
    // A child widget counts as visible only once its window is shown, so the isVisible() checks
    // depend on this.
    view->show();
}

void tst_SynopsisView::cleanup()
{
    // The widget goes first, while the server it may still be querying exists.
    view.reset();
    routing.reset();
}

// Meant for a widget that still shows its placeholder: with a synopsis already on display, the
// wait could end before the new run has.
void tst_SynopsisView::runEmail()
{
    view->startSynopsisGeneration("user@example.com");
    QTRY_COMPARE_WITH_TIMEOUT(view->display(), SynopsisWidget::Display::Synopsis, 10000);
}

// The browser passes a page link on only after the click is done, so events are processed here;
// the second round picks up what the first one posted. Callers still wait for the result, as a
// rebuilt page may take longer.
void tst_SynopsisView::click(const QString &href)
{
    emit browser()->anchorClicked(QUrl(href));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A new document each time keeps text from an earlier report out of the result.
QString tst_SynopsisView::reportText() const
{
    QTextDocument doc;
    view->writeSynopsisReport(doc);
    return doc.toPlainText();
}

void tst_SynopsisView::displayStates()
{
    auto *label = view->findChild<QLabel *>("TempSynopsisLabel");
    auto *message = view->findChild<QLabel *>("SynopsisProgressMessage");
    auto *frame = view->findChild<QWidget *>("SynopsisProgressFrame");
    QCOMPARE(view->display(), SynopsisWidget::Display::Placeholder);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QString("A synopsis will be generated when you execute a trace."));
    QVERIFY(!message->isVisible() && !frame->isVisible() && !browser()->isVisible());

    // Holds the routing answer back, so that the progress state lasts long enough to be observed.
    routing->setDelay(300);
    view->startSynopsisGeneration("mx2.example");
    QCOMPARE(dns->calls, QStringList()); // no at sign: no DNS dialog
    QTRY_COMPARE(view->display(), SynopsisWidget::Display::Progress);
    QVERIFY(message->isVisible() && frame->isVisible());
    QVERIFY(!label->isVisible() && !browser()->isVisible());
    QVERIFY(message->text().startsWith("Generating "));
    // No data exists until the run ends, so the report gives its fixed sentence here.
    QCOMPARE(reportText(), QString("There is no synopsis data."));

    QTRY_COMPARE_WITH_TIMEOUT(view->display(), SynopsisWidget::Display::Synopsis, 10000);
    QVERIFY(browser()->isVisible());
    QVERIFY(!label->isVisible() && !message->isVisible() && !frame->isVisible());
    QCOMPARE(view->currentRecordIndex(), 0);

    // A reset drops the data as well as the page, and its argument becomes the placeholder's text.
    view->resetSynopsisReport("cleared");
    QCOMPARE(view->display(), SynopsisWidget::Display::Placeholder);
    QVERIFY(label->isVisible() && !browser()->isVisible());
    QCOMPARE(label->text(), QString("cleared"));
    QCOMPARE(reportText(), QString("There is no synopsis data."));
}

void tst_SynopsisView::framedSections()
{
    view->startSynopsisGeneration("mx2.example");
    QTRY_COMPARE_WITH_TIMEOUT(view->display(), SynopsisWidget::Display::Synopsis, 10000);

    // DNS, ROUTING, LOCATION (the service knows the city), INTERCEPT; no E-MAIL.
    const QString html = browser()->document()->toHtml();
    // The pictures are looked for by name in the HTML because they leave no words in the text;
    // pageText() even removes the characters that stand for them.
    for (const char *piece : {"dns_lt.png", "dns_rt.png", "rou_lt.png", "reg_lt.png", "int_rt.png",
                              "lb.png", "rb.png"})
        QVERIFY2(html.contains(QLatin1String(":/SynRes/") + QLatin1String(piece)), piece);
    QVERIFY(!html.contains("eml_lt.png"));
    const QString text = pageText();
    int at = 0;
    for (const char *title : {"DNS", "ROUTING", "LOCATION", "INTERCEPT"}) {
        // Searching on from the last hit checks the order as well: a title that occurs only
        // earlier gives -1, which is below at.
        const qsizetype next = text.indexOf(QLatin1String(title), at);
        QVERIFY2(next >= at, title);
        at = int(next);
    }
    QVERIFY(text.contains("Oslo"));
}

void tst_SynopsisView::scriptLinksSwitchRecordAndAddress()
{
    runEmail();
    QCOMPARE(dns->calls, QStringList {"MX example.com"});
    // The exchanger of preference 10 is shown first, with the E-MAIL section on top.
    QCOMPARE(view->currentRecordIndex(), 1);
    QVERIFY2(pageText().startsWith("E-MAIL"), qPrintable(pageText().left(80)));
    QVERIFY(pageText().contains("The IP address 192.0.2.20"));

    // For changesynopsis, idx is the place in the DNS list, not the rank by preference: 0 is
    // mx1.example, although its preference is 20.
    click("execscript.fun?name=changesynopsis&idx=0");
    QTRY_COMPARE(view->currentRecordIndex(), 0);
    QVERIFY(pageText().contains("Multiple DNS address records were found for the hostname mx1.example"));
    QVERIFY(pageText().contains("The IP address 192.0.2.10"));

    click("execscript.fun?name=changedns&idx=2");
    QTRY_VERIFY(pageText().contains("The IP address 192.0.2.12"));
    QCOMPARE(view->currentRecordIndex(), 0);

    // Ignored: index outside the record, no index, unknown script.
    const QString before = pageText();
    click("execscript.fun?name=changedns&idx=3");
    click("execscript.fun?name=changedns");
    click("execscript.fun?name=format&idx=0");
    click("execscript.fun?name=changesynopsis&idx=9");
    // Ignored links give nothing to wait for, so the page is compared with the text taken before
    // them. Index 3 is one past the last address, and 9 lies beyond the two records.
    QCOMPARE(pageText(), before);
    QCOMPARE(view->currentRecordIndex(), 0);

    // Each record keeps its own address.
    click("execscript.fun?name=changesynopsis&idx=1");
    QTRY_COMPARE(view->currentRecordIndex(), 1);
    click("execscript.fun?name=changesynopsis&idx=0");
    // mx1.example returns with the address picked earlier through idx=2, not with its first one,
    // 192.0.2.10.
    QTRY_VERIFY(pageText().contains("The IP address 192.0.2.12"));
}

void tst_SynopsisView::exportText()
{
    // Before a run the two exports differ: the HTML is empty, while the report holds a fixed
    // sentence.
    QCOMPARE(view->synopsisForExport(), QString());
    QCOMPARE(reportText(), QString("There is no synopsis data."));

    runEmail();
    const QString html = view->synopsisForExport();
    // Each section opens with this same markup, so counting it counts the sections. A change to
    // the exported table has to be repeated here.
    const QString boxStart = "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\" width=\"100%\"><tr>"
                             "<td width=\"100%\"><b>";
    QVERIFY(html.startsWith(boxStart + "E-MAIL</b></td></tr><tr><td>Multiple mail exchangers"));
    QCOMPARE(html.count(boxStart), 5); // E-MAIL, DNS, ROUTING, LOCATION, INTERCEPT
    QVERIFY(html.endsWith("within the facilities of <b> Second Org</b>.</td></tr></table><br>"));
    QVERIFY(!html.contains("SynRes"));

    const QString text = reportText();
    for (const char *piece : {"E-MAIL", "DNS", "ROUTING", "LOCATION", "INTERCEPT", "Oslo",
                              "The IP address 192.0.2.20 is part of the network prefix Unknown"})
        QVERIFY2(text.contains(QLatin1String(piece)), piece);

    // reportText() returns plain text only, so checking the style sheet takes a document of its
    // own.
    QTextDocument doc;
    view->writeSynopsisReport(doc);
    QCOMPARE(doc.defaultStyleSheet(), QString("font-family:'Verdana';\nfont-size:8pt;"));
}

void tst_SynopsisView::cancelledDnsLookupChangesNothing()
{
    runEmail();
    const QString page = pageText();
    const int queries = int(routing->queries.size());

    // With a silent lookup the dialog stays open until the timer below rejects it.
    dns->setSilent(true);
    // The starting call blocks in the dialog, so the timer has to be set before it.
    QTimer::singleShot(50, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    view->startSynopsisGeneration("other@example.org");

    // The cancel ends the chain at MX: no A lookup follows, unlike after an empty answer.
    QCOMPARE(dns->calls.last(), QString("MX example.org"));
    QCOMPARE(view->display(), SynopsisWidget::Display::Synopsis);
    QCOMPARE(pageText(), page);
    // Gives a run started by mistake time to reach the server; compared at once, the counts could
    // match merely because it was too early.
    QTest::qWait(100);
    QCOMPARE(routing->queries.size(), queries);
    QCOMPARE(view->display(), SynopsisWidget::Display::Synopsis);
}

void tst_SynopsisView::domainWithoutMailServerStartsNothing()
{
    QString shown;
    // The message box blocks the call below, so it is read and closed from a timer queued
    // beforehand.
    QTimer::singleShot(50, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->windowTitle() + "|" + box->text();
            box->accept();
        }
    });
    view->startSynopsisGeneration("user@empty.example");

    // The empty MX answer leads to an A lookup for the same domain, and the message comes after
    // both have found nothing.
    QCOMPARE(dns->calls, (QStringList {"MX empty.example", "A empty.example"}));
    QCOMPARE(shown, QString("Kestova Pro|There is currently no mail server associated\nwith empty.example"));
    QTest::qWait(50);
    QCOMPARE(view->display(), SynopsisWidget::Display::Placeholder);
    QVERIFY(routing->queries.isEmpty());
}

KESTOVA_GUI_TEST_MAIN(tst_SynopsisView)
#include "tst_synopsis_view.moc"
