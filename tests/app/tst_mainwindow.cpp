// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QTextBrowser>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include "FakeHttpServer.h"
#include "FakeWhoisServer.h"
#include "FormSynopsisFakes.h"
#include "TestMain.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "common/AppSettings.h"
#include "config/CurrentServerList.h"
#include "config/RdapBootstrap.h"
#include "config/ServerList.h"
#include "gui/DataAgeNote.h"
#include "preferences/PreferencesDialog.h"
#include "facts/AnswerFacts.h"
#include "query/FactsCard.h"
#include "batchwindow/BatchWindow.h"
#include "query/LookupForm.h"
#include "store/AnswerCache.h"
#include "store/LookupHistory.h"
#include "store/StoreConnection.h"
#include "query/RequestStatus.h"
#include "update/UpgradeDialog.h"

namespace {

// Looks the action up by its object name, at whatever depth it sits below the window. With
// assertions on, a name that is gone stops the run here instead of at a null pointer in the test.
QAction *action(QWidget *window, const char *name)
{
    auto *a = window->findChild<QAction *>(QLatin1String(name));
    Q_ASSERT(a);
    return a;
}

QToolBar *toolBar(QWidget *window)
{
    return window->findChild<QToolBar *>(QStringLiteral("toolBar"));
}

// A window that is closed but not yet deleted is still among the top-level widgets, and so is one
// that was not shown yet. The hidden state leaves both out, so the list holds only windows on
// show.
QList<MainWindow *> openWindows()
{
    QList<MainWindow *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *o = qobject_cast<MainWindow *>(w); o && !w->testAttribute(Qt::WA_WState_Hidden))
            out.append(o);
    }
    return out;
}

// Closing a window leaves its deletion to a posted event, which would wait for the event loop.
// Sending the deferred deletes here, for all receivers, makes the windows go before the next test
// starts.
void closeAll()
{
    for (MainWindow *w : openWindows())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In the middle of the area, to within the window's frame.
bool isCentred(QWidget *window, const QRect &area)
{
    // The frame counts, not the content alone. A centre that is off by (5, -8) passes; one off by
    // (0, 11) is logged with both rectangles and fails.
    const QPoint off = window->frameGeometry().center() - area.center();
    if (qAbs(off.x()) <= 10 && qAbs(off.y()) <= 10)
        return true;
    qWarning() << window->frameGeometry() << "is not centred in" << area;
    return false;
}

// Removing a group from QSettings removes the keys below it too, so the size, place, split, tab
// and toolbar style saved by earlier windows are gone. Call it before the window is made whose
// defaults are wanted.
void clearLayout()
{
    QSettings().remove(QStringLiteral("layout"));
}

} // namespace

