// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "config/ServerListCache.h"
#include "config/orvalisConfig.h"
#include "ConfigFixture.h"
#include "TestMain.h"

namespace {

QString oneServer(const QString &name)
{
    return ConfigFixture::list(
        QStringLiteral("<server exactname=\"%1\" type=\"whois\"><domains>|\\.ex|</domains></server>").arg(name));
}

void overwrite(const QString &path, const QString &xml)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml.toUtf8());
}

} // namespace

class TestServerListCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unchangedFileIsParsedOnce()
    {
        ConfigFixture fixture;
        const QString path = fixture.write(oneServer(QStringLiteral("aa.example")));
        const auto first = ServerListCache::read(path);
        QVERIFY(first);
        QCOMPARE(first->exact.size(), std::size_t(1));
        QCOMPARE(ServerListCache::read(path), first);
    }

    // A rewrite of the same size with the old time stamp still counts as new:
    // the bytes decide, not the file's metadata.
    void changedBytesAreParsedAgain()
    {
        ConfigFixture fixture;
        const QString path = fixture.write(oneServer(QStringLiteral("aa.example")));
        const QDateTime stamp = QFileInfo(path).lastModified();
        const auto first = ServerListCache::read(path);
        overwrite(path, oneServer(QStringLiteral("bb.example")));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        const auto second = ServerListCache::read(path);
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(second->exact.front().attributes.value(QStringLiteral("exactname")),
                 QStringLiteral("bb.example"));
        // The holder of the old parts keeps them unchanged.
        QCOMPARE(first->exact.front().attributes.value(QStringLiteral("exactname")),
                 QStringLiteral("aa.example"));
    }

    void unreadableOrRefusedFilesGiveNothing()
    {
        ConfigFixture fixture;
        QString error;
        QVERIFY(!ServerListCache::read(fixture.dir.filePath(QStringLiteral("missing.xml")), &error));
        QVERIFY(!error.isEmpty());
        const QString path = fixture.write(oneServer(QStringLiteral("aa.example")));
        QVERIFY(ServerListCache::read(path));
        overwrite(path, QStringLiteral("<!DOCTYPE x [<!ENTITY a \"b\">]>") + oneServer(QStringLiteral("aa.example")));
        error.clear();
        QVERIFY(!ServerListCache::read(path, &error));
        QVERIFY(!error.isEmpty());
    }

    // Configurations built from the same parsed file stay independent.
    void configurationsFromOneFileStayIndependent()
    {
        ConfigFixture fixture;
        const QString path = fixture.write(oneServer(QStringLiteral("aa.example")));
        orvalisConfig one;
        orvalisConfig two;
        one.initializeFrom(path);
        two.initializeFrom(path);
        QVERIFY(one.findConfigByName(QStringLiteral("aa.example")));
        QVERIFY(one.findConfigByName(QStringLiteral("aa.example")) != two.findConfigByName(QStringLiteral("aa.example")));
        one.clearConfig();
        QVERIFY(!one.findConfigByName(QStringLiteral("aa.example")));
        QVERIFY(two.findConfigByName(QStringLiteral("aa.example")));

        overwrite(path, oneServer(QStringLiteral("bb.example")));
        one.initializeFrom(path);
        QVERIFY(one.findConfigByName(QStringLiteral("bb.example")));
        QVERIFY(two.findConfigByName(QStringLiteral("aa.example")));
        QVERIFY(!two.findConfigByName(QStringLiteral("bb.example")));
    }
};

KESTOVA_TEST_MAIN(TestServerListCache)
#include "tst_serverlistcache.moc"
