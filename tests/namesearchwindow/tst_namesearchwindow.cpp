// SPDX-License-Identifier: GPL-3.0-or-later
// The Name Search window against loopback registries and a fake resolver:
// the table fills in with available names first, the filter, CSV, a double
// click, and Stop and closing that leave nothing running.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include "NameSearchNetwork.h"
#include "TestMain.h"
#include "namesearchwindow/NameSearchTableModel.h"
#include "namesearchwindow/NameSearchWindow.h"

namespace {

// Builds a window whose list, zone and resolver come from the fake network. The zone and the probe
// are passed as pointers into it, so the network must outlive the window; the tests declare it
// first for that reason.
std::unique_ptr<NameSearchWindow> windowOn(NameSearchNetwork &network, const NameSearch::Options &options)
{
    NameSearchWindow::Environment environment;
    environment.list = network.config();
    environment.resolution = NameSearchNetwork::resolution();
    environment.zone = &network.zone;
    environment.probe = &network.dns;
    environment.options = options;
    return std::make_unique<NameSearchWindow>(environment);
}

// Starts a search through the widgets, as a user would. They are found by object name, and
// findChild returns null for a name that has changed, so renaming one in the window breaks every
// test that calls this.
void ask(NameSearchWindow &window, const QString &labels, const QString &tlds)
{
    window.findChild<QLineEdit *>(QStringLiteral("labels"))->setText(labels);
    window.findChild<QComboBox *>(QStringLiteral("tlds"))->setEditText(tlds);
    window.findChild<QPushButton *>(QStringLiteral("search"))->click();
}

// Reads a column through the table's own model, so the values come in the order shown and without
// rows the filter hides.
QStringList column(const QTableView &table, int column)
{
    QStringList values;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        values << table.model()->index(row, column).data().toString();
    return values;
}

} // namespace

class TestNameSearchWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expiry is a date: shown in the user's format and sorted as one; a
    // value that is no date is shown as it came.
    void expiryIsADate()
    {
        // The model is filled by hand, without a window or a search, so only its handling of the
        // value is tested.
        NameSearchTableModel model;
        NameSearchRow dated;
        dated.name = QStringLiteral("a.t1");
        dated.status = LookupStatus::Answered;
        dated.expires = QStringLiteral("2027-08-13T10:00:00Z");
        NameSearchRow odd = dated;
        odd.name = QStringLiteral("b.t1");
        odd.expires = QStringLiteral("13.08.2027");
        model.add(dated);
        model.add(odd);
        // The cell must hold a QDate and not a text: that lets the view format it for the user and
        // sort it by time.
        QCOMPARE(model.index(0, NameSearchTableModel::ExpiresColumn).data(), QVariant(QDate(2027, 8, 13)));
        QCOMPARE(model.index(1, NameSearchTableModel::ExpiresColumn).data(), QVariant(QStringLiteral("13.08.2027")));
    }

    void tableFillsAvailableFirst()
    {
        NameSearchNetwork network;
        network.dns.set(QStringLiteral("kest.t1"), NsProbe::Answer::Delegated);
        network.whois.setReply("kest.w0", FakeWhoisReply::answer("Domain kest.w0 is reserved by the registry.\r\n"));
        auto window = windowOn(network, network.options());
        window->show();
        // The spy is attached before the search starts, so the signal cannot be missed.
        QSignalSpy finished(window.get(), &NameSearchWindow::finished);
        // Each TLD leads to a different verdict: t1 is delegated in the DNS, w0 is reserved by
        // WHOIS, t2 is free and gone has no service. The order typed differs from the order
        // expected below, so the sorting shows.
        ask(*window, QStringLiteral("kest"), QStringLiteral("t1,w0,t2,gone"));
        QVERIFY(finished.wait(10000));
        auto *table = window->findChild<QTableView *>(QStringLiteral("table"));
        QCOMPARE(column(*table, NameSearchTableModel::NameColumn),
                 QStringList({"kest.t2", "kest.t1", "kest.w0", "kest.gone"}));
        QCOMPARE(column(*table, NameSearchTableModel::VerdictColumn),
                 QStringList({"Available", "Registered (DNS)", "Reserved", "No service"}));
        // The badge colours differ by verdict.
        const QModelIndex available = table->model()->index(0, NameSearchTableModel::VerdictColumn);
        const QModelIndex registered = table->model()->index(1, NameSearchTableModel::VerdictColumn);
        QVERIFY(available.data(Qt::BackgroundRole).value<QColor>() != registered.data(Qt::BackgroundRole).value<QColor>());

        window->findChild<QCheckBox *>(QStringLiteral("onlyAvailable"))->setChecked(true);
        QCOMPARE(column(*table, NameSearchTableModel::NameColumn), QStringList{"kest.t2"});
        // The export is taken while the filter is on, and so holds the one row still visible.
        const QList<QByteArray> csv = window->csv(false).split('\n');
        QCOMPARE(csv.value(0), QByteArray("name,tld,verdict,registrar,expires,source,server,time"));
        QVERIFY(csv.value(1).startsWith("kest.t2,t2,available,"));
        QCOMPARE(csv.size(), 3); // the header, one row, the end of the last line

        QSignalSpy opened(window.get(), &NameSearchWindow::openAnswer);
        // The view's signal is emitted directly, which spares the test from placing a mouse click.
        // Row 0 is kest.t2 because the filter is still on.
        emit table->doubleClicked(table->model()->index(0, 0));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), QStringLiteral("kest.t2"));
    }

    // Stop ends the search at once; closing a window mid-search stops and
    // waits for it, so nothing asks anyone afterwards.
    void stopAndCloseEndTheSearch_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("stop") << false;
        QTest::newRow("close") << true;
    }

    void stopAndCloseEndTheSearch()
    {
        QFETCH(bool, close);
        NameSearchNetwork network;
        NameSearch::Options options = network.options();
        // One job and a pause between requests keep the search going long enough to be
        // interrupted.
        options.batch.jobs = 1;
        options.batch.intervalMs = 300;
        auto window = windowOn(network, options);
        window->show();
        QSignalSpy finished(window.get(), &NameSearchWindow::finished);
        QStringList tlds;
        for (int i = 0; i < 20; ++i)
            tlds << QStringLiteral("t%1").arg(i);
        ask(*window, QStringLiteral("kest"), tlds.join(QLatin1Char(',')));
        // Waiting for a request to arrive makes sure the search is interrupted midway and not
        // before it has begun.
        QTRY_VERIFY_WITH_TIMEOUT(network.rdap.paths().size() >= 1, 5000);
        QVERIFY(window->running());
        QElapsedTimer clock;
        clock.start();
        if (close)
            window->close();
        else
            window->findChild<QPushButton *>(QStringLiteral("stop"))->click();
        // Closing has to wait for the search, so running() must be false as soon as close()
        // returns. The Stop button only asks for the end, which finished reports later.
        if (close)
            QVERIFY(!window->running());
        else
            QVERIFY(finished.wait(3000));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        const qsizetype asked = network.rdap.paths().size();
        QVERIFY(asked < 20);
        // Two intervals of 300 ms fit into this wait, so a search still alive would have sent
        // another request and changed the count.
        QTest::qWait(700);
        QCOMPARE(network.rdap.paths().size(), asked);
    }
};

KESTOVA_GUI_TEST_MAIN(TestNameSearchWindow)
#include "tst_namesearchwindow.moc"
