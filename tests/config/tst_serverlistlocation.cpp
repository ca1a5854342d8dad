// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TestMain.h"
#include "common/ShippedData.h"
#include "config/ServerListLocation.h"
#include "config/CurrentServerList.h"
#include "config/ServerList.h"

// Where the server list lives and which list a start leaves there.
class tst_serverlistlocation : public QObject
{
    Q_OBJECT

private:
    // Builds the bytes of a test list and writes the source name into them, so that sourceOf can
    // later tell which file ended up at the user path. The date is put in as given, apart from
    // three keywords that each yield a list meant to be refused.
    static QByteArray listFrom(const QString &source, const QString &date)
    {
        // There is no XML here, so the source name stands unquoted at the very end, the second
        // form sourceOf looks for.
        if (date == QLatin1String("garbage"))
            return "not a list " + source.toLatin1();
        if (date == QLatin1String("truncated")) // dated, but cut short by a crash
            return "<orvalisconfig datetime=\"2099-01-01 00:00\" from=\"" + source.toLatin1() + "\"><exactservers>";
        // Well-formed and dated 2099, newer than any other list in these tests. Going by the date
        // alone would keep it, so a replacement can only come from refusing the document type.
        if (date == QLatin1String("doctype"))
            return "<!DOCTYPE x><orvalisconfig datetime=\"2099-01-01 00:00\" from=\"" + source.toLatin1() + "\"/>";
        // An empty date leaves the attribute out instead of writing an empty one. For "2025-01-01
        // 00:00" and "user" the result is <orvalisconfig datetime="2025-01-01 00:00"
        // from="user"/>.
        const QString attr = date.isEmpty() ? QString() : QStringLiteral(" datetime=\"%1\"").arg(date);
        return QStringLiteral("<orvalisconfig%1 from=\"%2\"/>").arg(attr, source).toUtf8();
    }

