// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>

#include "TestMain.h"
#include "UpdaterFixture.h"
#include "gui/ServerListUpdateDialog.h"
#include "config/ServerListUpdater.h"

// Shows the update dialog against a fake HTTP server and checks that it closes and deletes itself
// when the update pass ends, be it by time-out or with a new list. The dialog is held in a
// QPointer, which turns null on deletion, so the tests wait for that and never delete it
// themselves. A pass already begun by another updater is shared, so one request reaches the server
// in both rows of the second test.
class TestServListUpdateDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsBusyIndicator()
    {
        UpdaterFixture fx;
        FakeHttpReply silent;
        silent.silent = true;
        fx.server.setReply("/servers/", silent);
        // The server stays silent, so the time-out is what ends the pass; a short one keeps that
        // within the 10 s wait below.
        AppSettings::setValue(AppSettings::Timeout, 500);

        QWidget parent;
        QPointer<ServerListUpdateDialog> dialog = new ServerListUpdateDialog(&parent);
        QCOMPARE(dialog->objectName(), QStringLiteral("ServerListUpdateDialogClass"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Checking for Servers List Updates"));
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->minimumSize(), QSize(350, 70));
        QCOMPARE(dialog->maximumSize(), QSize(350, 70));
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QVERIFY(bar);
        QCOMPARE(bar->maximum(), 0); // busy indicator
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Checking for Updates...."));
        dialog->show();
        // Closes and deletes itself when the (timed-out) pass ends.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 10000);
    }

    void closesAtEndOfPass_data()
    {
        QTest::addColumn<bool>("passUnderWay");
        QTest::newRow("updater idle") << false;
        QTest::newRow("pass already under way") << true;
    }

    void closesAtEndOfPass()
    {
        QFETCH(bool, passUnderWay);
        UpdaterFixture fx;
        FakeHttpReply slow = FakeHttpReply::ok(
            "<orvalisconfig datetime=\"2030-01-02 03:04\"><exactservers><server exactname=\"whois.new.example\" type=\"whois\"/>"
            "</exactservers></orvalisconfig>");
        // The delay keeps the pass open long enough for the dialog to join it.
        slow.delayMs = 1500;
        fx.server.setReply("/servers/", slow);

        // In the idle row this object starts nothing, yet its finished signal is awaited below: it
        // also reports a pass begun by the dialog.
        ServerListUpdater startup;
        QSignalSpy finished(&startup, &ServerListUpdater::finished);
        if (passUnderWay) {
            startup.startUpdate();
            // Once the request has arrived, the pass is known to be under way when the dialog
            // opens.
            QVERIFY(fx.server.waitForRequests(1));
        }
        QWidget parent;
        QPointer<ServerListUpdateDialog> dialog = new ServerListUpdateDialog(&parent);
        dialog->show();
        QVERIFY(finished.wait(10000));
        QTRY_VERIFY(dialog.isNull());
        // The dialog's request was answered by the pass under way, not a new one.
        QCOMPARE(fx.server.requests().size(), 1);
        QVERIFY(fx.storedBytes().contains("whois.new.example"));
    }
};

KESTOVA_GUI_TEST_MAIN(TestServListUpdateDialog)
#include "tst_servlistupdatedialog.moc"
