// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLocale>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>

#include <algorithm>

#include "ui_MainWindow.h"

#include "app/AboutDialog.h"
#include "app/NewVersionEvent.h"
#include "common/AppSettings.h"
#include "common/Clock.h"
#include "gui/DataAgeNote.h"
#include "facts/AnswerFacts.h"
#include "preferences/PreferencesDialog.h"
#include "batchwindow/BatchWindow.h"
#include "query/FactsCard.h"
#include "watchwindow/WatchWindow.h"
#include "namesearchwindow/NameSearchWindow.h"
#include "watch/WatchList.h"
#include "store/LookupHistory.h"
#include "store/StoreConnection.h"
#include "query/RequestStatus.h"
#include "update/CheckingUpdatesDialog.h"
#include "update/UpgradeDialog.h"
#include "update/VersionChecker.h"

// Connects the main window's actions to the lookup form in ui->widget, and the form's signals back
// to the status bar, the title and the Stop action. The constructor completes the menus, restores
// the layout and, in the first window, starts the update check. Windows share their layout through
// AppSettings: one saves it on closing and before opening another by New Window. Batch, name
// search and watch windows have no parent and open answers through the static openWithAnswer(), so
// they do not depend on the window that started them.
QPointer<MainWindow> MainWindow::firstWindow;

namespace {

void openVendorPage(const QString &path)
{
    QDesktopServices::openUrl(QUrl(AppSettings::vendorPage(path)));
}

} // namespace