    // The parent folder must exist, since QFile creates none. The data reaches the disk when the
    // file object goes out of scope. A failed QVERIFY leaves only this helper; the calling test
    // runs on, already marked as failed.
    static void put(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Reads back the mark left by listFrom. "none" stands for a file that can't be opened, which
    // is how the tests see a missing one, and "?" for content without a known mark.
    static QString sourceOf(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("none");
        const QByteArray data = file.readAll();
        // The quoted name matches the from attribute; the name at the end matches the "garbage"
        // content, which has no quotes.
        for (const char *source : {"user", "machine", "shipped"})
            if (data.contains(QByteArray("\"") + source + "\"") || data.endsWith(source))
                return QLatin1String(source);
        return QStringLiteral("?");
    }

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when a check failed, so
    // paths set with overridePaths can't leak into the next test.
    void cleanup() { ServerListLocation::resetOverrides(); }

    void paths()
    {
        QCOMPARE(QFileInfo(ServerListLocation::userListPath()).fileName(), QStringLiteral("serverslist.xml"));
        QCOMPARE(QFileInfo(ServerListLocation::userListPath()).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QCOMPARE(ServerListLocation::userListPath(), ServerListLocation::userListPath());
        QCOMPARE(ServerListLocation::shippedListPath(), QStringLiteral(":/data/serverslist.xml"));
        // The system-wide XDG folder, never the per-user one.
        const QString machine = ServerListLocation::machineListPath();
        // An empty path means there is no machine-wide place to check.
        if (!machine.isEmpty()) {
            QCOMPARE(QFileInfo(machine).fileName(), QStringLiteral("serverslist.xml"));
            QVERIFY(machine != ServerListLocation::userListPath());
            // standardLocations puts the writable folder first, so the last entry is the one
            // furthest from the user's own.
            QCOMPARE(QFileInfo(machine).absolutePath(),
                     QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation).last());
        }
    }

    // An installed program reads its data from <prefix>/share/kestova-pro
    // when the file is there, else the copy compiled in.
    void shippedDataOfAnInstalledProgram_data()
    {
        // "installed" is the file created below the data folder, empty for no folder at all;
        // "asked" is the name looked up; "fromFolder" tells whether the installed file or the
        // compiled-in copy must be returned.
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("fromFolder");
        QTest::newRow("server list installed") << "serverslist.xml" << "serverslist.xml" << true;
        QTest::newRow("in a subfolder") << "rdap/dns.json" << "rdap/dns.json" << true;
        // The choice is made for each file: a data folder that exists but lacks the file asked for
        // still leads to the compiled-in copy.
        QTest::newRow("another file missing") << "serverslist.xml" << "factlabels.json" << false;
        QTest::newRow("no data folder") << "" << "serverslist.xml" << false;
    }

    // Lays out a temporary prefix with bin and, if the row wants it, share/kestova-pro, and passes
    // the bin folder in place of the running program's own.
    void shippedDataOfAnInstalledProgram()
    {
        QFETCH(QString, installed);
        QFETCH(QString, asked);
        QFETCH(bool, fromFolder);
        QTemporaryDir prefix;
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
        const QString folder = prefix.filePath(QStringLiteral("share/kestova-pro"));
        QCOMPARE(ShippedData::installedFolder(prefix.filePath(QStringLiteral("bin"))), folder);
        if (!installed.isEmpty()) {
            // Creates the parent of the file and not just the data folder, because "rdap/dns.json"
            // needs the rdap subfolder before put can write it.
            QVERIFY(QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + installed).absolutePath()));
            put(folder + QLatin1Char('/') + installed, "data");
        }
        QCOMPARE(ShippedData::path(asked, prefix.filePath(QStringLiteral("bin"))),
                 fromFolder ? folder + QLatin1Char('/') + asked : QStringLiteral(":/data/") + asked);
        // The compiled-in copy is there for every name the program asks for.
        QVERIFY(QFile::exists(QStringLiteral(":/data/") + asked));
    }

    // "-" marks a missing file.
    void provision_data()
    {
        // The first three columns are dates or keywords for listFrom, and "result" is what
        // sourceOf must report for the user path afterwards.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("shipped");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("aside"); // unreadable lists moved aside, each with a notice

        QTest::newRow("first start copies the machine-wide list") << "-" << "2030-01-01 00:00" << "2025-01-01 00:00" << "machine" << 0;
        QTest::newRow("first start without one writes the shipped list") << "-" << "-" << "2025-01-01 00:00" << "shipped" << 0;
        // Without a stored list the newer of the other two wins: here 2025 beats 2020, while in
        // the first row 2030 beats 2025.
        QTest::newRow("an older machine-wide list gives way") << "-" << "2020-01-01 00:00" << "2025-01-01 00:00" << "shipped" << 0;
        QTest::newRow("a newer stored list stays") << "2026-01-01 00:00" << "-" << "2025-01-01 00:00" << "user" << 0;
        // Only a strictly newer shipped list replaces a stored one; equal dates leave the user's
        // file alone.
        QTest::newRow("an equally old stored list stays") << "2025-01-01 00:00" << "-" << "2025-01-01 00:00" << "user" << 0;
        QTest::newRow("an older stored list is replaced") << "2024-12-31 23:59" << "-" << "2025-01-01 00:00" << "shipped" << 0;
        // A missing date doesn't make a list unreadable, so it is replaced without being moved
        // aside.
        QTest::newRow("a stored list without date is replaced") << "" << "-" << "2025-01-01 00:00" << "shipped" << 0;
        QTest::newRow("an unreadable stored list is replaced") << "garbage" << "-" << "2025-01-01 00:00" << "shipped" << 1;
        QTest::newRow("a refused stored list is replaced") << "doctype" << "-" << "2025-01-01 00:00" << "shipped" << 1;
        // The machine-wide list is ten years newer and still not taken: it only serves where there
        // is no readable stored list.
        QTest::newRow("a machine-wide list is not copied over a stored one") << "2020-01-01 00:00" << "2030-01-01 00:00" << "-" << "user" << 0;
        QTest::newRow("a truncated stored list is replaced") << "truncated" << "-" << "2025-01-01 00:00" << "shipped" << 1;
        QTest::newRow("an unreadable stored list gives way to the machine-wide one")
            << "garbage" << "2030-01-01 00:00" << "2025-01-01 00:00" << "machine" << 1;
        QTest::newRow("nothing anywhere") << "-" << "-" << "-" << "none" << 0;
    }

    void provision()
    {
        QFETCH(QString, user);
        QFETCH(QString, machine);
        QFETCH(QString, shipped);
        QTemporaryDir dir;
        const QString userPath = dir.filePath(QStringLiteral("home/config/serverslist.xml"));
        const QString machinePath = dir.filePath(QStringLiteral("machine.xml"));
        const QString shippedPath = dir.filePath(QStringLiteral("shipped.xml"));
        // Made for each row, since put can't create the folder and the search for moved files
        // looks there.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home/config"))));
        if (user != QLatin1String("-"))
            put(userPath, listFrom(QStringLiteral("user"), user));
        if (machine != QLatin1String("-"))
            put(machinePath, listFrom(QStringLiteral("machine"), machine));
        if (shipped != QLatin1String("-"))
            put(shippedPath, listFrom(QStringLiteral("shipped"), shipped));

        // Notices pile up until taken. Emptying them first makes the count below cover this one
        // call.
        ServerListLocation::takeNotices();
        ServerListLocation::provision(userPath, machinePath, shippedPath);
        QTEST(sourceOf(userPath), "result");
        QFETCH(int, aside);
        // An unreadable list is renamed within its own folder, to its old name plus ".corrupt-"
        // and a suffix.
        const QStringList moved = QDir(QFileInfo(userPath).absolutePath()).entryList({QStringLiteral("serverslist.xml.corrupt-*")});
        QCOMPARE(moved.size(), aside);
        const QStringList notices = ServerListLocation::takeNotices();
        QCOMPARE(notices.size(), aside);
        if (aside > 0) {
            // The notice has to name the moved file, so that the user can find it again.
            QVERIFY2(notices.first().contains(moved.first()), qPrintable(notices.first()));
            // The moved file must still hold the user's content, not that of the list which
            // replaced it.
            QCOMPARE(sourceOf(QFileInfo(userPath).absolutePath() + QLatin1Char('/') + moved.first()), QStringLiteral("user"));
        }
    }

    // The first CurrentServerList::get() fills the user path, and a later one doesn't do so again.
    // The folder "new/folder" is left out on purpose: provisioning has to create it.
    void firstSnapshotProvisionsOnce()
    {
        QTemporaryDir dir;
        const QString userPath = dir.filePath(QStringLiteral("new/folder/serverslist.xml"));
        const QString shippedPath = dir.filePath(QStringLiteral("shipped.xml"));
        put(shippedPath, listFrom(QStringLiteral("shipped"), QStringLiteral("2025-01-01 00:00")));
        // Must come before the first get(), which would otherwise work on the real user path.
        ServerListLocation::overridePaths(userPath, dir.filePath(QStringLiteral("no-machine.xml")), shippedPath);
        QVERIFY(CurrentServerList::get()->isLoaded());
        QCOMPARE(ServerListLocation::userListPath(), userPath);
        QCOMPARE(sourceOf(userPath), QStringLiteral("shipped"));
        QVERIFY(QFile::remove(userPath));
        // With the file gone, get() yields an unloaded list instead of the earlier one, and the
        // file isn't written anew.
        QVERIFY(!CurrentServerList::get()->isLoaded());
        QVERIFY(!QFile::exists(userPath));
    }

    void shippedListIsWritableOnceCopied()
    {
        if (!QFile::exists(ServerListLocation::shippedListPath()))
            QSKIP("no list compiled in");
        QTemporaryDir dir;
        const QString userPath = dir.filePath(QStringLiteral("serverslist.xml"));
        // The empty machine path stands for no machine-wide list.
        QVERIFY(ServerListLocation::provision(userPath, QString(), ServerListLocation::shippedListPath()));
        // Files copied out of Qt resources come out read-only, so the copy needs write permission
        // added or a later update of the list would fail.
        QVERIFY(QFileInfo(userPath).isWritable());
        const std::shared_ptr<const ServerList> configList = ServerList::read(userPath);
        QVERIFY(configList);
        const ServerList &config = *configList;
        QVERIFY(config.isLoaded());
        // This is the date a list without a readable one gets, so a later date shows that the
        // compiled-in list carries its own.
        QVERIFY(config.date() > QDateTime(QDate(1975, 1, 10), QTime(12, 20)));
    }
};

// The class is defined in a .cpp file, so the moc output has to be included here for Q_OBJECT to
// link.
KESTOVA_TEST_MAIN(tst_serverlistlocation)
#include "tst_serverlistlocation.moc"
