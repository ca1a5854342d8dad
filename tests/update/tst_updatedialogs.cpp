// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

#include "FakeHttpServer.h"
#include "LoopbackPorts.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "update/CheckingUpdatesDialog.h"
#include "update/UpgradeDialog.h"

// Checks what the update dialogs show and return for a given server answer. Before each test
// init() starts a new FakeHttpServer and writes its address to the VendorUrl setting, so a dialog
// built afterwards asks that server. showsOutcome() stores a row's reply, lets
// CheckingUpdatesDialog run its check in the event loop, then compares the widgets and presses a
// button. UpgradeDialog is tested alone, with its message set directly. Widgets are found by
// object name, so renaming one in a dialog breaks these tests.
class TestUpdateDialogs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeHttpServer> server;

    // Searches the dialog's whole child tree by object name and type. The dialog keeps ownership,
    // so the pointer must not be used after the dialog is gone.
    template<class T>
    static T *child(QWidget *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }

private slots:
    void init()
    {
        server = std::make_unique<FakeHttpServer>();
        AppSettings::setValue(AppSettings::VendorUrl,
                              QStringLiteral("http://%1:%2").arg(server->host()).arg(server->port()));
    }
    void cleanup() { server.reset(); }

    void showsOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("offersUpgrade");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cancelText");
        const QString current =
            QStringLiteral("You are running version 2.0 build 317.\nNo newer version of the software was found.");
        // The program runs as 2.0 build 317, so 2.1 wins although its build 5 is lower. The
        // answered line "2.1 " ends in a space and a line break, yet the message must read
        // "version 2.1 ?" on one line.
        QTest::newRow("newer") << 200 << QByteArray("2.1 \n5\n") << true
                               << QStringLiteral("A newer version of Kestova is available.\nClick \"Upgrade\" if "
                                                 "you want to download version 2.1 ?")
                               << QStringLiteral("Ignore");
        QTest::newRow("same") << 200 << QByteArray("2.0\n317\n") << false << current << QStringLiteral("OK");
        // An answer with status 200 that holds no version counts as "nothing newer", not as a
        // failed check.
        QTest::newRow("garbage") << 200 << QByteArray("<b>hello</b>\n") << false << current << QStringLiteral("OK");
        // A check that could not be made says so, and why: it found nothing.
        const QString notMade = QStringLiteral("You are running version 2.0 build 317.\nThe check for a newer "
                                               "version could not be made: %1.");
        QTest::newRow("404") << 404 << QByteArray("2.1\n") << false
                             << notMade.arg(QStringLiteral("the server answered HTTP status 404"))
                             << QStringLiteral("OK");
        // Status 0 is only a mark for showsOutcome(), which then swaps the URL, so the stored
        // reply is not requested.
        QTest::newRow("no server") << 0 << QByteArray() << false << notMade.arg(QStringLiteral("Connection refused"))
                                   << QStringLiteral("OK");
    }
    void showsOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, offersUpgrade);
        QFETCH(QString, message);
        QFETCH(QString, cancelText);
        server->setReply("/versioncheck/", FakeHttpReply::withStatus(status, "X", body));
        if (status == 0) // nobody listens: as with no network
            AppSettings::setValue(AppSettings::VendorUrl, QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));

        CheckingUpdatesDialog dialog(nullptr);
        dialog.show();
        auto *bar = child<QProgressBar>(&dialog, "progressBar");
        auto *upgrade = child<QPushButton>(&dialog, "UpgradeButton");
        auto *cancel = child<QPushButton>(&dialog, "CancelButton");
        auto *label = child<QLabel>(&dialog, "label");
        // The event loop has not turned since show(), so these lines see the dialog before any
        // outcome reaches it.
        QCOMPARE(bar->maximum(), 0); // busy while the check runs
        QVERIFY(!upgrade->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Checking for Updates...."));

        // Hiding the bar is the sign that the outcome is on display; the macro runs the event loop
        // until then, for at most 15 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), 15000);
        QCOMPARE(bar->maximum(), 1);
        QCOMPARE(label->text(), message);
        // Part of the message comes from the server, so the label must not interpret markup in it.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(upgrade->isVisible(), offersUpgrade);
        QCOMPARE(cancel->text(), cancelText);

        if (offersUpgrade) {
            upgrade->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        } else {
            cancel->click();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
    }

    void upgradeDialogShowsMessageAsPlainText()
    {
        UpgradeDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Kestova Pro 2.0"));
        // A label left to detect the format itself could take this for rich text and try to load
        // the image. The text must also come back from message() unchanged.
        dialog.setMessage(QStringLiteral("version <img src=\"/dev/zero\"> ?"));
        auto *label = child<QLabel>(&dialog, "label");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(dialog.message(), QStringLiteral("version <img src=\"/dev/zero\"> ?"));
        QVERIFY(child<QPushButton>(&dialog, "UpgradeButton")->isDefault());
        child<QPushButton>(&dialog, "IgnoreButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

KESTOVA_GUI_TEST_MAIN(TestUpdateDialogs)
#include "tst_updatedialogs.moc"
