// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include "FakeHttpServer.h"
#include "TestMain.h"
#include "app/ProgramStart.h"
#include "app/MainWindow.h"
#include "common/AppSettings.h"
#include "config/ServerListLocation.h"

namespace {

bool requested(const FakeHttpServer &server, const QByteArray &target)
{
    for (const FakeHttpRequest &request : server.requests()) {
        if (request.target == target)
            return true;
    }
    return false;
}

// Replaces the settings file with text as a person would type it.
void writeSettingsFile(const QByteArray &text)
{
    const QString path = QSettings().fileName();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    QSettings().sync();
}

} // namespace

// The program's own start-up: the first window and the server-list check.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void startupChecksTheServerList_data()
    {
        // Targets on the fake host of "serverlisturl": under [%General], as
        // QSettings stores the program's own value, and under [%general] or
        // [general], as a person may type it.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("typedGroup");
        QTest::addColumn<QByteArray>("typedLoose");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray list("/lists/servers.xml");
        const QByteArray none;
        QTest::newRow("stored by the program") << list << none << none << list;
        QTest::newRow("typed under [%general]") << none << list << none << list;
        QTest::newRow("typed under [general]") << none << none << list << list;
        QTest::newRow("stored and typed: the stored one wins")
            << list << QByteArray("/group.xml") << QByteArray("/loose.xml") << list;
    }

    void startupChecksTheServerList()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, typedGroup);
        QFETCH(QByteArray, typedLoose);
        QFETCH(QByteArray, expected);
        FakeHttpServer server;
        const QByteArray base =
            QStringLiteral("http://%1:%2").arg(server.host()).arg(server.port()).toLatin1();
        const auto entry = [&base](const QByteArray &target) {
            return target.isEmpty() ? QByteArray() : "serverlisturl=" + base + target + "\n";
        };
        // The vendor host is the fake under either spelling of the group, so
        // neither the update check of a first window nor the list's default
        // location leaves the machine; no RDAP files are fetched.
        writeSettingsFile("[%General]\nvendorurl=" + base + "\n" + entry(stored)
                          + "\n[%general]\nvendorurl=" + base + "\n" + entry(typedGroup)
                          + "\n[general]\n" + entry(typedLoose)
                          + "\n[rdap]\nbootstrapurl=\nredirector=\nfallback=0\n");

        {
            ProgramStart start;
            QVERIFY(start.window());
            QVERIFY(start.window()->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(requested(server, expected), 10000);
            start.window()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!start.window());
        }
        for (const QByteArray &typed : {typedGroup, typedLoose}) {
            if (!typed.isEmpty() && typed != expected)
                QVERIFY(!requested(server, typed));
        }

        QCOMPARE(AppSettings::stringValue(AppSettings::ServerListUrl), QString::fromLatin1(base + expected));
        // Taken in, not left behind where they would look like values in use.
        QVERIFY(!QSettings().contains(QStringLiteral("serverlisturl")));
        QVERIFY(!QSettings().contains(QStringLiteral("general/serverlisturl")));
    }

    // A user list cut short by a crash is moved aside, and the window says so.
    void damagedServerListIsSaid()
    {
        FakeHttpServer server;
        const QByteArray base = QStringLiteral("http://%1:%2").arg(server.host()).arg(server.port()).toLatin1();
        writeSettingsFile("[%General]\nvendorurl=" + base + "\nserverlisturl=" + base
                          + "/list.xml\n\n[rdap]\nbootstrapurl=\nredirector=\nfallback=0\n");
        const QString user = ServerListLocation::userListPath();
        QDir().mkpath(QFileInfo(user).absolutePath());
        QFile cut(user);
        QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write("<?xml version=\"1.0\"?>\n<orvalisconfig datetime=\"2099-01-01 00:00\">\n<exactservers>\n<server exa");
        cut.close();
        ServerListLocation::resetOverrides(); // the next configuration provisions again

        ProgramStart start;
        QVERIFY(start.window());
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = start.window()->findChild<QMessageBox *>()) != nullptr);
        QVERIFY2(box->text().contains(QStringLiteral("could not be read")), qPrintable(box->text()));
        QVERIFY(box->text().contains(QStringLiteral(".corrupt-")));
        QCOMPARE(QDir(QFileInfo(user).absolutePath()).entryList({QStringLiteral("serverslist.xml.corrupt-*")}).size(), 1);
        start.window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

KESTOVA_GUI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