// The offset moves the window right and down from the place restoreLayout() finds: New Window
// passes cascadeOffset(), while openWithAnswer() passes 0 and moves the window itself.
MainWindow::MainWindow(int offset, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , ui(std::make_unique<Ui_MainWindowClass>())
{
    // Closing deletes the window, so it has to be created with new and not held by another owner.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);

    // Edit shortcuts act only while the window itself has the focus, so inside
    // the text fields the fields' own editing keys win.
    addActions({ui->actionCut, ui->actionCopy, ui->actionPaste, ui->actionDelete});

    // Cut and Delete follow the same signal as Paste: the form reports one state for all three.
    connect(ui->widget, &LookupForm::setPasteEnabled, ui->actionPaste, &QAction::setEnabled);
    connect(ui->widget, &LookupForm::setPasteEnabled, ui->actionCut, &QAction::setEnabled);
    connect(ui->widget, &LookupForm::setPasteEnabled, ui->actionDelete, &QAction::setEnabled);

    connect(ui->actionClear_Answer, &QAction::triggered, ui->widget, &LookupForm::clearAnswer);
    connect(ui->actionClear_Log, &QAction::triggered, ui->widget, &LookupForm::clearLog);
    connect(ui->action_Save_Result, &QAction::triggered, ui->widget, &LookupForm::saveAnswer);
    connect(ui->actionCopy, &QAction::triggered, ui->widget, &LookupForm::copyHandler);
    connect(ui->actionCut, &QAction::triggered, ui->widget, &LookupForm::cutHandler);
    connect(ui->actionPaste, &QAction::triggered, ui->widget, &LookupForm::pasteHandler);
    connect(ui->actionDelete, &QAction::triggered, ui->widget, &LookupForm::deleteHandler);
    connect(ui->actionStop, &QAction::triggered, ui->widget, &LookupForm::stopRequest);
    setShortcuts();

    queryStatus = new RequestStatus(ui->statusBar);
    // A status bar hides its ordinary widgets while a temporary message shows, so without the
    // clearMessage connections below a lookup's status could stay covered.
    ui->statusBar->addWidget(queryStatus, 1);
    // One text at a time: a lookup's status replaces a short message.
    connect(ui->widget, &LookupForm::requestStarted, ui->statusBar, &QStatusBar::clearMessage);
    connect(ui->widget, &LookupForm::verdictReady, ui->statusBar, &QStatusBar::clearMessage);
    // The query names the window, as a document's name does.
    connect(ui->widget, &LookupForm::queryStarted, this, [this](const QString &query) {
        //: The main window's title while it shows a lookup; %1 the query as typed.
        setWindowTitle(tr("%1 \u2014 Kestova Pro").arg(query.simplified().left(80)));
    });
    connect(ui->widget, &LookupForm::requestStarted, queryStatus, &RequestStatus::requestStarted);
    connect(ui->widget, &LookupForm::askingServer, queryStatus, &RequestStatus::askingServer);
    connect(ui->widget, &LookupForm::serverAskedToWait, queryStatus, &RequestStatus::serverAskedToWait);
    connect(ui->widget, &LookupForm::requestEnded, queryStatus, &RequestStatus::requestEnded);
    connect(ui->widget, &LookupForm::verdictReady, queryStatus, &RequestStatus::showVerdict);
    connect(ui->widget, &LookupForm::requestStarted, this, [this] { showRequestRunning(true); });
    connect(ui->widget, &LookupForm::requestEnded, this, [this] { showRequestRunning(false); });

    recentQueries = new QMenu(tr("Recent &Queries"), this);
    recentQueries->setObjectName(QStringLiteral("menuRecent_Queries"));
    recentQueries->menuAction()->setObjectName(QStringLiteral("actionRecent_Queries"));
    const QList<QAction *> fileActions = ui->menu_File->actions();
    // Placed right after Batch Lookup. Were that the last action, value() would give a null
    // pointer and insertMenu() would append.
    ui->menu_File->insertMenu(fileActions.value(fileActions.indexOf(ui->actionBatch_Lookup) + 1), recentQueries);
    // Filled on each opening, so lookups run since the last time, in other windows too, are
    // listed.
    connect(recentQueries, &QMenu::aboutToShow, this, &MainWindow::fillRecentQueries);

    // Ctrl+Shift+W would close every window on many desktops: the watch list
    // takes a key of its own.
    // The desktop's calendar icon where its theme has one.
    const QIcon watchIcon = QIcon::fromTheme(QStringLiteral("view-calendar"),
                                             QIcon(QStringLiteral(":/orvalis/Resources/kestovaMainIcon.png")));
    auto *watchList = new QAction(watchIcon, tr("&Watch List"), this);
    watchList->setObjectName(QStringLiteral("actionWatch_List"));
    watchList->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    watchList->setStatusTip(tr("Follow domain names: changes, expiries, a calendar of renewals"));
    connect(watchList, &QAction::triggered, this, &MainWindow::showWatchList);
    // Both this and Name Search below are inserted before Recent Queries, which gives the order
    // Batch Lookup, Watch List, Name Search, Recent Queries.
    ui->menu_File->insertAction(recentQueries->menuAction(), watchList);
    ui->toolBar->addAction(watchList);

    // One name across many TLDs.
    auto *nameSearch = new QAction(QIcon::fromTheme(QStringLiteral("edit-find"), watchIcon), tr("&Name Search"), this);
    nameSearch->setObjectName(QStringLiteral("actionName_Search"));
    nameSearch->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    nameSearch->setStatusTip(tr("Under which endings is a name still free?"));
    connect(nameSearch, &QAction::triggered, this, [] {
        auto *window = new NameSearchWindow;
        // Closed, it stops and waits for its search; then it goes.
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The search window is the connection's context, not this window, so its answers still
        // open after this window has closed.
        connect(window, &NameSearchWindow::openAnswer, window, &MainWindow::openWithAnswer);
        window->show();
    });
    ui->menu_File->insertAction(recentQueries->menuAction(), nameSearch);
    ui->toolBar->addAction(nameSearch);
    if (auto *card = ui->widget->findChild<FactsCard *>())
        connect(card, &FactsCard::watchRequested, this, &MainWindow::watchDomain);

    restoreLayout(offset, offset);
    // Typing starts in the query box.
    ui->widget->setFocus();

    // Read before it is set: the other way round isFirst would be false here, and neither the note
    // about old data nor the update check would run.
    const bool isFirst = !windowMade;
    windowMade = true;
    if (isFirst)
        firstWindow = this;
    // openWithAnswer() places its window beside this one, and has to copy the pointer before it
    // constructs a new window, because this line replaces it.
    lastOpened = this;

    // Said once a run: routing data older than six months, with a link that updates it.
    if (isFirst) {
        // Null while the data is recent enough. A permanent widget, unlike an ordinary one, stays
        // visible while a message shows.
        if (DataAgeNote *note = DataAgeNote::createIfOutdated(Clock::nowUtc(), ui->statusBar))
            ui->statusBar->addPermanentWidget(note);
    }

    checker = new VersionChecker(this);
    if (isFirst && AppSettings::intValue(AppSettings::ChkUpdDisable) == 0) {
        connect(checker, &VersionChecker::versionChecked, this, &MainWindow::vercheckedhandler);
        connect(checker, &VersionChecker::versionCheckFailed, this, &MainWindow::vercheckerrhandler);
        // Keeps the user from starting a second check beside this one. Both handlers end in
        // endStartupCheck(), which enables the action again; a further way for the check to end
        // would have to call it too.
        ui->actionUpdates->setEnabled(false);
        checker->checkVersion();
    }

    setUnifiedTitleAndToolBarOnMac(true);
}

// Defined here, where Ui_MainWindowClass is complete, because destroying the unique_ptr to it
// needs the full type.
MainWindow::~MainWindow() = default;

// The largest of three measures: a toolbar margin of 9 gives 16, so with a title bar of 30 the
// result is 30. The 24 holds when the style reports less.
int MainWindow::cascadeOffset() const
{
    // At least a title bar's height, so that the one below shows its title.
    return std::max({2 * ui->toolBar->style()->pixelMetric(QStyle::PM_LayoutTopMargin) - 2,
                     style()->pixelMetric(QStyle::PM_TitleBarHeight), 24});
}

void MainWindow::applyToolbarStyle(Qt::ToolButtonStyle style)
{
    ui->toolBar->setToolButtonStyle(style);
}

void MainWindow::setShortcuts()
{
    // The desktop's own keys where the toolkit knows them, else ours.
    struct Keys
    {
        QAction *action;
        // UnknownKey marks an action for which the toolkit has no standard key.
        QKeySequence::StandardKey standard;
        const char *own;
    };
    using K = QKeySequence;
    const Keys table[] = {
        {ui->action_New_Window, K::New, "Ctrl+N"},
        {ui->actionBatch_Lookup, K::UnknownKey, "Ctrl+B"},
        {ui->actionStop, K::Cancel, "Esc"},
        {ui->action_Save_Result, K::Save, "Ctrl+S"},
        {ui->actionPage_Setup, K::UnknownKey, "Ctrl+Shift+P"},
        {ui->action_Print, K::Print, "Ctrl+P"},
        {ui->actionE_xit, K::Quit, "Ctrl+Q"},
        {ui->actionCut, K::Cut, "Ctrl+X"},
        {ui->actionCopy, K::Copy, "Ctrl+C"},
        {ui->actionPaste, K::Paste, "Ctrl+V"},
        {ui->actionDelete, K::Delete, "Del"},
        {ui->actionClear_Answer, K::UnknownKey, "Ctrl+Shift+A"},
        {ui->actionClear_Log, K::UnknownKey, "Ctrl+Shift+L"},
        {ui->actionHideViewTbText, K::UnknownKey, "Ctrl+Shift+T"},
        {ui->actionPreferences, K::Preferences, "Ctrl+,"},
        {ui->actionCloseWindow, K::Close, "Ctrl+W"},
        {ui->actionMinimize, K::UnknownKey, "Ctrl+M"},
        {ui->actionHelp, K::HelpContents, "F1"},
        {ui->actionAbout, K::UnknownKey, "Ctrl+F1"},
        {ui->actionUpdates, K::UnknownKey, "Ctrl+Shift+U"},
    };
    for (const Keys &keys : table) {
        // The platform may give several bindings for one action, and all of them are set. The list
        // is empty for UnknownKey, so Batch Lookup gets Ctrl+B, and also for a standard key the
        // platform does not define, as Quit on Windows.
        QList<QKeySequence> bindings = QKeySequence::keyBindings(keys.standard);
        if (bindings.isEmpty())
            bindings = {QKeySequence(QString::fromLatin1(keys.own))};
        keys.action->setShortcuts(bindings);
    }
}

void MainWindow::showRequestRunning(bool running)
{
    ui->actionStop->setEnabled(running);
}

// At most nine tenths of the free area in either direction: on 1000 by 800 the default is cut to
// 900 by 720.
QSize MainWindow::defaultSize(const QRect &available)
{
    return AppSettings::defaultValue(AppSettings::LayoutSize).toSize().boundedTo(available.size() * 0.9);
}

// Gives a null rectangle when there is no screen at all; callers test isValid() before they place
// anything by it.
QRect MainWindow::availableArea() const
{
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    return where ? where->availableGeometry() : QRect();
}

// Takes the vertical offset first. The offsets are added at the very end, to the stored or the
// centred place alike.
void MainWindow::restoreLayout(int dy, int dx)
{
    const QRect area = availableArea();
    QSize size = AppSettings::value(AppSettings::LayoutSize).toSize();
    // A stored value that does not read as a size, or has no area, is treated like a missing one.
    if (!AppSettings::isStored(AppSettings::LayoutSize) || !size.isValid() || size.isEmpty())
        size = defaultSize(area);
    // A window without a stored place, or whose place is on no screen any
    // more, opens in the middle of its screen; it is never larger than that.
    QPoint pos = AppSettings::value(AppSettings::LayoutPos).toPoint();
    // Without a screen the stored place is taken as it is. With one, the screen has the last word
    // on size: the window first grows to its minimum, then shrinks to the area, even below that
    // minimum.
    if (area.isValid()) {
        // The toolkit keeps a window no smaller than its content needs.
        size = size.expandedTo(minimumSizeHint()).boundedTo(area.size());
        // Any overlap with the area is enough to keep the stored place. Otherwise the window is
        // centred: 800 by 600 on a 1920 by 1040 area at the origin goes to 560, 220.
        if (!AppSettings::isStored(AppSettings::LayoutPos) || !area.intersects(QRect(pos, size)))
            pos = area.topLeft()
                + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    }
    int style = AppSettings::intValue(AppSettings::LayoutTbStyle);
    // The number comes from the settings and is cast to the enum below, so one outside the enum's
    // range is replaced by the default first.
    if (style < Qt::ToolButtonIconOnly || style > Qt::ToolButtonFollowStyle)
        style = AppSettings::defaultValue(AppSettings::LayoutTbStyle).toInt();

    // Style 0 is ToolButtonIconOnly, where the action offers to show the text.
    ui->actionHideViewTbText->setText(style != 0 ? tr("Hide Toolbar Text") : tr("Show Toolbar Text"));
    applyToolbarStyle(Qt::ToolButtonStyle(style));

    ui->widget->restoreViewState();
    resize(size);
    move(pos.x() + dx, pos.y() + dy);
}

// The windows share one stored layout, so the last to save decides where the next one opens.
void MainWindow::saveLayout()
{
    AppSettings::setValue(AppSettings::LayoutPos, pos());
    AppSettings::setValue(AppSettings::LayoutSize, size());
    AppSettings::setValue(AppSettings::LayoutTbStyle, int(ui->toolBar->toolButtonStyle()));
    ui->widget->saveViewState();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Saved while the window still exists: accepting the event lets WA_DeleteOnClose delete it.
    saveLayout();
    event->accept();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Undoes what Minimize did to its own action: the window is shown again when it is restored.
    ui->actionMinimize->setEnabled(true);
    QMainWindow::showEvent(event);
}

void MainWindow::customEvent(QEvent *event)
{
    if (event->type() != NewVersionEvent::EventType) {
        QMainWindow::customEvent(event);
        return;
    }
    // The cast relies on the type test above; other custom events have already gone to the base
    // class.
    const QString version = static_cast<NewVersionEvent *>(event)->version();
    UpgradeDialog dialog(this);
    dialog.setMessage(
        //: Asked when a newer version is out; %1 its version number, e.g. 2.1.5.
        tr("A newer version of Kestova is available.\nDo you want to download version %1 ?").arg(version));
    if (dialog.exec() == QDialog::Accepted)
        openVendorPage(QStringLiteral("/upgrade/"));
}

void MainWindow::on_actionMinimize_triggered()
{
    ui->actionMinimize->setEnabled(false);
    showMinimized();
}

void MainWindow::on_actionHideViewTbText_triggered()
{
    setUnifiedTitleAndToolBarOnMac(false);
    // The toolbar's style is the state; the action's text only says what it does next.
    const bool textShown = ui->toolBar->toolButtonStyle() != Qt::ToolButtonIconOnly;
    // textShown is the state before the switch, so the new caption names the way back. Showing the
    // text sets it under the icons, even if it stood beside them before.
    ui->actionHideViewTbText->setText(textShown ? tr("Show Toolbar Text") : tr("Hide Toolbar Text"));
    applyToolbarStyle(textShown ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    setUnifiedTitleAndToolBarOnMac(true);
}

void MainWindow::on_actionCloseWindow_triggered()
{
    close();
}

void MainWindow::on_actionUpdates_triggered()
{
    CheckingUpdatesDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        openVendorPage(QStringLiteral("/upgrade/"));
}

void MainWindow::on_actionHelp_triggered()
{
    openVendorPage(QStringLiteral("/help/"));
}

void MainWindow::on_actionAbout_triggered()
{
    auto *about = new AboutDialog(this);
    // The dialog is not modal and outlives this method, so it deletes itself on closing; as a
    // child it goes with the window at the latest.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

void MainWindow::on_action_New_Window_triggered()
{
    // The new window's constructor reads its place and size from the settings, so this one's must
    // be stored first. From 100, 100 with an offset of 30, the new one opens at 130, 130 if that
    // place is still on the screen.
    saveLayout();
    const int offset = cascadeOffset();
    auto *window = new MainWindow(offset, nullptr, {});
    window->show();
}

void MainWindow::on_actionE_xit_triggered()
{
    // The deletion that follows closing waits for the event loop, so the rest of this method still
    // runs on a live object.
    close();
    // Batch windows have no parent window: their runs end with the program.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *batch = qobject_cast<BatchWindow *>(window))
            batch->close();
        else if (auto *watch = qobject_cast<WatchWindow *>(window))
            watch->close();
        else if (auto *search = qobject_cast<NameSearchWindow *>(window))
            search->close();
    }
    // Needed as well as the closing: another main window still open would otherwise keep the event
    // loop running.
    QCoreApplication::exit(0);
}

void MainWindow::on_actionPreferences_triggered()
{
    PreferencesDialog dialog(this);
    dialog.exec();
}

// Created on first use and kept for the window's lifetime. Page Setup and Print share it, so what
// is chosen in the one holds for the other.
QPrinter &MainWindow::windowPrinter()
{
    if (!printer)
        printer = std::make_unique<QPrinter>();
    return *printer;
}

void MainWindow::on_actionPage_Setup_triggered()
{
    QPageSetupDialog dialog(&windowPrinter(), this);
    dialog.exec();
}

void MainWindow::on_action_Print_triggered()
{
    ui->widget->print(&windowPrinter());
}

// Both outcomes of the automatic check end here. Once disconnected, later signals of the checker
// no longer reach the two handlers.
void MainWindow::endStartupCheck()
{
    ui->actionUpdates->setEnabled(true);
    disconnect(checker, &VersionChecker::versionChecked, this, &MainWindow::vercheckedhandler);
    disconnect(checker, &VersionChecker::versionCheckFailed, this, &MainWindow::vercheckerrhandler);
}

void MainWindow::vercheckedhandler(QString verstr, QString build)
{
    // Posted rather than asked here: the question is a modal dialog, and this way it opens from
    // the event loop after the checker's signal has returned. The event must come from new, since
    // the queue takes ownership and deletes it.
    if (VersionChecker::isNewer(verstr, build))
        QCoreApplication::postEvent(this, new NewVersionEvent(verstr.trimmed()));
    endStartupCheck();
}

// A failed automatic check shows no message; the user did not ask for it.
void MainWindow::vercheckerrhandler()
{
    endStartupCheck();
}

void MainWindow::fillRecentQueries()
{
    // The menu is filled anew each time it opens, so without this the entries would pile up.
    recentQueries->clear();
    StoreConnection store;
    const QList<LookupHistory::Entry> entries = LookupHistory(store).recent(25);
    if (entries.isEmpty()) {
        recentQueries->addAction(tr("No queries yet"))->setEnabled(false);
        return;
    }
    // Borrows the form's own translation, so the context and the text must match the form's
    // exactly or the English text appears.
    const QString smart = QCoreApplication::translate("LookupFormClass", "Smart (Automatic)");
    for (const LookupHistory::Entry &entry : entries) {
        const QDateTime ran = QDateTime::fromMSecsSinceEpoch(entry.ranMs).toLocalTime();
        // Texts from the history are the user's and servers' words, not mnemonics.
        //: An entry of File > Recent Queries: %1 the query, %2 the server asked (or Smart),
        //: %3 the lookup's status, %4 the date and time it ran.
        QString text = tr("%1 - %2 - %3, %4")
                           .arg(entry.query, entry.target.isEmpty() ? smart : entry.target, entry.status,
                                QLocale().toString(ran, QLocale::ShortFormat));
        // Done after the values are put in, so it covers query, server and status at once: "r&d"
        // becomes "r&&d" and is drawn as typed.
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Copies for the lambda, which runs after the entries are gone. They hold the original
        // words, without the doubled ampersands of the label.
        const QString query = entry.query;
        const QString target = entry.target;
        recentQueries->addAction(text, this, [this, query, target] { reopen(query, target); });
    }
}

void MainWindow::reopen(const QString &query, const QString &target)
{
    ui->widget->reopen(query, target);
}

MainWindow *MainWindow::openWithAnswer(const QString &query, const QString &target)
{
    // Taken before the constructor makes the new window lastOpened; read afterwards, it would
    // place the window relative to itself. It is null once that window has been deleted, and the
    // restored place then stands.
    const QPointer<MainWindow> previous = lastOpened;
    auto *window = new MainWindow(0, nullptr, {});
    // Below and beside the window opened last, not on top of it.
    if (previous) {
        const int offset = window->cascadeOffset();
        QPoint place = previous->pos() + QPoint(offset, offset);
        const QRect area = window->availableArea();
        // The whole window must fit, not just a corner, so a run of opened answers starts again at
        // the top left when it reaches the screen's edge.
        if (area.isValid() && !area.contains(QRect(place, window->size())))
            place = area.topLeft();
        window->move(place);
    }
    window->show();
    window->reopen(query, target);
    return window;
}

void MainWindow::showWatchList()
{
    // One watch window serves all main windows. The pointer turns null when the window is deleted
    // after closing, and the next call makes a new one.
    static QPointer<WatchWindow> window;
    if (!window) {
        window = new WatchWindow;
        // Closed, it stops and waits for its check; then it goes.
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &WatchWindow::openAnswer, window, &MainWindow::openWithAnswer);
    }
    window->show();
    // The window may already be open behind others, where show() alone would not bring it forward.
    window->raise();
    window->activateWindow();
}

void MainWindow::watchDomain(const QString &domain)
{
    QString why;
    WatchList list;
    // Three outcomes: no value means failure, with the reason in why; an empty list means the name
    // was there already; otherwise it holds the name added.
    const std::optional<QStringList> added = list.add({domain}, &why);
    if (!added)
        ui->statusBar->showMessage(why, 5000);
    else
        //: Status bar after Watch on the facts card; %1 a domain name.
        ui->statusBar->showMessage(added->isEmpty() ? tr("%1 is watched already.").arg(domain)
                                                    : tr("%1 is on the watch list.").arg(domain), 5000);
    // The lookup on display is the name's first check: it shows at once.
    const std::optional<LookupResult> &shown = ui->widget->lastResult();
    // The form may show another name's answer by now, so the result is kept only if its facts name
    // this domain, in either case of letters. It is stored under the name as the list returned it.
    if (added && !added->isEmpty() && shown && shown->answerFacts
        && shown->answerFacts->domain.name.compare(domain, Qt::CaseInsensitive) == 0)
        list.keep(added->first(), *shown);
    // Comes after keep(), so that an open watch window reads the new name together with its first
    // check.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *watch = qobject_cast<WatchWindow *>(window))
            watch->reload();
    }
}

void MainWindow::on_actionBatch_Lookup_triggered()
{
    // Each call opens a further window, so several batches can be open side by side.
    auto *batch = new BatchWindow;
    // Closed, it stops and waits for its run; then it goes.
    batch->setAttribute(Qt::WA_DeleteOnClose);
    // The batch window may outlive this one: its answers open windows of their own.
    connect(batch, &BatchWindow::openAnswer, batch, &MainWindow::openWithAnswer);
    batch->show();
}
