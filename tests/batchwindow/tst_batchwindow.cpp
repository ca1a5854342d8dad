// SPDX-License-Identifier: GPL-3.0-or-later
// The batch window against a loopback registry: the table fills in, Stop
// and Resume (in the same window and in a new one), export, a double click
// asks for the answer, and near expiries are highlighted.

#include <QApplication>
#include <QBrush>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "batchwindow/BatchTableModel.h"
#include "batchwindow/BatchWindow.h"
#include "gui/ExpiryDistance.h"

namespace {

// The date goes in exactly as given, so callers decide between a plain date and a full timestamp.
// The name is written in capitals, as registries often do, so a test that expects lower case
// checks the program's normalising too.
QByteArray recordOf(const QByteArray &name, const QByteArray &expires)
{
    return "Domain Name: " + name.toUpper() + "\r\nRegistrar: Example Registrar\r\nRegistry Expiry Date: " + expires
        + "\r\nName Server: NS1.EXAMPLE.NET\r\n";
}

// The spy is created here, so it sees only a runEnded emitted after this call. Call it while a run
// is under way; a run that is already over makes it wait the full 20 seconds and return false.
bool runToTheEnd(BatchWindow &window)
{
    QSignalSpy ended(&window, &BatchWindow::runEnded);
    return ended.wait(20000);
}

// A registry of ".b0" on a fake and a list naming it.
class Registry
{
public:
    // The delay holds back the default answer only; registered() sets a delay of its own for each
    // name.
    explicit Registry(int delayMs = 0)
        : fake(loopback(2))
    {
        // This text has to match the notFound pattern given to the list below. That match is what
        // turns every name without a reply of its own into "available".
        FakeWhoisReply reply = FakeWhoisReply::answer("No match for this.\r\n");
        reply.delayMs = delayMs;
        fake.setDefaultReply(reply);
        ServerListBuilder list;
        // The pattern is anchored at the end, so "a.b0" is routed to this fake while a name such
        // as "a.b0.example" is not.
        list.exact(fake.host(), fake.port()).domains({QStringLiteral("\\.b0$")});
        list.notFound({QStringLiteral("^No match for")});
        listFile = dir.filePath(QStringLiteral("list.xml"));
        list.writeTo(listFile);
    }

    // The name must be spelled as the query reaches the fake, since it is the key of the reply.
    void registered(const QByteArray &name, const QByteArray &expires, int delayMs = 0)
    {
        FakeWhoisReply reply = FakeWhoisReply::answer(recordOf(name, expires));
        reply.delayMs = delayMs;
        fake.setReply(name, reply);
    }

    // count registered names that take 150 ms each, as lines of queries.
    QString slowNames(const QByteArray &prefix, int count)
    {
        QString queries;
        // With prefix "n" and count 6 this makes n0.b0 to n5.b0. Asked one at a time they take at
        // least 6 x 150 = 900 ms, which leaves a test time to stop or close the window in between.
        for (int i = 0; i < count; ++i) {
            const QByteArray name = prefix + QByteArray::number(i) + ".b0";
            registered(name, "2030-01-02", 150);
            queries += QString::fromLatin1(name) + QLatin1Char('\n');
        }
        return queries;
    }

    // a.b0 registered, the rest free: the queries of text run to the end.
    bool run(BatchWindow &window, const QString &text)
    {
        registered("a.b0", "2030-01-02T03:04:05Z");
        // The list has to be in place before start(), as it is what routes ".b0" to the fake.
        window.setServerListFile(listFile);
        window.setQueries(text);
        window.start();
        // Checking isRunning() first makes a run that never started fail at once instead of after
        // the 20 second wait.
        return window.isRunning() && runToTheEnd(window);
    }

    // The folder holds the server list and exported files and is removed with the registry. Tests
    // declare the Registry before the window, so the window is destroyed first.
    QTemporaryDir dir;
    FakeWhoisServer fake;
    QString listFile;
};

// Reads the display text, which is what the user sees. A cell without data gives an empty string,
// so a missing value shows up as a failed comparison.
QString cell(BatchWindow &window, int row, int column)
{
    return window.model()->index(row, column).data().toString();
}

} // namespace

