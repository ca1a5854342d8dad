// SPDX-License-Identifier: GPL-3.0-or-later
// The Watch List window against a loopback registry: the facts card's Watch
// button adds the name on display, a check sets its baseline, a registrar
// change shows in the changes list and the history and raises a
// notification (through a fake, else on the status bar); the table filters.

#include <QLineEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "TestMain.h"
#include "WatchRegistry.h"
#include "common/AppSettings.h"
#include "facts/AnswerFacts.h"
#include "query/FactsCard.h"
#include "watchwindow/WatchWindow.h"

namespace {

// Starts a check and runs the event loop until checkEnded arrives, or returns false after 20
// seconds. wait() counts only emissions made while it waits, so the signal has to come from the
// event loop and not from within checkNow().
bool checked(WatchWindow &window)
{
    QSignalSpy ended(&window, &WatchWindow::checkEnded);
    window.checkNow();
    return ended.wait(20000);
}

// Reads the first row as the filter leaves it. With no row the index is invalid and the text
// empty.
QString cellText(const WatchWindow &window, int column)
{
    return window.proxy()->index(0, column).data().toString();
}

} // namespace

class TestWatchWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Set once, before any window exists, so that the checks below already run with these
        // values.
        AppSettings::setValue(AppSettings::RdapFallback, 0);
        AppSettings::setValue(AppSettings::RdapBootstrapUrl, QString());
        AppSettings::setValue(AppSettings::RdapRedirector, QString());
        AppSettings::setValue(AppSettings::BatchInterval, 0);
    }

    void watchedNameShowsItsChange()
    {
        // Locals are destroyed in reverse order, so the registry and the directory with the list
        // file outlive the window that uses them.
        WatchRegistry registry(61);
        QTemporaryDir dir;
        const QString listFile = dir.filePath(QStringLiteral("list.xml"));
        registry.list.writeTo(listFile);
        const QDate today = QDateTime::currentDateTimeUtc().date();
        // The expiry is counted from today, so the test does not age, and a year is far enough
        // away that no expiry notice mixes with the changes.
        registry.registered(QStringLiteral("shown.w0"), QStringLiteral("Old Registrar"), today.addYears(1));

        FactsCard card;
        AnswerFacts facts;
        // The facts are filled in by hand instead of coming from a query; they name the same
        // domain that the registry serves.
        facts.kind = AnswerFacts::Kind::Domain;
        facts.domain.name = QStringLiteral("shown.w0");
        facts.domain.availability = Availability::Registered;
        card.showFacts(facts, today);

        WatchWindow window;
        window.setServerListFile(listFile);
        QStringList notes;
        // Returning true tells the window that the notification was delivered, so it need not fall
        // back to the status bar.
        window.setNotifier([&notes](const QString &title, const QString &body) {
            notes << title + QLatin1Char('|') + body;
            return true;
        });
        // The card only emits the name; this connection hands it to the window. click() runs it
        // directly, so the row exists on the next line.
        connect(&card, &FactsCard::watchRequested, &window, [&window](const QString &name) { window.addNames({name}); });
        card.watchButton()->click();
        QCOMPARE(window.proxy()->rowCount(), 1);
        QCOMPARE(cellText(window, WatchWindow::NameColumn), QStringLiteral("shown.w0"));

        QVERIFY(checked(window));
        QCOMPARE(cellText(window, WatchWindow::RegistrarColumn), QStringLiteral("Old Registrar"));
        QVERIFY(!cellText(window, WatchWindow::CheckedColumn).isEmpty());
        // The first check has nothing to compare with, so it fills the columns but lists no
        // change.
        QCOMPARE(window.changes()->topLevelItemCount(), 0);
        QVERIFY(notes.isEmpty()); // a baseline, far from its expiry

        // Only the registrar differs from the first answer; the expiry stays, so exactly one
        // change is expected.
        registry.registered(QStringLiteral("shown.w0"), QStringLiteral("New Registrar"), today.addYears(1));
        QVERIFY(checked(window));
        QCOMPARE(window.changes()->topLevelItemCount(), 1);
        const QTreeWidgetItem *change = window.changes()->topLevelItem(0);
        // Columns 1 to 4 hold the name, the field, the old value and the new one.
        QCOMPARE(change->text(1), QStringLiteral("shown.w0"));
        QCOMPARE(change->text(2), QStringLiteral("registrar"));
        QCOMPARE(change->text(3), QStringLiteral("Old Registrar"));
        QCOMPARE(change->text(4), QStringLiteral("New Registrar"));
        QVERIFY(!cellText(window, WatchWindow::ChangedColumn).isEmpty());
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().contains(QStringLiteral("shown.w0: registrar: Old Registrar -> New Registrar")),
                 qPrintable(notes.first()));

        // The history: the newest snapshot first, its changed field marked.
        window.table()->setCurrentIndex(window.proxy()->index(0, 0));
        // The history follows the table's current row, so that had to be set first. Two checks
        // have been made, hence two columns.
        QTableWidget *history = window.history();
        QCOMPARE(history->columnCount(), 2);
        const int registrarRow = 1;
        QCOMPARE(history->verticalHeaderItem(registrarRow)->text(), QStringLiteral("registrar"));
        QCOMPARE(history->item(registrarRow, 0)->text(), QStringLiteral("New Registrar"));
        QCOMPARE(history->item(registrarRow, 1)->text(), QStringLiteral("Old Registrar"));
        // The flag under Qt::UserRole marks a value that differs from the snapshot before it. Row
        // 0 did not change and must not carry it.
        QVERIFY(history->item(registrarRow, 0)->data(Qt::UserRole).toBool());
        QVERIFY(!history->item(0, 0)->data(Qt::UserRole).toBool());

        // Without a notification service the status bar says it.
        window.setNotifier([](const QString &, const QString &) { return false; });
        registry.registered(QStringLiteral("shown.w0"), QStringLiteral("Third Registrar"), today.addYears(1));
        QVERIFY(checked(window));
        // The old value is "New Registrar", because each check compares with the latest snapshot
        // and not with the baseline.
        QVERIFY2(window.statusBar()->currentMessage().contains(QStringLiteral("New Registrar -> Third Registrar")),
                 qPrintable(window.statusBar()->currentMessage()));

        window.filter()->setText(QStringLiteral("nothing like it"));
        QCOMPARE(window.proxy()->rowCount(), 0);
        // The filter ignores case, so "SHOWN" finds shown.w0. It also brings back the row that the
        // double click below needs.
        window.filter()->setText(QStringLiteral("SHOWN"));
        QCOMPARE(window.proxy()->rowCount(), 1);

        QSignalSpy opened(&window, &WatchWindow::openAnswer);
        // The signal is emitted by hand in place of a mouse event. The index is in the status
        // column, so the window has to take the name from the row, not from the clicked cell.
        Q_EMIT window.table()->doubleClicked(window.proxy()->index(0, WatchWindow::StatusColumn));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), QStringLiteral("shown.w0"));
    }
};

KESTOVA_GUI_TEST_MAIN(TestWatchWindow)
#include "tst_watchwindow.moc"
