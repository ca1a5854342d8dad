// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

#include "common/DialogSeam.h"
#include "gui/BackgroundJob.h"
#include "gui/FileDialogSeam.h"
#include "watch/ReportCommand.h"
#include "watch/WatchEvent.h"
#include "watch/WatchList.h"

class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class QTreeWidget;

// Lookup > Watch List: the watched names in a table (name, status, registrar,
// expiry with its distance, last check, last change) that sorts and filters;
// adding, removing, checking now and exporting the calendar; the changes of
// the last 90 days with their time; and the history of the selected name,
// its snapshots side by side with the fields that differ from the one before
// marked. A double click opens the name's last answer; the context menu
// also takes an expiry entered by hand, for a registry that withholds it.
// While the window is open the names are checked on the interval, on a
// background job; changes and near expiries raise a desktop notification,
// or go to the status bar where there is no notification service, and go
// to the report command the preferences name.
class WatchWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum Column { NameColumn, StatusColumn, RegistrarColumn, ExpiryColumn, CheckedColumn, ChangedColumn };

    explicit WatchWindow(QWidget *parent = nullptr);
    ~WatchWindow() override;

    // Where the checks find their servers; the user's list unless set (tests).
    void setServerListFile(const QString &path) { m_listFile = path; }
    // How desktop notifications are sent (tests put a fake in its place);
    // false: not delivered, the status bar shows the text.
    void setNotifier(std::function<bool(const QString &title, const QString &body)> notifier)
    {
        m_notifier = std::move(notifier);
    }

    void addNames(const QStringList &names);
    void removeSelected();
    // Asks for the selected name's expiry, stored as entered by the user; an
    // empty answer clears it.
    void enterExpiry();
    // Checks the names due, or every name when refresh is set.
    void checkNow(bool refresh = true);
    bool isChecking() const { return m_job.isRunning(); }
    void exportCalendar();
    // Reads the list, the changes and the selected name's history again.
    void reload();

    QTableView *table() const { return m_table; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    QLineEdit *filter() const { return m_filter; }
    QTreeWidget *changes() const { return m_changes; }
    QTableWidget *history() const { return m_history; }
    void showHistory(const QString &name);

    DialogSeam<QString(const QString &title, const QString &label)> askName;
    FileDialogSeam saveFileDialog;
    // A day, or an invalid date to clear the entered one; nullopt: cancelled.
    DialogSeam<std::optional<QDate>(const QString &name, const QDate &shown)> askExpiry;

Q_SIGNALS:
    // A name's last answer, to be shown in a query window.
    void openAnswer(const QString &query, const QString &target);
    void checkEnded();
    // The report command ran; failure is empty when it succeeded.
    void reportEnded(const QString &failure);

private:
    // What the status bar says of an empty list, and how to fill it.
    static QString emptyListText();
    void buildActions();
    void showContextMenu(const QPoint &position);
    // The expiry column's text: the registry's date, else the one entered.
    QString expiryText(const WatchRecords::Entry &entry, const QDate &today, QDate *shown) const;
    void report(const QList<WatchEvent> &events);
    // The check has ended: the list is read again and its news told.
    void finishCheck();
    void notifyAbout(const QList<WatchEvent> &events);
    QString selectedName() const;

    WatchList m_list;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QTableView *m_table = nullptr;
    QLineEdit *m_filter = nullptr;
    QTreeWidget *m_changes = nullptr;
    QTableWidget *m_history = nullptr;
    QTimer m_periodic;
    QString m_listFile;
    std::function<bool(const QString &, const QString &)> m_notifier;
    ReportCommand m_reportCommand;

    // What the check under way reported so far; told when it ends.
    QList<WatchEvent> m_events;
    BackgroundJob<WatchEvent> m_job;
};
