// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QPrinter;
class RequestStatus;
class Ui_MainWindowClass;
class VersionChecker;

// A top-level window: one query form, the menus and the toolbar. Every window
// is independent; the first one of the process also checks for a newer release.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(int offset = 0, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;

    void saveLayout();
    void restoreLayout(int dy, int dx);

    // The size of a window opened without a stored one on a screen with this
    // available area: room for the form, the answer and the log, yet never
    // beyond nine tenths of the screen.
    static QSize defaultSize(const QRect &available);

    // The first window created in this process; null once it is deleted.
    static MainWindow *first() { return firstWindow; }
    // Distance a window opened with New Window is shifted right and down.
    int cascadeOffset() const;
    // Shows a past query with its stored answer (see LookupForm::reopen).
    void reopen(const QString &query, const QString &target);
    // A new window showing a stored answer.
    static MainWindow *openWithAnswer(const QString &query, const QString &target);
    // The watch list's window, opened once per process.
    static void showWatchList();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void customEvent(QEvent *event) override;

private slots:
    void on_actionMinimize_triggered();
    void on_actionHideViewTbText_triggered();
    void on_actionCloseWindow_triggered();
    void on_actionUpdates_triggered();
    void on_actionHelp_triggered();
    void on_actionAbout_triggered();
    void on_action_New_Window_triggered();
    void on_actionE_xit_triggered();
    void on_actionPreferences_triggered();
    void on_actionPage_Setup_triggered();
    void on_action_Print_triggered();
    void on_actionBatch_Lookup_triggered();
    void watchDomain(const QString &domain);

    void vercheckedhandler(QString verstr, QString build);
    void vercheckerrhandler();

private:
    void applyToolbarStyle(Qt::ToolButtonStyle style);
    void setShortcuts();
    void showRequestRunning(bool running);
    // The part of the screen the window opens on that windows may use.
    QRect availableArea() const;
    // File > Recent Queries: the history, filled each time it opens.
    void fillRecentQueries();
    void endStartupCheck();

    // The window's printer, made at the first page setup or print: making one
    // loads the print support, which the window does not need to appear. It
    // then keeps its page setup for the life of the window.
    QPrinter &windowPrinter();

    std::unique_ptr<Ui_MainWindowClass> ui;
    std::unique_ptr<QPrinter> printer;
    class QMenu *recentQueries = nullptr;
    VersionChecker *checker = nullptr;
    RequestStatus *queryStatus = nullptr;

    static QPointer<MainWindow> firstWindow;
    static inline QPointer<MainWindow> lastOpened; // new answer windows cascade from it
    // Stays set when the first window is gone: no later window checks.
    static inline bool windowMade = false;
};
