// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QComboBox>
#include <QTextBrowser>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

#include <memory>

#include "FakeHttpServer.h"
#include "TestMain.h"
#include "app/orvalis.h"
#include "common/AppSettings.h"
#include "preferences/whoisPreferencesDialog.h"
#include "query/QWhoisRequestForm.h"
#include "store/AnswerCache.h"
#include "store/QueryHistory.h"
#include "store/StoreConnection.h"
#include "update/UpgradeDialog.h"

namespace {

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

QList<orvalis *> openWindows()
{
    QList<orvalis *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *o = qobject_cast<orvalis *>(w); o && !w->testAttribute(Qt::WA_WState_Hidden))
            out.append(o);
    }
    return out;
}

void closeAll()
{
    for (orvalis *w : openWindows())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clearLayout()
{
    QSettings().remove(QStringLiteral("layout"));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeHttpServer> server;
    // A size every window can take whatever its content's minimum is.
    QSize roomy;

    void measureRoomy(orvalis *window)
    {
        roomy = window->minimumSizeHint().expandedTo(QSize(400, 330)) + QSize(40, 30);
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<FakeHttpServer>();
        server->setReply("/versioncheck/", FakeHttpReply::ok("3.0\n1\n"));
        AppSettings::setValue(AppSettings::VendorUrl,
                              QStringLiteral("http://%1:%2").arg(server->host()).arg(server->port()));
    }
    void init()
    {
        if (!roomy.isValid() && QTest::currentTestFunction() != QByteArray("onlyFirstWindowChecksAtStartup")) {
            orvalis probe(0, nullptr, {});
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
        connect(&answerer, &QTimer::timeout, this, [&] {
            for (orvalis *w : openWindows()) {
                if (auto *dialog = w->findChild<UpgradeDialog *>(); dialog && dialog->isVisible()) {
                    prompt = dialog->message();
                    dialog->reject();
                }
            }
        });
        answerer.start(20);

        auto *first = new orvalis(0, nullptr, {});
        first->show();
        QCOMPARE(orvalis::first(), first);
        measureRoomy(first);
        QVERIFY(!action(first, "actionUpdates")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(action(first, "actionUpdates")->isEnabled(), 15000);
        QTRY_COMPARE(prompt, QStringLiteral("A newer version of Kestova is available.\n"
                                            "Do you want to download version 3.0 ?"));
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(server->requests().at(0).target, QByteArray("/versioncheck/"));

        action(first, "action_New_Window")->trigger();
        QCOMPARE(openWindows().size(), 2);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *later = new orvalis(0, nullptr, {});
        later->show();
        // Forgotten with the window, and the later window is no new first one.
        QVERIFY(!orvalis::first());
        for (orvalis *w : openWindows())
            QVERIFY(action(w, "actionUpdates")->isEnabled());
        QTest::qWait(300);
        QCOMPARE(server->requests().size(), 1);
        answerer.stop();
    }

    // File > Recent Queries lists the history, newest first, and reopens an
    // entry with its stored answer.
    void recentQueriesReopenTheirAnswers()
    {
        clearLayout();
        {
            StoreConnection store;
            QueryHistory history(store);
            QVERIFY(history.clear());
            QVERIFY(history.add({QStringLiteral("older.test"), QString(), 1000, QStringLiteral("available")}));
            QVERIFY(history.add({QStringLiteral("newer.test"), QStringLiteral("whois.example:43"), 2000,
                                 QStringLiteral("registered")}));
            StoredAnswer answer;
            answer.query = QStringLiteral("newer.test");
            answer.target = QStringLiteral("whois.example:43");
            answer.fetchedMs = 2000;
            answer.events << StoredAnswer::Event{true, QStringLiteral("whois.example"),
                                                 QStringLiteral("Domain: newer.test"), AnswerVerdict::Answer, true};
            QVERIFY(AnswerCache(store).put(answer));
        }
        orvalis window(0, nullptr, {});
        auto *recent = window.findChild<QMenu *>(QStringLiteral("menuRecent_Queries"));
        QVERIFY(recent);
        Q_EMIT recent->aboutToShow();
        const QList<QAction *> entries = recent->actions();
        QCOMPARE(entries.size(), 2);
        QVERIFY2(entries.at(0)->text().startsWith(QLatin1String("newer.test - whois.example:43 - registered, ")),
                 qPrintable(entries.at(0)->text()));
        QVERIFY2(entries.at(1)->text().startsWith(QLatin1String("older.test - Smart (Automatic) - available, ")),
                 qPrintable(entries.at(1)->text()));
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
        orvalis window(0, nullptr, {});
        QCOMPARE(window.windowTitle(), QStringLiteral("Kestova Pro"));
        QCOMPARE(window.objectName(), QStringLiteral("orvalisClass"));
        QVERIFY(qobject_cast<QWhoisRequestForm *>(window.centralWidget()->findChild<QWidget *>("widget")));

        QStringList menus;
        for (QAction *a : window.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));

        QStringList file;
        for (QAction *a : window.menuBar()->actions().at(0)->menu()->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(file, QStringList({"action_New_Window", "actionBatch_Lookup", "actionRecent_Queries", "-",
                                    "action_Save_Result", "-", "actionPage_Setup", "action_Print", "-",
                                    "actionE_xit"}));

        QStringList tools;
        for (QAction *a : toolBar(&window)->actions())
            tools << a->objectName();
        QCOMPARE(tools, QStringList({"action_New_Window", "action_Save_Result", "actionClear_Answer",
                                     "actionClear_Log", "actionPreferences", "actionUpdates",
                                     "actionPage_Setup", "action_Print"}));
        for (QAction *a : toolBar(&window)->actions())
            QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
        QVERIFY(!toolBar(&window)->isMovable());
        QVERIFY(!toolBar(&window)->isFloatable());
        QCOMPARE(toolBar(&window)->iconSize(), QSize(32, 32));

        QCOMPARE(action(&window, "action_New_Window")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(action(&window, "actionCloseWindow")->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
        for (const char *edit : {"actionCut", "actionCopy", "actionPaste", "actionDelete"}) {
            QCOMPARE(action(&window, edit)->shortcutContext(), Qt::WidgetShortcut);
            QVERIFY(window.actions().contains(action(&window, edit)));
        }

        // The form tells whether its focused field can take a paste.
        auto *form = window.findChild<QWhoisRequestForm *>(QStringLiteral("widget"));
        emit form->setPasteEnabled(false);
        QVERIFY(!action(&window, "actionPaste")->isEnabled());
        QVERIFY(!action(&window, "actionCut")->isEnabled());
        QVERIFY(!action(&window, "actionDelete")->isEnabled());
        QVERIFY(action(&window, "actionCopy")->isEnabled());
        emit form->setPasteEnabled(true);
        QVERIFY(action(&window, "actionPaste")->isEnabled());
    }

    void layoutDefaults()
    {
        clearLayout();
        auto *window = new orvalis(0, nullptr, {});
        window->show();
        // The window asks for 400 x 400; the toolkit keeps it no smaller than its content allows.
        QCOMPARE(window->size(), QSize(400, 400).expandedTo(window->minimumSizeHint()));
        QCOMPARE(window->pos(), QPoint(200, 200));
        QCOMPARE(toolBar(window)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(action(window, "actionHideViewTbText")->text(), QStringLiteral("Hide Toolbar Text"));
    }

    void layoutRestored()
    {
        AppSettings::setValue(AppSettings::LayoutPos, QPoint(300, 250));
        AppSettings::setValue(AppSettings::LayoutSize, roomy);
        AppSettings::setValue(AppSettings::LayoutTbStyle, 0);
        auto *window = new orvalis(0, nullptr, {});
        window->show();
        QCOMPARE(window->size(), roomy);
        QCOMPARE(window->pos(), QPoint(300, 250));
        QCOMPARE(toolBar(window)->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(action(window, "actionHideViewTbText")->text(), QStringLiteral("Show Toolbar Text"));

        // A style outside the toolkit's range falls back to the default.
        window->close();
        AppSettings::setValue(AppSettings::LayoutTbStyle, 77);
        orvalis other(0, nullptr, {});
        QCOMPARE(toolBar(&other)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    void toolbarTextChoiceOutlivesTheWindow()
    {
        clearLayout();
        auto *window = new orvalis(0, nullptr, {});
        window->show();
        action(window, "actionHideViewTbText")->trigger();
        QCOMPARE(toolBar(window)->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(action(window, "actionHideViewTbText")->text(), QStringLiteral("Show Toolbar Text"));
        action(window, "actionCloseWindow")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(AppSettings::intValue(AppSettings::LayoutTbStyle), 0);

        auto *next = new orvalis(0, nullptr, {});
        next->show();
        QCOMPARE(toolBar(next)->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(action(next, "actionHideViewTbText")->text(), QStringLiteral("Show Toolbar Text"));
        action(next, "actionHideViewTbText")->trigger();
        QCOMPARE(toolBar(next)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(action(next, "actionHideViewTbText")->text(), QStringLiteral("Hide Toolbar Text"));
    }

    void newWindowCascades()
    {
        clearLayout();
        auto *window = new orvalis(0, nullptr, {});
        window->show();
        window->resize(roomy + QSize(10, 5));
        window->move(150, 120);
        action(window, "actionHideViewTbText")->trigger();
        action(window, "action_New_Window")->trigger();

        const QList<orvalis *> windows = openWindows();
        QCOMPARE(windows.size(), 2);
        orvalis *added = windows.at(0) == window ? windows.at(1) : windows.at(0);
        const int offset = window->cascadeOffset();
        QVERIFY(offset > 0);
        QCOMPARE(added->pos(), QPoint(150 + offset, 120 + offset));
        QCOMPARE(added->size(), roomy + QSize(10, 5));
        QCOMPARE(toolBar(added)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }

    void exitSavesOnlyItsOwnWindow()
    {
        auto *a = new orvalis(0, nullptr, {});
        auto *b = new orvalis(0, nullptr, {});
        a->show();
        b->show();
        a->move(210, 220);
        a->resize(roomy);
        b->move(400, 300);
        b->resize(roomy + QSize(60, 40));
        QPointer<orvalis> bGuard(b);

        action(a, "actionE_xit")->trigger();
        QCOMPARE(AppSettings::value(AppSettings::LayoutPos).toPoint(), QPoint(210, 220));
        QCOMPARE(AppSettings::value(AppSettings::LayoutSize).toSize(), roomy);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(bGuard);
        QCOMPARE(AppSettings::value(AppSettings::LayoutPos).toPoint(), QPoint(210, 220));

        // Exit told every event loop to end, which sticks until the application
        // loop runs again: run it once so later modal dialogs work.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void preferencesOpenModallyOverTheWindow()
    {
        auto *window = new orvalis(0, nullptr, {});
        window->show();
        bool seen = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *dialog = window->findChild<whoisPreferencesDialog *>();
            if (dialog && dialog->isVisible() && dialog->isModal()) {
                seen = true;
                dialog->reject();
            }
        });
        closer.start(20);
        action(window, "actionPreferences")->trigger();
        QVERIFY(seen);
    }

    void minimiseDisablesItsActionUntilShown()
    {
        auto *window = new orvalis(0, nullptr, {});
        window->show();
        action(window, "actionMinimize")->trigger();
        QVERIFY(!action(window, "actionMinimize")->isEnabled());
        window->hide();
        window->showNormal();
        QVERIFY(action(window, "actionMinimize")->isEnabled());
    }
};

KESTOVA_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