// Windows made with new are left open by most tests and closed by cleanup(), which runs after each
// of them. The settings outlive a test, though, because a closing window saves its layout; a test
// that depends on the layout clears it or writes its own values first. The update server is shared
// by the whole run.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Lives from initTestCase() to cleanupTestCase(), since the vendor address in the settings
    // points to its port all that time.
    std::unique_ptr<FakeHttpServer> server;
    // A size every window can take whatever its content's minimum is.
    QSize roomy;

    void measureRoomy(MainWindow *window)
    {
        // With a minimum of 380 x 350 this gives 400 x 350, and with the margin 440 x 380. The
        // margin keeps the size above the minimum, so a window that is resized to it takes it
        // exactly.
        roomy = window->minimumSizeHint().expandedTo(QSize(400, 330)) + QSize(40, 30);
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<FakeHttpServer>();
        server->setReply("/versioncheck/", FakeHttpReply::ok("3.0\n1\n"));
        // The port is known only once the fake server is there, and the address must be in the
        // settings before the first window is made, because that window asks for the version by
        // itself.
        AppSettings::setValue(AppSettings::VendorUrl,
                              QStringLiteral("http://%1:%2").arg(server->host()).arg(server->port()));
    }
    void init()
    {
        // In a full run the first test measures the size itself; a test run alone finds it unset
        // and gets it from a probe window. The first test is left out because the probe would be
        // the first window of the process and take the check that the test waits for.
        if (!roomy.isValid() && QTest::currentTestFunction() != QByteArray("onlyFirstWindowChecksAtStartup")) {
            MainWindow probe(0, nullptr, {});
            measureRoomy(&probe);
        }
    }
    void cleanup() { closeAll(); }
    void cleanupTestCase() { server.reset(); }

    // Must run first: the first window of the process is the one that checks.
    void onlyFirstWindowChecksAtStartup()
    {
        QString prompt;
        QTimer answerer;
        // The prompt comes up without the test asking for it. The timer looks for it every 20 ms
        // while the test waits, keeps its text for the comparison below and turns the offer down.
        connect(&answerer, &QTimer::timeout, this, [&] {
            for (MainWindow *w : openWindows()) {
                if (auto *dialog = w->findChild<UpgradeDialog *>(); dialog && dialog->isVisible()) {
                    prompt = dialog->message();
                    dialog->reject();
                }
            }
        });
        answerer.start(20);

        auto *first = new MainWindow(0, nullptr, {});
        first->show();
        QCOMPARE(MainWindow::first(), first);
        measureRoomy(first);
        // The action is off while the check runs and on again when it has ended, so the wait on
        // the next line is a wait for the end of the check.
        QVERIFY(!action(first, "actionUpdates")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(action(first, "actionUpdates")->isEnabled(), 15000);
        QTRY_COMPARE(prompt, QStringLiteral("A newer version of Kestova is available.\n"
                                            "Do you want to download version 3.0 ?"));
        // One request so far; the same count is compared again at the end, after two more windows
        // have been opened.
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(server->requests().at(0).target, QByteArray("/versioncheck/"));

        // The second window is opened while the first still exists, the third after the first is
        // gone. Neither may check.
        action(first, "action_New_Window")->trigger();
        QCOMPARE(openWindows().size(), 2);
        first->close();
        // close() only schedules the deletion. It has to be carried out here, or first() would be
        // asked while the first window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *later = new MainWindow(0, nullptr, {});
        later->show();
        // Forgotten with the window, and the later window is no new first one.
        QVERIFY(!MainWindow::first());
        for (MainWindow *w : openWindows())
            QVERIFY(action(w, "actionUpdates")->isEnabled());
        // A check started by mistake needs a moment to reach the server. Without the pause the
        // unchanged count would say little.
        QTest::qWait(300);
        QCOMPARE(server->requests().size(), 1);
        answerer.stop();
    }

    // Routing data older than six months is noted with a link that updates
    // it; the About box gives the dates of the data in use.
    void ageOfTheRoutingData()
    {
        const QDateTime published = RdapBootstrap::publicationInUse(RdapBootstrap::Dns);
        QVERIFY(published.isValid());
        // Five and seven months lie on either side of the limit: data published on 15 January
        // gives no note on 15 June and one on 15 August. Data that is recent enough gives a null
        // pointer.
        QVERIFY(!DataAgeNote::createIfOutdated(published.addMonths(5)));
        // The note has no parent here, so the test owns it.
        const std::unique_ptr<DataAgeNote> note(DataAgeNote::createIfOutdated(published.addMonths(7)));
        QVERIFY(note);
        QVERIFY2(note->text().contains(QLatin1String("<a href=\"update\">")), qPrintable(note->text()));
        // The day is taken in UTC and written by the locale, as the note does it, so the
        // comparison holds in any time zone and language.
        QVERIFY(note->text().contains(QLocale().toString(published.toUTC().date(), QLocale::ShortFormat)));
        // The link's target is a word for the program, not an address. With openExternalLinks on,
        // QLabel would hand it to the desktop instead of emitting linkActivated.
        QVERIFY(!note->openExternalLinks());

        AboutDialog about;
        const auto *dates = about.findChild<QLabel *>(QStringLiteral("dataDates"));
        QVERIFY(dates);
        QVERIFY(dates->text().contains(QLocale().toString(CurrentServerList::get()->date().date(), QLocale::LongFormat)));
        QVERIFY(dates->text().contains(QLocale().toString(published.toUTC().date(), QLocale::LongFormat)));
    }

    // File > Recent Queries lists the history, newest first, and reopens an
    // entry with its stored answer.
    void recentQueriesReopenTheirAnswers()
    {
        clearLayout();
        {
            // The store is used in a block of its own, so that this connection is closed before
            // the window reads the history.
            StoreConnection store;
            LookupHistory history(store);
            QVERIFY(history.clear());
            // The third value is the time in milliseconds: 1000 here and 2000 for the next entry,
            // which must therefore be listed first. The empty server is shown as "Smart
            // (Automatic)".
            QVERIFY(history.add({QStringLiteral("older.test"), QString(), 1000, QStringLiteral("available")}));
            QVERIFY(history.add({QStringLiteral("newer.test"), QStringLiteral("whois.example:43"), 2000,
                                 QStringLiteral("registered")}));
            StoredAnswer answer;
            // The query, the server and the time are those of the newer history entry, so that
            // reopening the entry finds this answer.
            answer.query = QStringLiteral("newer.test");
            answer.target = QStringLiteral("whois.example:43");
            answer.fetchedMs = 2000;
            answer.events << StoredAnswer::Event{true, QStringLiteral("whois.example"),
                                                 QStringLiteral("Domain: newer.test"), AnswerVerdict::Answer, true};
            QVERIFY(AnswerCache(store).put(answer));
        }
        MainWindow window(0, nullptr, {});
        auto *recent = window.findChild<QMenu *>(QStringLiteral("menuRecent_Queries"));
        QVERIFY(recent);
        // The menu is filled when it is about to open. The signal stands in for the click, so no
        // popup has to be shown.
        Q_EMIT recent->aboutToShow();
        const QList<QAction *> entries = recent->actions();
        QCOMPARE(entries.size(), 2);
        // Only the start of the text is compared; what follows the last comma is left open.
        QVERIFY2(entries.at(0)->text().startsWith(QLatin1String("newer.test - whois.example:43 - registered, ")),
                 qPrintable(entries.at(0)->text()));
        QVERIFY2(entries.at(1)->text().startsWith(QLatin1String("older.test - Smart (Automatic) - available, ")),
                 qPrintable(entries.at(1)->text()));
        // Reopening must bring back three things: the stored text in the answer view, the query in
        // its box and the server in the chooser.
        entries.at(0)->trigger();
        auto *answerView = window.findChild<QTextBrowser *>(QStringLiteral("answerTextBrowser"));
        QTRY_VERIFY_WITH_TIMEOUT(answerView->toPlainText().contains(QLatin1String("Domain: newer.test")), 10000);
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("queryCombo"))->currentText(), QStringLiteral("newer.test"));
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("serverCombo"))->currentText(),
                 QStringLiteral("whois.example:43"));
    }

    void structureOfTheWindow()
    {
        clearLayout();
        MainWindow window(0, nullptr, {});
        QCOMPARE(window.windowTitle(), QStringLiteral("Kestova Pro"));
        QCOMPARE(window.objectName(), QStringLiteral("MainWindowClass"));
        QVERIFY(qobject_cast<LookupForm *>(window.centralWidget()->findChild<QWidget *>("widget")));

        QStringList menus;
        for (QAction *a : window.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));

        QStringList file;
        // Separators are written as "-", so the comparison covers the grouping as well as the
        // order. Entries go by their object names, which do not change with the wording.
        for (QAction *a : window.menuBar()->actions().at(0)->menu()->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(file, QStringList({"action_New_Window", "actionBatch_Lookup", "actionWatch_List", "actionName_Search",
                                    "actionRecent_Queries", "-", "actionStop", "-", "action_Save_Result", "-",
                                    "actionPage_Setup", "action_Print", "-", "actionE_xit"}));

        QStringList tools;
        for (QAction *a : toolBar(&window)->actions())
            tools << a->objectName();
        QCOMPARE(tools, QStringList({"action_New_Window", "actionStop", "action_Save_Result", "actionClear_Answer",
                                     "actionClear_Log", "actionPreferences", "actionUpdates",
                                     "actionPage_Setup", "action_Print", "actionWatch_List", "actionName_Search"}));
        // The toolbar can be set to show icons only, and a button without one would then be blank.
        for (QAction *a : toolBar(&window)->actions())
            QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
        QVERIFY(!toolBar(&window)->isMovable());
        QVERIFY(!toolBar(&window)->isFloatable());
        QCOMPARE(toolBar(&window)->iconSize(), QSize(32, 32));

        // An action with the widget context answers its key only when the widget that holds it has
        // the focus. With the window context it would take Ctrl+C and the like away from the field
        // being edited.
        for (const char *edit : {"actionCut", "actionCopy", "actionPaste", "actionDelete"}) {
            QCOMPARE(action(&window, edit)->shortcutContext(), Qt::WidgetShortcut);
            QVERIFY(window.actions().contains(action(&window, edit)));
        }

        // The form tells whether its focused field can take a paste.
        auto *form = window.findChild<LookupForm *>(QStringLiteral("widget"));
        // The signal is emitted in the form's place. Cut, paste and delete change a field and go
        // off together; copying changes nothing and stays on.
        emit form->setPasteEnabled(false);
        QVERIFY(!action(&window, "actionPaste")->isEnabled());
        QVERIFY(!action(&window, "actionCut")->isEnabled());
        QVERIFY(!action(&window, "actionDelete")->isEnabled());
        QVERIFY(action(&window, "actionCopy")->isEnabled());
        emit form->setPasteEnabled(true);
        QVERIFY(action(&window, "actionPaste")->isEnabled());
    }

    void defaultSizeFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        // The size is 960 x 700 unless nine tenths of the screen is less. 1280 x 900 leaves 1152 x
        // 810, so the full size fits; 1024 x 768 leaves 921.6 x 691.2, rounded to 922 x 691. The
        // second row's offset of 1920 must make no difference.
        QTest::newRow("1280 x 900") << QRect(0, 0, 1280, 900) << QSize(960, 700);
        QTest::newRow("large screen, placed right") << QRect(1920, 0, 2560, 1400) << QSize(960, 700);
        QTest::newRow("1024 x 768: nine tenths") << QRect(0, 0, 1024, 768) << QSize(922, 691);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QSize(720, 540);
    }

    void defaultSizeFitsTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QCOMPARE(MainWindow::defaultSize(available), size);
    }

    void layoutDefaults()
    {
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        // The toolkit keeps a window no smaller than its content allows.
        const QRect area = window->screen()->availableGeometry();
        QCOMPARE(window->size(), MainWindow::defaultSize(area).expandedTo(window->minimumSizeHint()));
        QVERIFY(isCentred(window, area));
        QCOMPARE(toolBar(window)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // The action's text names what a click would do, not the present state: the text is shown,
        // so it offers to hide it.
        QCOMPARE(action(window, "actionHideViewTbText")->text(), QStringLiteral("Hide Toolbar Text"));
    }

    // Size, place, split and tab of the window closed last come back in the
    // next window; what no screen can hold is brought back onto it.
    void geometrySplitAndTabRestored()
    {
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        window->resize(roomy + QSize(20, 10));
        window->move(60, 40);
        auto *split = window->findChild<QSplitter *>(QStringLiteral("splitter"));
        split->setSizes({120, 200});
        // A splitter fits the sizes it is given to the room it has, so what it made of 120 and 200
        // is read back and compared, not the numbers asked for.
        const QList<int> sizes = split->sizes();
        window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
        // Closing the window is what saves its layout; the next one is made after it has been
        // deleted.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto *next = new MainWindow(0, nullptr, {});
        next->show();
        QCOMPARE(next->size(), roomy + QSize(20, 10));
        QCOMPARE(next->pos(), QPoint(60, 40));
        QCOMPARE(next->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes(), sizes);
        QCOMPARE(next->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentIndex(), 2);
        // This close saves a layout as well, so the impossible values below are written after it.
        // The other way round they would be overwritten.
        next->close();

        const QRect area = next->screen()->availableGeometry();
        // The place is 500 pixels beyond the corner of the screen, the size twice the screen and
        // the tab one that does not exist. The window must come up as large as the screen allows,
        // centred, on the first tab.
        AppSettings::setValue(AppSettings::LayoutPos, area.bottomRight() + QPoint(500, 500));
        AppSettings::setValue(AppSettings::LayoutSize, area.size() * 2);
        AppSettings::setValue(AppSettings::LayoutTab, 9);
        auto *lost = new MainWindow(0, nullptr, {});
        lost->show();
        QCOMPARE(lost->size(), area.size());
        QVERIFY(isCentred(lost, area));
        QCOMPARE(lost->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentIndex(), 0);
    }

    void queryBoxHasTheKeyboardAndTheRoom()
    {
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        window->activateWindow();
        // focusWidget() is null until the window is active, so the wait has to come before the
        // question who has the focus.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *query = window->findChild<QComboBox *>(QStringLiteral("queryCombo"));
        auto *server = window->findChild<QComboBox *>(QStringLiteral("serverCombo"));
        QVERIFY(QApplication::focusWidget());
        // The focus may be on the chooser itself or on the edit field inside it; both let the user
        // type at once.
        QVERIFY2(QApplication::focusWidget() == query || query->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));

        // At the default size and at the smallest the window allows.
        for (const QSize &size : {MainWindow::defaultSize(QRect(0, 0, 1280, 900)), window->minimumSizeHint()}) {
            window->resize(size);
            // A window system may carry out a resize later, so the size is waited for before the
            // widths are compared.
            QTRY_COMPARE(window->size(), size);
            QVERIFY2(query->width() >= server->width(),
                     qPrintable(QStringLiteral("%1 < %2").arg(query->width()).arg(server->width())));
        }
        // The chooser's list is wide enough for its longest name.
        QAbstractItemView *list = server->view();
        // sizeHintForColumn(0) is the width of the widest entry. With a smaller minimum the list
        // could cut long names off.
        QVERIFY(list->minimumWidth() >= list->sizeHintForColumn(0));
    }

    // Tab walks the form from the query box down to the log.
    void tabOrderFollowsTheForm()
    {
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->findChild<QComboBox *>(QStringLiteral("queryCombo"))->setEditText(QStringLiteral("ex.com"));
        // Notes which widget has the focus and then presses Tab, as many times as asked. When the
        // focus is lost the list comes back short, so the comparison fails with the stops reached
        // so far.
        const auto walk = [](int stops) {
            QStringList order;
            for (int i = 0; i < stops; ++i) {
                QWidget *focus = QApplication::focusWidget();
                if (!focus)
                    return order;
                QWidget *named = focus;
                // A part without a name, or with one of Qt's internal names, counts as its nearest
                // named ancestor.
                while (named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_")))
                    named = named->parentWidget();
                bool inCard = false;
                // Anything below the facts card is noted as "fact", so the order does not depend
                // on the names of the buttons in it.
                for (QWidget *up = focus; up && !inCard; up = up->parentWidget())
                    inCard = qobject_cast<FactsCard *>(up) != nullptr;
                order << (inCard ? QStringLiteral("fact") : named->objectName());
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            return order;
        };
        // Six stops make the round; the seventh is the query box again, which shows that Tab comes
        // back to the start.
        QCOMPARE(walk(7), QStringList({"queryCombo", "serverCombo", "pb_Go", "tabWidget", "answerTextBrowser",
                                       "logTextBrowser", "queryCombo"}));

        // The facts of an answer, once shown, come between the tabs and the answer.
        AnswerFacts facts;
        facts.kind = AnswerFacts::Kind::Domain;
        facts.domain.registrar = QStringLiteral("Example Registrar");
        window->findChild<FactsCard *>()->showFacts(facts, QDate(2026, 1, 1));
        // The first walk pressed Tab once more after its seventh stop, so the focus is now on the
        // server chooser. The second walk has to begin at the query box again.
        window->findChild<QComboBox *>(QStringLiteral("queryCombo"))->setFocus();
        // The fold button, then the copy button of the one value there is.
        const QStringList order = walk(8);
        // Eight stops: four down to the tabs, two in the card, then the answer and the log.
        QCOMPARE(order.mid(0, 4), QStringList({"queryCombo", "serverCombo", "pb_Go", "tabWidget"}));
        QCOMPARE(order.mid(4, 2), QStringList(2, QStringLiteral("fact")));
        QCOMPARE(order.mid(6), QStringList({"answerTextBrowser", "logTextBrowser"}));
    }

    // A new window at its default 960 x 700 shows at least 20 lines of an
    // answer below a domain's facts, card open.
    void answerShowsTwentyLinesBelowTheFacts()
    {
        clearLayout();
        MainWindow window(0, nullptr, {});
        window.show();
        // The saved default is used as it stands, since defaultSize() would cut it to nine tenths
        // of a small screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The test screen may be smaller than the default size.
        window.resize(AppSettings::defaultValue(AppSettings::LayoutSize).toSize());
        QTRY_COMPARE(window.size(), QSize(960, 700));
        AnswerFacts facts;
        facts.kind = AnswerFacts::Kind::Domain;
        facts.domain.name = QStringLiteral("example.test");
        facts.domain.availability = Availability::Registered;
        facts.domain.registrar = QStringLiteral("Example Registrar");
        facts.domain.created = facts.domain.updated = facts.domain.expires = QStringLiteral("2030-01-01");
        facts.domain.nameServers = {QStringLiteral("ns1.example.net"), QStringLiteral("ns2.example.net")};
        facts.domain.abuseEmail = QStringLiteral("abuse@example.net");
        auto *card = window.findChild<FactsCard *>();
        // The card is unfolded whatever state it came up in, as the open card leaves the answer
        // the least room.
        card->setFolded(false);
        card->showFacts(facts, QDate(2026, 1, 1));
        auto *answer = window.findChild<QTextBrowser *>(QStringLiteral("answerTextBrowser"));
        QTRY_VERIFY(card->isVisible());
        // The card has just taken room from the answer. Pending layout events must be handled
        // before the height is read.
        QCoreApplication::processEvents();
        // Whole lines only: with a spacing of 17 pixels, 350 pixels give 20 lines and 339 give 19.
        const int lines = answer->viewport()->height() / QFontMetrics(answer->font()).lineSpacing();
        QVERIFY2(lines >= 20, qPrintable(QString::number(lines)));
    }

    // What a screen reader says for every control a user can reach.
    void everyControlHasAnAccessibleName_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("main window") << "window";
        QTest::newRow("preferences") << "preferences";
    }

    void everyControlHasAnAccessibleName()
    {
        QFETCH(QString, which);
        clearLayout();
        MainWindow window(0, nullptr, {});
        std::unique_ptr<PreferencesDialog> preferences;
        QWidget *root = &window;
        if (which == QLatin1String("preferences")) {
            // The dialog has no parent and is held by the pointer, so it goes at the end of the
            // row.
            preferences = std::make_unique<PreferencesDialog>(nullptr);
            root = preferences.get();
        }
        root->show();
        // The names are collected and reported together, so that one run lists all the controls
        // that lack one.
        QStringList unnamed;
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            // The buttons of a toolbar take no Tab focus but can be clicked, so tool buttons are
            // counted whatever their focus policy.
            const bool control = (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QToolButton *>(widget);
            // Parts of a control (a scroll bar, a field handing its focus on,
            // the list a chooser opens) speak through it.
            if (!control || widget->focusProxy() || widget->window() != root || qobject_cast<QScrollBar *>(widget)
                || widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Asks Qt's accessibility layer, the source a screen reader uses, so a name that comes
            // from a label or from the button's own text counts too.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // Every menu entry shows a key; two entries never share one, which would
    // leave both without.
    void everyActionHasItsOwnShortcut()
    {
        MainWindow window(0, nullptr, {});
        // Maps each key to the action that has it, so that a clash can be reported with both
        // names.
        QHash<QKeySequence, QString> seen;
        for (QAction *menu : window.menuBar()->actions()) {
            for (QAction *a : menu->menu()->actions()) {
                // A submenu opens by its mnemonic; its entries change with the history.
                if (a->isSeparator() || a->menu())
                    continue;
                QVERIFY2(!a->shortcut().isEmpty(), qPrintable(a->objectName()));
                // An action can have several keys, and a second one clashes as much as the first,
                // so the whole list is looked at.
                for (const QKeySequence &key : a->shortcuts()) {
                    QVERIFY2(!seen.contains(key), qPrintable(a->objectName() + " and " + seen.value(key)));
                    seen.insert(key, a->objectName());
                }
            }
        }
        const QHash<QString, QString> expected{{"action_New_Window", "Ctrl+N"}, {"action_Save_Result", "Ctrl+S"},
                                               {"action_Print", "Ctrl+P"},      {"actionPreferences", "Ctrl+,"},
                                               {"actionCloseWindow", "Ctrl+W"}, {"actionStop", "Esc"}};
        // The expected key may be one of several, so it is looked up among them rather than
        // compared with the first.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(action(&window, qPrintable(it.key()))->shortcuts().contains(QKeySequence(it.value())),
                     qPrintable(it.key()));
    }

    void toolbarShowsEveryButtonAtTheDefaultSize()
    {
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        // The size is computed for a fixed 1280 x 900 screen, which gives 960 x 700 whatever
        // screen the test runs on.
        window->resize(MainWindow::defaultSize(QRect(0, 0, 1280, 900)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QToolBar *bar = toolBar(window);
        for (QAction *a : bar->actions()) {
            QWidget *button = bar->widgetForAction(a);
            QVERIFY2(button && button->isVisible(), qPrintable(a->objectName()));
            // A button can be visible and still be cut off, so its whole rectangle must lie within
            // the bar.
            QVERIFY(bar->rect().contains(button->geometry()));
        }
        // This is the name of the arrow button QToolBar itself shows when its entries do not fit.
        // It may not exist at all, which is as good as hidden.
        const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!more || !more->isVisible());
    }

    // While a request runs the status bar names the server, counts the time
    // and shows a busy bar; Escape stops a request to a server that never
    // answers, and the window is ready for the next one.
    void statusBarAndEscapeStopARequest()
    {
        // Thirty seconds is far above the five allowed for stopping below, so a request that ends
        // in time was ended by Escape and not by its time-out.
        AppSettings::setValue(AppSettings::Timeout, 30000);
        FakeWhoisServer whois;
        // Names without a reply of their own get silence, which keeps the first request open as
        // long as the test needs. answers.test has one, for the second request.
        whois.setDefaultReply(FakeWhoisReply::silence());
        whois.setReply("answers.test", FakeWhoisReply::answer("Domain: answers.test\r\n"));
        FormSynopsisFakes synopsis;
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        synopsis.apply(*window);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *form = window->findChild<LookupForm *>(QStringLiteral("widget"));
        auto *status = window->findChild<RequestStatus *>();
        // With no request made yet there is nothing to show, and nothing to stop.
        QVERIFY(status && !status->isVisible());
        QVERIFY(!action(window, "actionStop")->isEnabled());

        window->findChild<QComboBox *>(QStringLiteral("serverCombo"))
            ->setEditText(QStringLiteral("%1:%2").arg(whois.host()).arg(whois.port()));
        auto *query = window->findChild<QComboBox *>(QStringLiteral("queryCombo"));
        query->setEditText(QStringLiteral("silent.test"));
        QTest::keyClick(query, Qt::Key_Return);
        QVERIFY(form->isRequestRunning());
        QVERIFY(status->isVisible());
        QVERIFY(window->statusBar()->isAncestorOf(status));
        QTRY_COMPARE(status->serverText(), QStringLiteral("Asking %1…").arg(whois.host()));
        auto *busy = status->findChild<QProgressBar *>();
        QVERIFY(busy->isVisible());
        // A progress bar whose minimum and maximum are both 0 shows that it is busy instead of how
        // far it is.
        QCOMPARE(busy->maximum(), 0);
        // Only a change is waited for. The text itself depends on how fast the test runs.
        const QString before = status->elapsedText();
        QTRY_VERIFY(status->elapsedText() != before);
        QVERIFY(action(window, "actionStop")->isEnabled());

        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(query, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!form->isRequestRunning(), 5000);
        QVERIFY2(clock.elapsed() < 5000, "stopped by the time-out, not by Escape");
        const QString log = window->findChild<QTextBrowser *>(QStringLiteral("logTextBrowser"))->toPlainText();
        QVERIFY2(log.contains(QLatin1String("Request stopped")), qPrintable(log));
        // The user's own stop must not be logged as a failure of the connection.
        QVERIFY(!log.contains(QLatin1String("Socket error")));
        // The status bar keeps the verdict; the busy bar goes.
        QTRY_COMPARE(status->serverText(), QStringLiteral("Stopped"));
        QVERIFY(status->isVisible());
        QVERIFY(!busy->isVisible());
        QVERIFY(!action(window, "actionStop")->isEnabled());

        // The same window is used again, to show that a stopped request leaves nothing behind that
        // blocks the next one.
        query->setEditText(QStringLiteral("answers.test"));
        QTest::keyClick(query, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!form->isRequestRunning(), 10000);
        QVERIFY(window->findChild<QTextBrowser *>(QStringLiteral("answerTextBrowser"))
                    ->toPlainText()
                    .contains(QLatin1String("Domain: answers.test")));
    }

    // After a lookup: the window is named by its query, the status bar shows
    // one text (a short message gives way to the lookup's status), the log
    // shows its newest line, the answer its first, and Raw names each server
    // in the fixed font.
    void lookupLeavesTheWindowTidy()
    {
        FakeWhoisServer whois;
        QByteArray longAnswer;
        // Three hundred lines are more than the answer view can show, so it has to scroll. In a
        // view without a scroll range, standing at the first line would prove nothing.
        for (int i = 0; i < 300; ++i)
            longAnswer += "Line " + QByteArray::number(i) + ": some value\r\n";
        whois.setReply("long.test", FakeWhoisReply::answer("Domain: long.test\r\n" + longAnswer));
        FormSynopsisFakes synopsis;
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        synopsis.apply(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *form = window->findChild<LookupForm *>(QStringLiteral("widget"));
        auto *status = window->findChild<RequestStatus *>();
        auto *log = window->findChild<QTextBrowser *>(QStringLiteral("logTextBrowser"));
        // The earlier lines fill the log, and it is then scrolled to its top. The lookup has to
        // bring it down to the newest line by itself.
        for (int i = 0; i < 200; ++i)
            form->whoisMessage(QStringLiteral("an earlier line %1").arg(i));
        log->verticalScrollBar()->setValue(0);

        // The message is set to last five seconds and is put up just before the lookup, which must
        // clear it.
        window->statusBar()->showMessage(QStringLiteral("example.test is on the watch list."), 5000);
        window->findChild<QComboBox *>(QStringLiteral("serverCombo"))
            ->setEditText(QStringLiteral("%1:%2").arg(whois.host()).arg(whois.port()));
        auto *query = window->findChild<QComboBox *>(QStringLiteral("queryCombo"));
        query->setEditText(QStringLiteral("long.test"));
        QTest::keyClick(query, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!form->isRequestRunning(), 10000);
        // The answer may still be written into its view when the request has ended, so the scroll
        // positions are read only after that is done too.
        QTRY_VERIFY(!form->isRenderingAnswer());
        QCoreApplication::processEvents();

        QCOMPARE(window->windowTitle(), QStringLiteral("long.test \u2014 Kestova Pro"));
        QVERIFY(status->isVisible());
        QCOMPARE(window->statusBar()->currentMessage(), QString());
        QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
        auto *answer = window->findChild<QTextBrowser *>(QStringLiteral("answerTextBrowser"));
        // Makes sure there is something to scroll before the position is compared with 0.
        QVERIFY(answer->verticalScrollBar()->maximum() > 0);
        QCOMPARE(answer->verticalScrollBar()->value(), 0);
        auto *raw = window->findChild<QTextBrowser *>(QStringLiteral("rawTextBrowser"));
        // The raw view opens with a heading that has the server's host between rules of three
        // dashes.
        QVERIFY(raw->toPlainText().startsWith(QStringLiteral("\u2500\u2500\u2500 %1 \u2500\u2500\u2500\n").arg(whois.host())));
        // QFontInfo tells about the font that is really used, which may differ from the one asked
        // for.
        QVERIFY(QFontInfo(raw->font()).fixedPitch());

        // A short message then replaces the status: still one text.
        window->statusBar()->showMessage(QStringLiteral("a note"), 5000);
        QVERIFY(!status->isVisible());
    }

    void layoutRestored()
    {
        // The values are written straight to the settings, so restoring is tested apart from
        // saving. Style 0 is the toolkit's value for icons only.
        AppSettings::setValue(AppSettings::LayoutPos, QPoint(300, 250));
        AppSettings::setValue(AppSettings::LayoutSize, roomy);
        AppSettings::setValue(AppSettings::LayoutTbStyle, 0);
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        QCOMPARE(window->size(), roomy);
        QCOMPARE(window->pos(), QPoint(300, 250));
        QCOMPARE(toolBar(window)->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(action(window, "actionHideViewTbText")->text(), QStringLiteral("Show Toolbar Text"));

        // A style outside the toolkit's range falls back to the default.
        window->close();
        // Written after the close above, because a closing window saves its own style. The
        // toolkit's values run from 0 to 4, so 77 is none of them.
        AppSettings::setValue(AppSettings::LayoutTbStyle, 77);
        MainWindow other(0, nullptr, {});
        QCOMPARE(toolBar(&other)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    void toolbarTextChoiceOutlivesTheWindow()
    {
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        action(window, "actionHideViewTbText")->trigger();
        QCOMPARE(toolBar(window)->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(action(window, "actionHideViewTbText")->text(), QStringLiteral("Show Toolbar Text"));
        action(window, "actionCloseWindow")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The choice must have reached the settings when the window closed: 0 stands for icons
        // only.
        QCOMPARE(AppSettings::intValue(AppSettings::LayoutTbStyle), 0);

        auto *next = new MainWindow(0, nullptr, {});
        next->show();
        QCOMPARE(toolBar(next)->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(action(next, "actionHideViewTbText")->text(), QStringLiteral("Show Toolbar Text"));
        // Switching back shows that the action works from the restored state too, and not only
        // from the default.
        action(next, "actionHideViewTbText")->trigger();
        QCOMPARE(toolBar(next)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(action(next, "actionHideViewTbText")->text(), QStringLiteral("Hide Toolbar Text"));
    }

    void newWindowCascades()
    {
        clearLayout();
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        // The size, the place and the toolbar style all differ from the defaults, so what the new
        // window takes over can be told from what it would have had anyway.
        window->resize(roomy + QSize(10, 5));
        window->move(150, 120);
        action(window, "actionHideViewTbText")->trigger();
        action(window, "action_New_Window")->trigger();

        const QList<MainWindow *> windows = openWindows();
        QCOMPARE(windows.size(), 2);
        // The order of the top-level widgets is not fixed, so the new window is found as the one
        // that is not the old one.
        MainWindow *added = windows.at(0) == window ? windows.at(1) : windows.at(0);
        const int offset = window->cascadeOffset();
        QVERIFY(offset > 0);
        // The new window is moved right and down by the same offset: with 30 pixels it would stand
        // at (180, 150).
        QCOMPARE(added->pos(), QPoint(150 + offset, 120 + offset));
        QCOMPARE(added->size(), roomy + QSize(10, 5));
        QCOMPARE(toolBar(added)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }

    void exitSavesOnlyItsOwnWindow()
    {
        auto *a = new MainWindow(0, nullptr, {});
        auto *b = new MainWindow(0, nullptr, {});
        a->show();
        b->show();
        // The two windows get different places and sizes, so the saved values tell which of them
        // wrote them.
        a->move(210, 220);
        a->resize(roomy);
        b->move(400, 300);
        b->resize(roomy + QSize(60, 40));
        QPointer<MainWindow> bGuard(b);

        action(a, "actionE_xit")->trigger();
        QCOMPARE(AppSettings::value(AppSettings::LayoutPos).toPoint(), QPoint(210, 220));
        QCOMPARE(AppSettings::value(AppSettings::LayoutSize).toSize(), roomy);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The other window must still exist after the pending deletions. The place is compared
        // once more to show that nothing has overwritten it since.
        QVERIFY(bGuard);
        QCOMPARE(AppSettings::value(AppSettings::LayoutPos).toPoint(), QPoint(210, 220));

        // Exit told every event loop to end, which sticks until the application
        // loop runs again: run it once so later modal dialogs work.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // Exit ends the program with its batch windows: closed, each stops its
    // run, waits for it and goes.
    void exitEndsTheBatchRuns()
    {
        FakeWhoisServer whois;
        // A server that does not answer keeps the batch at its first requests, so the exit meets a
        // run that is under way.
        whois.setDefaultReply(FakeWhoisReply::silence());
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("list.xml"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A server list of one entry, which sends names ending in ".test" to the fake server. It
        // is written here because the port is known only at run time.
        file.write("<orvalisconfig datetime=\"2099-12-31 23:59\"><exactservers><server exactname=\"127.0.0.1\""
                   " type=\"whois\" port=\"" + QByteArray::number(whois.port())
                   + "\"><domains>\n|\\.test$|\n</domains></server></exactservers></orvalisconfig>");
        // Closing the file writes out what is still buffered, before the batch window is told to
        // read it.
        file.close();
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        action(window, "actionBatch_Lookup")->trigger();
        // A QPointer becomes null when its object is deleted, which is how the wait after the exit
        // sees that the batch window is gone.
        QPointer<BatchWindow> batch;
        // The batch window is a top-level widget of its own, so it is looked for among those and
        // not among the main window's children.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<BatchWindow *>(widget))
                batch = found;
        }
        QVERIFY(batch);
        // The list and the names have to be in place before start(), or the run would not go to
        // the fake server.
        batch->setServerListFile(list);
        batch->setQueries(QStringLiteral("a.test\nb.test\n"));
        batch->start();
        QVERIFY(batch->isRunning());
        // Waits until a query has reached the server. An exit before that could find a run that
        // has not asked anything yet.
        QTRY_VERIFY_WITH_TIMEOUT(!whois.received().isEmpty(), 10000);

        action(window, "actionE_xit")->trigger();
        // The wait keeps handling events, which the end of the run and the deletion of the window
        // need.
        QTRY_VERIFY_WITH_TIMEOUT(!batch, 10000);

        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void preferencesOpenModallyOverTheWindow()
    {
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        bool seen = false;
        QTimer closer;
        // trigger() returns only when the modal dialog has been closed, so the test cannot close
        // it afterwards. The timer, started beforehand, fires inside the dialog's own event loop,
        // notes that the dialog was modal and rejects it.
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *dialog = window->findChild<PreferencesDialog *>();
            if (dialog && dialog->isVisible() && dialog->isModal()) {
                seen = true;
                dialog->reject();
            }
        });
        closer.start(20);
        action(window, "actionPreferences")->trigger();
        // Shows that the dialog did open; had it not, trigger() would have returned without the
        // timer finding one.
        QVERIFY(seen);
    }

    void minimiseDisablesItsActionUntilShown()
    {
        auto *window = new MainWindow(0, nullptr, {});
        window->show();
        action(window, "actionMinimize")->trigger();
        QVERIFY(!action(window, "actionMinimize")->isEnabled());
        // The action comes back when the window is shown again, so the window is hidden first and
        // then shown at its normal size.
        window->hide();
        window->showNormal();
        QVERIFY(action(window, "actionMinimize")->isEnabled());
    }
};

KESTOVA_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
