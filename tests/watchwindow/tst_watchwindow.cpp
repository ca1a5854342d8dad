// SPDX-License-Identifier: GPL-3.0-or-later
// The Watch List window against a loopback registry: the facts card's Watch
// button adds the name on display, a check sets its baseline, a registrar
// change shows in the changes list and the history and raises a
// notification (through a fake, else on the status bar); the table filters.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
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

// Runs one full check on the window and tells whether it ended within 20 seconds, so a caller can
// read the table or the changes list straight after a true result.
bool checked(WatchWindow &window)
{
    // The spy must exist before the check starts. wait() counts only signals that arrive while it
    // is running, so this relies on the check ending from the event loop and not inside
    // checkNow().
    QSignalSpy ended(&window, &WatchWindow::checkEnded);
    window.checkNow();
    return ended.wait(20000);
}

// Reads row 0 as the proxy presents it, so sorting and filtering decide which name that is; it
// suits a list of one name. With no rows the index is invalid and the text is empty, so an empty
// result alone does not prove that a row exists.
QString cellText(const WatchWindow &window, int column)
{
    return window.proxy()->index(0, column).data().toString();
}

// The registry's server list, written into dir; its path.
QString writeList(WatchRegistry &registry, const QTemporaryDir &dir)
{
    // The file lives in dir and is deleted along with it, so each caller keeps its QTemporaryDir
    // alive for the whole test.
    const QString listFile = dir.filePath(QStringLiteral("list.xml"));
    registry.list.writeTo(listFile);
    return listFile;
}

} // namespace

