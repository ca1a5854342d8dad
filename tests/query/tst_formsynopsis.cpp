// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "FakeWhoisServer.h"
#include "FormSynopsisFakes.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "query/ExportDialogs.h"
#include "query/LookupForm.h"
#include "gui/SynopsisWidget.h"

namespace {

// A file that cannot be opened reads as an empty string. A test for text that must be absent would
// pass on that, so callers first check for something that must be present.
QString readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

const char *const placeholder = "A synopsis will be generated when you execute a trace.";

} // namespace

// The query window's "Synopsis" tab: Go starts the synopsis of the query,
// Clear Answer resets it, Save and Print of the tab use its export.
class TestFormSynopsis : public QObject
{
    Q_OBJECT

private:
    // The form uses the fakes and the server, so it is declared last: members are destroyed in
    // reverse order, and the form goes first.
    std::unique_ptr<FormSynopsisFakes> fakes;
    std::unique_ptr<FakeWhoisServer> whois;
    std::unique_ptr<LookupForm> form;

    // Looked up anew on each call, so no pointer outlives the form that init() replaces for every
    // test. It needs a living form.
    SynopsisWidget *synopsis() const
    {
        return form->findChild<SynopsisWidget *>(QStringLiteral("synopsisGenerator"));
    }
    // Images stand in the plain text as object replacement characters. They are taken out so that
    // a test can compare the start of the page with a title.
    QString page() const
    {
        return synopsis()->findChild<QTextBrowser *>(QStringLiteral("SynopsisTextBrowser"))
            ->toPlainText()
            .remove(QChar::ObjectReplacementCharacter);
    }
    // Goes the way of a user, through the combo box and the button. It returns while the query is
    // still running, so the caller has to wait for the result.
    void go(const QString &query)
    {
        form->findChild<QComboBox *>(QStringLiteral("queryCombo"))->setEditText(query);
        form->findChild<QPushButton *>(QStringLiteral("pb_Go"))->click();
    }
    // Waits for two things, since the synopsis and the WHOIS request run side by side: the
    // finished page, then the Go button, which is enabled again when the query is over.
    void runToSynopsis(const QString &query)
    {
        go(query);
        QTRY_COMPARE_WITH_TIMEOUT(synopsis()->display(), SynopsisWidget::Display::Synopsis, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(form->findChild<QPushButton *>(QStringLiteral("pb_Go"))->isEnabled(),
                                 10000);
    }
    // The handler answers in place of the file dialog, which would otherwise block the test. It is
    // taken away again so that it cannot answer for a later test. What gets saved depends on the
    // current tab, which init() selects.
    void saveAs(const QString &name)
    {
        ExportDialogs::setSaveFileNameHandler(
            [name](QWidget *, const QString &, const QString &, const QString &) { return name; });
        form->saveAnswer();
        ExportDialogs::setSaveFileNameHandler({});
    }

private Q_SLOTS:
    void init()
    {
        // Clears what an earlier test stored. It must come before the time-out is set, or it would
        // wipe that too.
        QSettings().clear();
        AppSettings::setValue(AppSettings::Timeout, 3000);
        fakes = std::make_unique<FormSynopsisFakes>();
        fakes->resolver->addName("host.test", HostEntry {"host.test", {}, {"192.0.2.5"}});
        fakes->resolver->addName("mx.mail.test", HostEntry {"mx.mail.test", {}, {"192.0.2.25"}});
        fakes->routing.setAnswer("192.0.2.5", "org-name: Host Org\ncity: Oslo\n");
        fakes->routing.setAnswer("192.0.2.25", "org-name: Mail Org\ncity: Bergen\n");
        fakes->mailDomain = "mail.test";
        fakes->mailServers = {{"mx.mail.test", 10}};
        whois = std::make_unique<FakeWhoisServer>();
        whois->setDefaultReply(FakeWhoisReply::answer("Domain: any\r\n"));

        form = std::make_unique<LookupForm>();
        // The fakes have to be in place before the first query, or the form would work with its
        // own services.
        fakes->apply(*form);
        // Names the server directly as host and port, so the request reaches the local fake.
        form->findChild<QComboBox *>(QStringLiteral("serverCombo"))
            ->setEditText(QStringLiteral("%1:%2").arg(whois->host()).arg(whois->port()));
        // Save and Print act on the current tab, and the visibility checks need the page in front,
        // so the synopsis tab is chosen here for every test.
        form->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
        form->resize(600, 500);
        form->show();
    }

    // The form goes first, while the server and the fakes it uses still exist.
    void cleanup()
    {
        form.reset();
        whois.reset();
        fakes.reset();
    }

    void goStartsTheSynopsisOfTheQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("analysed");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<QString>("city");
        QTest::newRow("host name") << "host.test" << "192.0.2.5" << "DNS" << "Oslo";
        // The part after the @ is looked up for its mail exchanger, and the address of that host
        // is analysed, not one of mail.test itself.
        QTest::newRow("e-mail address: its mail exchanger") << "user@mail.test" << "192.0.2.25"
                                                            << "E-MAIL" << "Bergen";
    }

