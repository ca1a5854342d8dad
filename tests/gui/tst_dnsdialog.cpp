// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include "FakeDnsLookup.h"
#include "TestMain.h"
#include "gui/DnsLookupDialog.h"

// Runs the modal DNS lookup dialog through its blocking acquire() call against a fake lookup,
// which is handed in by pointer and records its queries in calls. The flag given to acquire()
// picks MX records (true) or A records (false), and the results are read back from the dialog's
// own lists. Each test builds its own pair, the lookup declared first so that it outlives the
// dialog.
class tst_DnsDialog : public QObject
{
    Q_OBJECT

private slots:
    void mailExchangersLeaveAddressesAlone();
    void addressLookupFollowsEmptyMx();
    void cancelReturnsFalseAndIgnoresLateResult();
    void nothingFoundIsAcceptedEmpty();
};

namespace {

QString labelText(DnsLookupDialog &dialog)
{
    return dialog.findChild<QLabel *>("label")->text();
}

} // namespace

void tst_DnsDialog::mailExchangersLeaveAddressesAlone()
{
    FakeDnsLookup lookup;
    const MailServerList servers {{"mx1.example", 20}, {"mx2.example", 10}};
    lookup.setMailExchangers("example.com", servers);
    DnsLookupDialog dialog(nullptr, &lookup);
    // Seeded beforehand, so that an MX lookup which cleared or replaced the addresses would show.
    dialog.addressList = {QHostAddress("192.0.2.1")};

    QVERIFY(dialog.acquire("example.com", true));
    // The order given is kept, 20 before 10: the dialog does not sort by preference.
    QCOMPARE(dialog.mailServerList, servers);
    QCOMPARE(dialog.addressList, QList<QHostAddress> {QHostAddress("192.0.2.1")});
    QCOMPARE(lookup.calls, QStringList {"MX example.com"});
    QCOMPARE(labelText(dialog), QString("Performing DNS MX records lookup..."));
}

void tst_DnsDialog::addressLookupFollowsEmptyMx()
{
    FakeDnsLookup lookup;
    lookup.setAddresses("example.net", {QHostAddress("192.0.2.7"), QHostAddress("192.0.2.8")});
    DnsLookupDialog dialog(nullptr, &lookup);

    QVERIFY(dialog.acquire("example.net", true));
    // Finding no exchanger still counts as accepted, so the caller has to look at the list before
    // asking for addresses.
    QVERIFY(dialog.mailServerList.isEmpty());
    QVERIFY(dialog.acquire("example.net", false));
    QCOMPARE(labelText(dialog), QString("Performing DNS A records lookup..."));
    QCOMPARE(dialog.addressList,
             (QList<QHostAddress> {QHostAddress("192.0.2.7"), QHostAddress("192.0.2.8")}));
    QCOMPARE(lookup.calls, (QStringList {"MX example.net", "A example.net"}));
}

void tst_DnsDialog::cancelReturnsFalseAndIgnoresLateResult()
{
    FakeDnsLookup lookup;
    lookup.setSilent(true);
    DnsLookupDialog dialog(nullptr, &lookup);
    const MailServerList before {{"old.example", 1}};
    dialog.mailServerList = before;

    // acquire() blocks, so the click is queued before it and fires from the dialog's own event
    // loop.
    QTimer::singleShot(50, &dialog, [&dialog] {
        QVERIFY(dialog.isVisible());
        dialog.findChild<QPushButton *>("pushButton")->click();
    });
    QVERIFY(!dialog.acquire("slow.example", true));
    QCOMPARE(dialog.mailServerList, before);

    // An answer that comes after the cancel must not replace old.example with late.example.
    emit lookup.mailExchangersFound({{"late.example", 5}});
    QCoreApplication::processEvents();
    QCOMPARE(dialog.mailServerList, before);
    QVERIFY(!dialog.isVisible());
}

void tst_DnsDialog::nothingFoundIsAcceptedEmpty()
{
    FakeDnsLookup lookup; // knows no domain: every lookup ends empty
    DnsLookupDialog dialog(nullptr, &lookup);
    // The stale entry shows that an empty result replaces the list, whereas a cancel keeps it.
    dialog.mailServerList = {{"stale.example", 1}};
    QVERIFY(dialog.acquire("nowhere.invalid", true));
    QVERIFY(dialog.mailServerList.isEmpty());
}

KESTOVA_GUI_TEST_MAIN(tst_DnsDialog)
#include "tst_dnsdialog.moc"
