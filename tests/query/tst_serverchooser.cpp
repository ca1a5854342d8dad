// SPDX-License-Identifier: GPL-3.0-or-later
// A query window's server choices: the fallback server as the chooser names
// it, the servers the user adds, and the list handed on to the requests when
// the chooser is filled again.

#include <QSignalSpy>

#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/ServerSettings.h"
#include "query/ServerChooser.h"

class TestServerChooser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fallbackName_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default port") << "whois.example.net" << "whois.example.net:43";
        QTest::newRow("own port") << "127.0.0.1:4343" << "127.0.0.1:4343";
    }

    void fallbackName()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        AppSettings::setValue(AppSettings::FallbackServer, setting);
        ServerChooser chooser;
        QCOMPARE(chooser.fallbackName(), expected);
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("default"));
    }

    // Only a reload hands a list on, and it is the one the chooser then
    // shows; a server the user adds is among the choices.
    void aReloadHandsTheListOn()
    {
        ServerChooser chooser;
        QSignalSpy changed(&chooser, &ServerChooser::listChanged);
        const QStringList before = chooser.servers(false);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(chooser.servers(true), before);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<std::shared_ptr<const ServerList>>(), chooser.serverList());
        QVERIFY(chooser.serverList());

        chooser.addUserServer(QStringLiteral("mine.example:4343"));
        QVERIFY(ServerSettings::userServers().contains(QStringLiteral("mine.example:4343")));
        QVERIFY(chooser.servers(false).contains(QStringLiteral("mine.example:4343")));
    }
};

KESTOVA_TEST_MAIN(TestServerChooser)
#include "tst_serverchooser.moc"