// Each test builds its own registry, temporary directory and window, but the watch list itself
// outlasts a window. Qt Test runs the slots in declaration order, so a later test can find names
// added by an earlier one and has to allow for them or remove them.
class TestWatchWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // These settings are shared by the whole process, so they are put in place once, before
        // any test constructs a window.
        AppSettings::setValue(AppSettings::RdapFallback, 0);
        AppSettings::setValue(AppSettings::RdapBootstrapUrl, QString());
        AppSettings::setValue(AppSettings::RdapRedirector, QString());
        AppSettings::setValue(AppSettings::BatchInterval, 0);
    }

    // Follows one name through three registrars, Old, New and Third, with a check after each. The
    // steps build on one another: the first check gives the baseline, and each later one is
    // compared with what the check before it stored.
    void watchedNameShowsItsChange()
    {
        WatchRegistry registry(61);
        QTemporaryDir dir;
        const QString listFile = writeList(registry, dir);
        const QDate today = QDateTime::currentDateTimeUtc().date();
        registry.registered(QStringLiteral("shown.w0"), QStringLiteral("Old Registrar"), today.addYears(1));

        // The card is filled by hand, without a lookup. The Watch button takes the name from these
        // facts, so domain.name has to match the name given to the registry.
        FactsCard card;
        AnswerFacts facts;
        facts.kind = AnswerFacts::Kind::Domain;
        facts.domain.name = QStringLiteral("shown.w0");
        facts.domain.availability = Availability::Registered;
        card.showFacts(facts, today);

        WatchWindow window;
        window.setServerListFile(listFile);
        QStringList notes;
        // Returning true tells the window that the notification was shown. Title and body are
        // joined into one string, so one entry in notes stands for one notification.
        window.setNotifier([&notes](const QString &title, const QString &body) {
            notes << title + QLatin1Char('|') + body;
            return true;
        });
        // The test does the joining of card and window itself. The window is the context object,
        // so the connection ends with it.
        connect(&card, &FactsCard::watchRequested, &window, [&window](const QString &name) { window.addNames({name}); });
        // An empty list says so, and how to fill it.
        QVERIFY2(window.statusBar()->currentMessage().startsWith(QStringLiteral("The watch list is empty.")),
                 qPrintable(window.statusBar()->currentMessage()));
        // Created before the click, because adding the name also starts the check whose end is
        // awaited below.
        QSignalSpy firstCheck(&window, &WatchWindow::checkEnded);
        card.watchButton()->click();
        // Read without returning to the event loop: the row has to be there as soon as the click
        // returns, before any answer from the registry.
        QCOMPARE(window.proxy()->rowCount(), 1);
        QCOMPARE(cellText(window, WatchWindow::NameColumn), QStringLiteral("shown.w0"));
        // Added, it is checked at once.
        QVERIFY(firstCheck.wait(20000));
        QCOMPARE(cellText(window, WatchWindow::RegistrarColumn), QStringLiteral("Old Registrar"));
        QVERIFY(!cellText(window, WatchWindow::CheckedColumn).isEmpty());
        QCOMPARE(window.changes()->topLevelItemCount(), 0);
        QVERIFY(notes.isEmpty()); // a baseline, far from its expiry

        // Registering the same name again replaces its answer. The expiry stays the same, so the
        // registrar is the only difference and exactly one change is expected.
        registry.registered(QStringLiteral("shown.w0"), QStringLiteral("New Registrar"), today.addYears(1));
        QVERIFY(checked(window));
        QCOMPARE(window.changes()->topLevelItemCount(), 1);
        const QTreeWidgetItem *change = window.changes()->topLevelItem(0);
        QCOMPARE(change->text(1), QStringLiteral("shown.w0"));
        QCOMPARE(change->text(2), QStringLiteral("Registrar"));
        QCOMPARE(change->text(3), QStringLiteral("Old Registrar"));
        QCOMPARE(change->text(4), QStringLiteral("New Registrar"));
        QVERIFY(!cellText(window, WatchWindow::ChangedColumn).isEmpty());
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().contains(QStringLiteral("shown.w0: Registrar: Old Registrar -> New Registrar")),
                 qPrintable(notes.first()));

        // The history: the newest snapshot first, its changed field marked.
        window.table()->setCurrentIndex(window.proxy()->index(0, 0));
        QTableWidget *history = window.history();
        // One column for each snapshot: the baseline and the check that found the new registrar.
        QCOMPARE(history->columnCount(), 2);
        const int registrarRow = 1;
        QCOMPARE(history->verticalHeaderItem(registrarRow)->text(), QStringLiteral("Registrar"));
        QCOMPARE(history->item(registrarRow, 0)->text(), QStringLiteral("New Registrar"));
        QCOMPARE(history->item(registrarRow, 1)->text(), QStringLiteral("Old Registrar"));
        // The changed mark is a flag in Qt::UserRole. Row 0 holds a field that did not change and
        // must not carry it, which rules out marking a whole column.
        QVERIFY(history->item(registrarRow, 0)->data(Qt::UserRole).toBool());
        QVERIFY(!history->item(0, 0)->data(Qt::UserRole).toBool());

        // Without a notification service the status bar says it.
        window.setNotifier([](const QString &, const QString &) { return false; });
        // The expected text starts from New Registrar, not Old Registrar: a change is measured
        // against the latest snapshot, not the first baseline.
        registry.registered(QStringLiteral("shown.w0"), QStringLiteral("Third Registrar"), today.addYears(1));
        QVERIFY(checked(window));
        QVERIFY2(window.statusBar()->currentMessage().contains(QStringLiteral("New Registrar -> Third Registrar")),
                 qPrintable(window.statusBar()->currentMessage()));

        window.filter()->setText(QStringLiteral("nothing like it"));
        QCOMPARE(window.proxy()->rowCount(), 0);
        // Upper case on purpose: the filter has to find shown.w0 whatever the case typed.
        window.filter()->setText(QStringLiteral("SHOWN"));
        QCOMPARE(window.proxy()->rowCount(), 1);

        // No field's key and no ISO date in the panes.
        for (int row = 0; row < history->rowCount(); ++row) {
            QVERIFY(!history->verticalHeaderItem(row)->text().contains(QLatin1Char('_')));
            QVERIFY(history->verticalHeaderItem(row)->text().at(0).isUpper());
            for (int column = 0; column < history->columnCount(); ++column) {
                // A history cell may have no item, which counts as empty text here instead of
                // being dereferenced.
                const QString text = history->item(row, column) ? history->item(row, column)->text() : QString();
                QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d"))), qPrintable(text));
            }
        }

        QSignalSpy opened(&window, &WatchWindow::openAnswer);
        // Emits the view's signal directly, with no mouse event. The index is in the status
        // column, yet the window must still pass on the name of that row.
        Q_EMIT window.table()->doubleClicked(window.proxy()->index(0, WatchWindow::StatusColumn));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), QStringLiteral("shown.w0"));
    }

    // A registration past its expiry looks expired, apart from one still to
    // come, and is not called registered; the status bar says it expired.
    void expiredNameLooksExpired()
    {
        WatchRegistry registry(62);
        QTemporaryDir dir;
        const QString listFile = writeList(registry, dir);
        const QDate today = QDateTime::currentDateTimeUtc().date();
        // Three days past and twelve days ahead: one date on each side of today, the second near
        // enough to get a colour of its own.
        registry.registered(QStringLiteral("past.w0"), QStringLiteral("Some Registrar"), today.addDays(-3));
        registry.registered(QStringLiteral("soon.w0"), QStringLiteral("Some Registrar"), today.addDays(12));

        WatchWindow window;
        window.setServerListFile(listFile);
        // Returning false sends the message to the status bar, where the end of this test reads
        // it.
        window.setNotifier([](const QString &, const QString &) { return false; });
        QSignalSpy ended(&window, &WatchWindow::checkEnded);
        window.addNames({QStringLiteral("past.w0"), QStringLiteral("soon.w0")});
        QVERIFY(ended.wait(20000));
        // At least two, not exactly two, since the list may still hold a name from the test
        // before. For the same reason rows are looked up by name below and not by position.
        QVERIFY(window.proxy()->rowCount() >= 2);
        const auto rowOf = [&window](const QString &name) {
            for (int row = 0; row < window.proxy()->rowCount(); ++row) {
                if (window.proxy()->index(row, WatchWindow::NameColumn).data().toString() == name)
                    return row;
            }
            // An index built from row -1 is invalid and gives empty text, so a missing name fails
            // the status comparison instead of reading another row.
            return -1;
        };
        const int past = rowOf(QStringLiteral("past.w0"));
        const int soon = rowOf(QStringLiteral("soon.w0"));
        QCOMPARE(window.proxy()->index(past, WatchWindow::StatusColumn).data().toString(), QStringLiteral("expired"));
        QCOMPARE(window.proxy()->index(soon, WatchWindow::StatusColumn).data().toString(), QStringLiteral("registered"));
        const QVariant pastColour = window.proxy()->index(past, WatchWindow::ExpiryColumn).data(Qt::BackgroundRole);
        const QVariant soonColour = window.proxy()->index(soon, WatchWindow::ExpiryColumn).data(Qt::BackgroundRole);
        // Both must be valid first: a missing colour would also differ from a real one and let the
        // next comparison pass.
        QVERIFY(pastColour.isValid() && soonColour.isValid());
        QVERIFY(pastColour != soonColour);
        const QString message = window.statusBar()->currentMessage();
        QVERIFY2(message.contains(QStringLiteral("past.w0 expired on")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("past.w0 expires")), qPrintable(message));
    }

    // A registry that withholds the expiry: the date entered from the
    // context menu shows as entered by you until the registry gives one.
    // The report command runs once per check with reports, with them as
    // JSON, never for a quiet check; a failing one is said.
    void enteredExpiryAndReportCommand()
    {
        {
            // Alone on the list: the names of the tests above have no registry now.
            WatchList list;
            QStringList names;
            // If entries() holds no value, this loops over an empty list; remove() is then not
            // called, because the condition below stops at names.isEmpty().
            for (const WatchRecords::Entry &entry : list.entries().value_or(QList<WatchRecords::Entry>()))
                names << entry.name;
            QString why;
            QVERIFY2(names.isEmpty() || list.remove(names, &why), qPrintable(why));
        }
        WatchRegistry registry(63);
        QTemporaryDir dir;
        const QString listFile = writeList(registry, dir);
        const QDate today = QDateTime::currentDateTimeUtc().date();
        // A null QDate makes the registry answer without an expiry.
        registry.registered(QStringLiteral("hidden.w0"), QStringLiteral("Quiet Registrar"), QDate());
        const QString reports = dir.filePath(QStringLiteral("reports.json"));
        // With sh -c, the first argument after the script becomes $0, so cat appends its standard
        // input to the reports file. Appending matters: two runs would leave two JSON documents in
        // a row, which fromJson() rejects, so a needless run cannot go unseen.
        AppSettings::setValue(AppSettings::WatchReportCommand,
                              QStringLiteral("sh -c \"cat >> $0\" %1").arg(reports));

        WatchWindow window;
        window.setServerListFile(listFile);
        window.setNotifier([](const QString &, const QString &) { return true; });
        QSignalSpy reported(&window, &WatchWindow::reportEnded);
        QSignalSpy ended(&window, &WatchWindow::checkEnded);
        window.addNames({QStringLiteral("hidden.w0")});
        QVERIFY(ended.wait(20000));
        QCOMPARE(cellText(window, WatchWindow::ExpiryColumn), QString());
        QCOMPARE(reported.size(), 0); // a first check is a baseline: nothing to report

        const QDate entered = today.addDays(200);
        // enterExpiry() is given no name, so the row has to be made current first.
        window.table()->setCurrentIndex(window.proxy()->index(0, WatchWindow::NameColumn));
        // Stands in for the date dialog. It gives a date only if asked about hidden.w0 with no
        // date shown yet; otherwise it returns nothing, as a cancelled dialog would, and the cell
        // check below fails.
        window.askExpiry.answerWith([&](const QString &name, const QDate &shown) -> std::optional<QDate> {
            if (name != QLatin1String("hidden.w0") || shown.isValid())
                return std::nullopt;
            return entered;
        });
        window.enterExpiry();
        const QString shown = cellText(window, WatchWindow::ExpiryColumn);
        QVERIFY2(shown.contains(QLocale().toString(entered, QLocale::ShortFormat))
                     && shown.endsWith(QStringLiteral("entered by you")),
                 qPrintable(shown));

        QVERIFY(checked(window)); // quiet: the command does not run
        registry.registered(QStringLiteral("hidden.w0"), QStringLiteral("Loud Registrar"), QDate());
        QVERIFY(checked(window));
        // The command is a separate process that finishes after checkEnded, so its own signal is
        // awaited before the file is read.
        QVERIFY(reported.wait(10000));
        // An empty argument means the command succeeded; after a failure it carries the reason, as
        // the last part of this test shows.
        QCOMPARE(reported.last().first().toString(), QString());
        QFile file(reports);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
        QVERIFY2(json.isObject(), "one well-formed document: the quiet check wrote none");
        const QJsonArray events = json.object().value(QStringLiteral("reports")).toArray();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().toObject().value(QStringLiteral("new")).toString(), QStringLiteral("Loud Registrar"));

        // The registry's own date replaces the entered one.
        const QDate published = today.addYears(2);
        registry.registered(QStringLiteral("hidden.w0"), QStringLiteral("Loud Registrar"), published);
        // The standard false command always exits with status 1. It is set while the window is
        // open, so the next check has to pick up the new value.
        AppSettings::setValue(AppSettings::WatchReportCommand, QStringLiteral("false"));
        QVERIFY(checked(window));
        QVERIFY(!cellText(window, WatchWindow::ExpiryColumn).contains(QStringLiteral("entered by you")));
        QVERIFY(cellText(window, WatchWindow::ExpiryColumn).contains(QLocale().toString(published, QLocale::ShortFormat)));
        // The registrar is unchanged this time; the newly published expiry is what gives the check
        // something to report and so runs the command.
        QVERIFY(reported.wait(10000));
        QCOMPARE(reported.last().first().toString(), QStringLiteral("false exited with status 1"));
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("The report command failed: false exited with status 1"));
        // The setting outlasts the window, so the failing command is not left behind for whatever
        // runs next.
        AppSettings::setValue(AppSettings::WatchReportCommand, QString());
    }
};

KESTOVA_GUI_TEST_MAIN(TestWatchWindow)
#include "tst_watchwindow.moc"