// Most tests follow one path: a Registry supplies the fake server and the list file, a BatchWindow
// runs the queries against it, and the checks read the window's model through cell(). The tests of
// stopping and closing use slow names and a second window to look at what was stored. Expiry
// highlighting is tested on a bare model, without server or window.
class TestBatchWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The number of jobs is not
    // set here, so a test that depends on lookups going one by one has to set BatchJobs itself.
    void init()
    {
        AppSettings::setValue(AppSettings::Timeout, 3000);
        AppSettings::setValue(AppSettings::BatchInterval, 0);
        AppSettings::setValue(AppSettings::CacheMaxAge, 0);
    }

    // An empty window counts nothing and has nothing to export; once a row
    // has its result, it has.
    void emptyWindowShowsNoCount()
    {
        Registry registry;
        BatchWindow window;
        QVERIFY(!window.progressBar()->isTextVisible());
        // The buttons are found by the start of their label, so renaming them or putting a
        // mnemonic before "Export" empties this list and fails the comparisons below.
        const auto exports = [&window] {
            QList<bool> enabled;
            for (QPushButton *button : window.findChildren<QPushButton *>()) {
                if (button->text().startsWith(QLatin1String("Export")))
                    enabled << button->isEnabled();
            }
            return enabled;
        };
        // Comparing whole lists checks the number of export buttons as well as their state.
        QCOMPARE(exports(), (QList<bool>{false, false}));
        QVERIFY(registry.run(window, QStringLiteral("a.b0\n")));
        QVERIFY(window.progressBar()->isTextVisible());
        QCOMPARE(exports(), (QList<bool>{true, true}));
        // The menus name the same commands, with keys.
        QStringList menus;
        for (QMenuBar *bar : window.findChildren<QMenuBar *>()) {
            for (QAction *menu : bar->actions())
                menus << menu->text();
        }
        QCOMPARE(menus, (QStringList{"&File", "&Run"}));
    }

    // At the window's default size a typical row shows whole: no cell is
    // narrower than its text.
    void typicalRowIsNotCut()
    {
        Registry registry;
        BatchWindow window;
        window.show();
        // Column widths mean something only once the window has been laid out on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Two long name servers make the widest cell, and the answer has no expiry date, so an
        // empty cell is measured too.
        registry.fake.setReply("long-enough-name.b0",
                               FakeWhoisReply::answer("Domain Name: LONG-ENOUGH-NAME.B0\r\nRegistrar: Example Registrar\r\n"
                                                      "Name Server: NS1.A-LONGER-HOSTING-NAME.EXAMPLE\r\n"
                                                      "Name Server: NS2.A-LONGER-HOSTING-NAME.EXAMPLE\r\n"));
        QVERIFY(registry.run(window, QStringLiteral("a.b0\nfree.b0\nlong-enough-name.b0\n")));
        QTableView *table = window.table();
        // The loop ends before the Error column, which is therefore free to be narrower than its
        // text. It relies on Error following the other columns in the enumeration.
        for (int column = 0; column < BatchTableModel::Error; ++column) {
            for (int row = 0; row < 3; ++row) {
                const QString text = cell(window, row, column);
                // The 6 pixels stand for the space around the text: a text 100 pixels wide needs a
                // column of at least 106.
                const int needed = table->fontMetrics().horizontalAdvance(text) + 6;
                QVERIFY2(table->columnWidth(column) >= needed,
                         qPrintable(QStringLiteral("column %1: %2").arg(column).arg(text)));
            }
        }
        // Nothing a typical row shows is an ISO date.
        QVERIFY(!cell(window, 0, BatchTableModel::Expires).contains(QLatin1Char('T')));
    }

    void tableFillsIn()
    {
        Registry registry;
        BatchWindow window;
        // The three lines give one registered name, one free name and one line that must not be
        // sent. The escape ends after 07 because "l" is no hexadecimal digit.
        QVERIFY(registry.run(window, QStringLiteral("a.b0\nfree.b0\nbad\x07line\n")));
        QCOMPARE(window.model()->rowCount(), 3);
        // The invalid line counts as done although it was not looked up; otherwise the progress
        // bar could not reach 3 of 3.
        QCOMPARE(window.model()->doneCount(), 3);
        QCOMPARE(cell(window, 0, BatchTableModel::Query), QStringLiteral("a.b0"));
        QCOMPARE(cell(window, 0, BatchTableModel::Status), QStringLiteral("registered"));
        QCOMPARE(cell(window, 0, BatchTableModel::Registrar), QStringLiteral("Example Registrar"));
        // The date in the locale's words; the registry's form in its tooltip.
        QCOMPARE(cell(window, 0, BatchTableModel::Expires), QLocale().toString(QDate(2030, 1, 2), QLocale::ShortFormat));
        QCOMPARE(window.model()->index(0, BatchTableModel::Expires).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("2030-01-02T03:04:05Z"));
        // The record spells the name server in capitals; the table shows it in lower case.
        QCOMPARE(cell(window, 0, BatchTableModel::NameServers), QStringLiteral("ns1.example.net"));
        QCOMPARE(cell(window, 0, BatchTableModel::Server), registry.fake.host());
        QCOMPARE(cell(window, 1, BatchTableModel::Status), QStringLiteral("available"));
        QCOMPARE(cell(window, 2, BatchTableModel::Status), QStringLiteral("invalid"));
        QCOMPARE(cell(window, 2, BatchTableModel::Error), QStringLiteral("the line holds control characters"));
        QCOMPARE(window.progressBar()->value(), 3);
        QCOMPARE(window.progressBar()->maximum(), 3);

        // A double click asks for the stored answer of a looked-up row only.
        QSignalSpy open(&window, &BatchWindow::openAnswer);
        // Row 2 is the invalid line, which has no answer to open, so this must emit nothing.
        Q_EMIT window.table()->doubleClicked(window.model()->index(2, 0));
        // The click lands in column 3, yet the signal has to carry the query of the row and not
        // the text of the clicked cell.
        Q_EMIT window.table()->doubleClicked(window.model()->index(0, 3));
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.at(0), (QVariantList{QStringLiteral("a.b0"), QString()}));
    }

    void exportRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("start");
        // The expected start spans the header and the beginning of the first row, which fixes the
        // column order and the order of the rows.
        QTest::newRow("csv") << int(BatchRowFormat::Kind::Csv)
                             << QByteArray("query,status,server,registrar,created,updated,expires,nameservers,error\n"
                                           "a.b0,registered,");
        // Only the opening of an object is checked, so the order of the keys stays open.
        QTest::newRow("json lines") << int(BatchRowFormat::Kind::JsonLines) << QByteArray("{\"");
    }

    void exportRows()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, start);
        Registry registry;
        BatchWindow window;
        QVERIFY(registry.run(window, QStringLiteral("a.b0\nfree.b0\n")));
        // The file goes into the registry's temporary folder and disappears with it.
        const QString path = registry.dir.filePath(QStringLiteral("export"));
        QString error;
        QVERIFY2(window.exportRows(path, BatchRowFormat::Kind(kind), &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.startsWith(start), content.constData());
        QCOMPARE(content.count('\n'), kind == int(BatchRowFormat::Kind::Csv) ? 3 : 2);
    }

    void stopAndResume()
    {
        Registry registry;
        const QString queries = registry.slowNames("n", 6);
        // With one job the names are asked in turn, so a stop can interrupt no more than one
        // lookup.
        AppSettings::setValue(AppSettings::BatchJobs, 1);
        {
            BatchWindow window;
            window.setServerListFile(registry.listFile);
            window.setQueries(queries);
            window.start();
            // Two of the six are done here, leaving about 4 x 150 = 600 ms of work in which stop()
            // can take effect.
            QTRY_VERIFY_WITH_TIMEOUT(window.model()->doneCount() >= 2, 10000);
            window.stop();
            // stop() only asks for the end; runEnded arrives later through the event loop, and the
            // count is read after it.
            QVERIFY(runToTheEnd(window));
            const int done = window.model()->doneCount();
            QVERIFY2(done >= 2 && done < 6, qPrintable(QString::number(done)));
            window.resume();
            QTRY_VERIFY_WITH_TIMEOUT(window.model()->doneCount() > done, 10000);
            window.stop();
            QVERIFY(runToTheEnd(window));
        }
        // A new window takes the run up where it ended.
        BatchWindow window;
        window.setServerListFile(registry.listFile);
        // setQueries() was not called on this window, so the six rows can only come from the
        // stored run.
        QCOMPARE(window.model()->rowCount(), 6);
        QVERIFY(window.model()->doneCount() < 6);
        window.resume();
        QVERIFY(runToTheEnd(window));
        QCOMPARE(window.model()->doneCount(), 6);
        // Each stop cut at most the one lookup in flight.
        QVERIFY2(registry.fake.connectionCount() <= 8, qPrintable(QString::number(registry.fake.connectionCount())));
    }

    // Closing the window mid-run ends the run there: the window has shown
    // every result its run gathered, the store has the same ones (a new
    // window takes them up), and no query goes out after the close.
    void closingMidRunKeepsWhatWasGathered()
    {
        Registry registry;
        const QString queries = registry.slowNames("c", 6);
        AppSettings::setValue(AppSettings::BatchJobs, 1);
        int shown = 0;
        {
            BatchWindow window;
            // The window lives on the stack. If closing deleted it, the checks below would use a
            // destroyed object and the end of the scope would delete it again.
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            // The spy is created before the run so that a runEnded emitted inside close() is
            // counted.
            QSignalSpy ended(&window, &BatchWindow::runEnded);
            window.setServerListFile(registry.listFile);
            window.setQueries(queries);
            window.start();
            QTRY_VERIFY_WITH_TIMEOUT(window.model()->doneCount() >= 1, 10000);
            QElapsedTimer clock;
            clock.start();
            window.close();
            QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!window.isRunning());
            QCOMPARE(ended.count(), 1);
            // Read after close(), so results handed over while the window was closing are
            // included.
            shown = window.model()->doneCount();
            QVERIFY2(shown >= 1 && shown < 6, qPrintable(QString::number(shown)));
            const int asked = registry.fake.connectionCount();
            // 400 ms is longer than two of the 150 ms answers, so a run that was still going would
            // open another connection by now.
            QTest::qWait(400);
            QCOMPARE(registry.fake.connectionCount(), asked);
            QCOMPARE(window.model()->doneCount(), shown);
        }
        BatchWindow window;
        window.setServerListFile(registry.listFile);
        QCOMPARE(window.model()->rowCount(), 6);
        QCOMPARE(window.model()->doneCount(), shown);
    }

    void nearExpiryIsHighlighted_data()
    {
        QTest::addColumn<QString>("expires");
        QTest::addColumn<bool>("highlighted");
        // Counted from the fixed day 2030-01-01, 30 days lead to 2030-01-31, the last highlighted
        // day. The next row, 2030-02-01, is one day beyond it.
        QTest::newRow("in 30 days") << "2030-01-31T00:00:00Z" << true;
        QTest::newRow("in 31 days") << "2030-02-01" << false;
        // A date that has passed is highlighted as well, so there is no lower limit.
        QTest::newRow("past") << "2029-12-01" << true;
        QTest::newRow("none") << "" << false;
    }

    void nearExpiryIsHighlighted()
    {
        QFETCH(QString, expires);
        QFETCH(bool, highlighted);
        BatchTableModel model;
        // A fixed day keeps the 30 and 31 day rows exact whenever the test runs.
        model.setToday(QDate(2030, 1, 1));
        BatchItemResult result;
        result.item = {0, QStringLiteral("a.example"), QString()};
        result.result.status = LookupStatus::Answered;
        result.result.facts.insert(QStringLiteral("expires"), expires);
        // The row must exist before a result for it can be added.
        model.reset({result.item});
        model.addResults({result});
        const QVariant background = model.index(0, BatchTableModel::Expires).data(Qt::BackgroundRole);
        // A cell without highlight gives no background at all, rather than a default brush.
        QCOMPARE(background.isValid(), highlighted);
        if (highlighted)
            QCOMPARE(background.value<QBrush>().color(), ExpiryDistance::highlightColour());
        // The highlight belongs to the date's cell and does not spread over the row.
        QVERIFY(!model.index(0, BatchTableModel::Query).data(Qt::BackgroundRole).isValid());
    }
};

// The window is a widget, which needs a QApplication. The moc include after this line is required
// because a class with Q_OBJECT is defined in a .cpp file.
KESTOVA_GUI_TEST_MAIN(TestBatchWindow)
#include "tst_batchwindow.moc"