    void goStartsTheSynopsisOfTheQuery()
    {
        QFETCH(QString, query);
        QFETCH(QString, analysed);
        QFETCH(QString, firstTitle);
        QFETCH(QString, city);

        QCOMPARE(synopsis()->display(), SynopsisWidget::Display::Placeholder);
        runToSynopsis(query);
        // The address ends the routing request on a line of its own. value(0) gives an empty entry
        // if nothing was asked, so the check fails instead of reading past the end.
        QVERIFY(fakes->routing.queries.value(0).endsWith("\n" + analysed));
        const QString text = page().trimmed();
        QVERIFY2(text.startsWith(firstTitle), qPrintable(text.left(60)));
        QVERIFY(text.contains("The IP address " + analysed));
        QVERIFY(text.contains(city));
        // The WHOIS request went out as well.
        QCOMPARE(whois->connectionCount(), 1);
    }

    // Stop ends the synopsis with the query: the page is back to its
    // placeholder long before the slow routing service would answer.
    void stopEndsTheSynopsisToo()
    {
        FakeWhoisReply slow = FakeWhoisReply::answer("Domain: any\r\n");
        slow.delayMs = 5000;
        whois->setDefaultReply(slow);
        fakes->routing.setDelay(5000);
        go("host.test");
        // Stop has to meet a synopsis at work, so the test waits until the routing request is out;
        // its answer is still up to 5 seconds away.
        QTRY_VERIFY_WITH_TIMEOUT(!fakes->routing.queries.isEmpty(), 5000);
        QCOMPARE(synopsis()->display(), SynopsisWidget::Display::Progress);
        form->stopRequest();
        // The 3 seconds allowed are fewer than the 5 the routing service takes, so its answer
        // cannot be what ends the progress display.
        QTRY_COMPARE_WITH_TIMEOUT(synopsis()->display(), SynopsisWidget::Display::Placeholder, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(form->findChild<QPushButton *>(QStringLiteral("pb_Go"))->isEnabled(), 3000);
        QCOMPARE(synopsis()->findChild<QLabel *>(QStringLiteral("TempSynopsisLabel"))->text(), QString(placeholder));
    }

    void clearAnswerResetsTheSynopsisPlaceholderText()
    {
        runToSynopsis("host.test");
        // The pointer is kept across the clearing: the same label is hidden and shown again, not
        // made anew.
        auto *label = synopsis()->findChild<QLabel *>(QStringLiteral("TempSynopsisLabel"));
        QVERIFY(!label->isVisible());

        form->clearAnswer();
        QCOMPARE(synopsis()->display(), SynopsisWidget::Display::Placeholder);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString(placeholder));
        QVERIFY(!synopsis()->findChild<QTextBrowser *>(QStringLiteral("SynopsisTextBrowser"))->isVisible());
    }

    void saveOfTheSynopsisTabWritesTheExport()
    {
        QTemporaryDir out;
        // Saving before any query still writes a whole page, which says that there is no data.
        saveAs(out.filePath("before"));
        QString content = readFile(out.filePath("before"));
        QVERIFY(content.contains("<html"));
        QVERIFY(content.contains("There is no synopsis data."));

        runToSynopsis("host.test");
        saveAs(out.filePath("after"));
        content = readFile(out.filePath("after"));
        QVERIFY(content.contains("<html"));
        QVERIFY(!content.contains("There is no synopsis data."));
        int at = 0;
        for (const char *title : {">DNS<", ">ROUTING<", ">LOCATION<", ">INTERCEPT<"}) {
            // Each search starts at the title before, so the titles must come in this order. With
            // DNS found at 100, a missing ROUTING gives -1, and -1 >= 100 fails. The angle
            // brackets keep the word from matching inside running text.
            const qsizetype next = content.indexOf(QLatin1String(title), at);
            QVERIFY2(next >= at, title);
            at = int(next);
        }
        // Read back as a document, so that tags inside a sentence do not break up the text
        // searched for.
        QTextDocument saved;
        saved.setHtml(content);
        QVERIFY(saved.toPlainText().contains("The IP address 192.0.2.5 is part of the network prefix"));
        QVERIFY(saved.toPlainText().contains("Oslo"));
        // Plain bordered boxes, no frame pictures.
        QVERIFY(!content.contains("SynRes"));
        QVERIFY(content.contains("border=\"1\""));

        // After Clear Answer there is nothing to save again.
        form->clearAnswer();
        saveAs(out.filePath("cleared"));
        QVERIFY(readFile(out.filePath("cleared")).contains("There is no synopsis data."));
    }

    void printOfTheSynopsisTabPrintsTheReport()
    {
        runToSynopsis("host.test");
        QTemporaryDir out;
        QPrinter printer;
        // Writing to a PDF file needs no real printer and leaves something to check.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath("synopsis.pdf"));
        // Stands in for the print dialog and returns true, as if the user had accepted it.
        ExportDialogs::setPrintHandler([](QWidget *, QPrinter *) { return true; });
        form->print(&printer);
        ExportDialogs::setPrintHandler({});
        // The size is 0 for a missing file as well as for an empty one, so one check covers both.
        QVERIFY(QFileInfo(out.filePath("synopsis.pdf")).size() > 0);
    }
};

KESTOVA_GUI_TEST_MAIN(TestFormSynopsis)
#include "tst_formsynopsis.moc"
