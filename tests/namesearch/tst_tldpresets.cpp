// SPDX-License-Identifier: GPL-3.0-or-later
// The TLD sets of a name search come from the root zone, the RDAP bootstrap
// and the server list: nothing retired or unserved is offered.

#include <QTemporaryDir>

#include "ServerListBuilder.h"
#include "TestMain.h"
#include "config/RdapBootstrap.h"
#include "config/RootZone.h"
#include "config/ServerList.h"
#include "namesearch/TldPresets.h"

namespace {

// com and io have RDAP; de has WHOIS only; zz is served by nobody; old has left the root.
struct Data
{
    Data()
    {
        zone = RootZone::read("com\tgtld\nio\tcctld\nde\tcctld\nzz\tgtld\nold\tretired\napp\tgtld\n");
        bootstrap.read(RdapBootstrap::Dns,
                       R"({"version":"1.0","publication":"2026-01-01T00:00:00Z","services":[)"
                       R"([["com","app"],["https://rdap.example/"]],[["io","old"],["https://rdap.example/io/"]]]})");
        ServerListBuilder builder;
        builder.exact(QStringLiteral("whois.de.example"), 43).domains({QStringLiteral("\\.de")});
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        builder.writeTo(path);
        list = ServerList::read(path);
    }
    QTemporaryDir dir;
    RootZone zone;
    RdapBootstrap bootstrap;
    std::shared_ptr<const ServerList> list;
};

} // namespace

class TestTldPresets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void presets_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("tlds");
        QTest::newRow("all") << "all" << QStringList{"app", "com", "de", "io"};
        QTest::newRow("generic") << "generic" << QStringList{"app", "com"};
        QTest::newRow("popular") << "popular" << QStringList{"com", "io", "app"};
        QTest::newRow("country, own first") << "country" << QStringList{"io", "de"};
        QTest::newRow("a list") << ".COM, zz,com" << QStringList{"com", "zz"};
    }

    void presets()
    {
        QFETCH(QString, preset);
        QFETCH(QStringList, tlds);
        Data data;
        TldPresets presets(data.zone, data.bootstrap, *data.list);
        presets.setCountry(QStringLiteral("io"));
        QCOMPARE(presets.resolve(preset), tlds);
    }

    void userPresetsAreKept()
    {
        Data data;
        TldPresets presets(data.zone, data.bootstrap, *data.list);
        TldPresets::saveUserPreset(QStringLiteral("Mine"), {QStringLiteral("com"), QStringLiteral("de")});
        TldPresets::saveUserPreset(QStringLiteral("all"), {QStringLiteral("zz")}); // a built-in name stays built in
        QCOMPARE(presets.names().last(), QStringLiteral("mine"));
        QCOMPARE(presets.resolve(QStringLiteral("mine")), QStringList({"com", "de"}));
        QCOMPARE(presets.resolve(QStringLiteral("all")), QStringList({"app", "com", "de", "io"}));
        TldPresets::removeUserPreset(QStringLiteral("mine"));
        QVERIFY(TldPresets::userPresets().isEmpty());
    }
};

KESTOVA_TEST_MAIN(TestTldPresets)
#include "tst_tldpresets.moc"
