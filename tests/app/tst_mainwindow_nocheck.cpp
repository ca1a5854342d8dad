// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>

#include "FakeHttpServer.h"
#include "TestMain.h"
#include "app/MainWindow.h"
#include "common/AppSettings.h"

// Its own executable: only the first window of a process may check, so the
// disabled check needs a process whose first window sees the setting.
class TestMainWindowNoCheck : public QObject
{
    Q_OBJECT

private slots:
    void disabledCheckSendsNothing()
    {
        FakeHttpServer server;
        server.setReply("/versioncheck/", FakeHttpReply::ok("3.0\n1\n"));
        AppSettings::setValue(AppSettings::VendorUrl,
                              QStringLiteral("http://%1:%2").arg(server.host()).arg(server.port()));
        AppSettings::setValue(AppSettings::ChkUpdDisable, 1);

        MainWindow window(0, nullptr, {});
        window.show();
        QCOMPARE(MainWindow::first(), &window);
        QVERIFY(window.findChild<QAction *>(QStringLiteral("actionUpdates"))->isEnabled());
        QTest::qWait(300);
        QCOMPARE(server.requests().size(), 0);
    }
};

KESTOVA_GUI_TEST_MAIN(TestMainWindowNoCheck)
#include "tst_mainwindow_nocheck.moc"
