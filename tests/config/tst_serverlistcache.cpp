// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QFile>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <optional>

#include "config/ServerListCache.h"
#include "config/ServerListDiskCache.h"
#include "config/ServerListRecords.h"
#include "common/AppSettings.h"
#include "config/CurrentServerList.h"
#include "config/ServerList.h"
#include "config/ServerListLocation.h"
#include "config/ServerSettings.h"
#include "ConfigFixture.h"
#include "FakeClock.h"
#include "TestMain.h"

namespace {

// The name goes into the XML unescaped. Names of equal length give lists of equal size, which the
// tests use to rewrite aa.example as bb.example without changing the file's size.
QString oneServer(const QString &name)
{
    return ConfigFixture::list(
        QStringLiteral("<server exactname=\"%1\" type=\"whois\"><domains>|\\.ex|</domains></server>").arg(name));
}

// A file that cannot be opened looks the same as an empty one, so tests that depend on the content
// check for emptiness themselves.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parses the bytes directly, past both the memory and the disk cache, and so gives the records
// that cached ones are measured against. Bytes the reader refuses give empty records.
ServerListRecords parsed(const QByteArray &bytes)
{
    ServerListReader::Content content;
    if (!ServerListReader::read(bytes, content))
        return {};
    return ServerListRecords::fromContent(content);
}

// Waits until a file written now gets a later status change time than the
// file at path: file systems keep those times in coarse ticks.
bool waitForLaterTick(const QString &path)
{
    // The modification time can be set back with setFileTime(), but on Unix the status change time
    // cannot. It is what betrays a rewrite that keeps size and date.
    const QDateTime changed = QFileInfo(path).metadataChangeTime();
    // The probe lies beside the file so that both get their times from the same file system.
    const QString probe = path + QStringLiteral(".tick");
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QFile file(probe);
        if (file.open(QIODevice::WriteOnly) && file.write("x") == 1) {
            // Closed before its time is read, so that the written byte has reached the file system
            // and the time is that of this write.
            file.close();
            // The time must be strictly later: an equal one means the same tick, in which a
            // rewrite could not be told apart. The probe is removed on success, and a failure to
            // remove it counts as a failure of the wait.
            if (QFileInfo(probe).metadataChangeTime() > changed)
                return QFile::remove(probe);
        }
        // The probe is written again about every 5 ms until its time moves on, for at most 5
        // seconds in all.
        QThread::msleep(5);
    }
    return false;
}

// A failed QVERIFY returns from this helper only: Qt Test marks the test as failed, but the
// calling function runs on.
void overwrite(const QString &path, const QString &xml)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml.toUtf8());
}

} // namespace

// The tests go from the parsed list in memory (ServerListCache) to the shared snapshots
// (CurrentServerList) and then to the entries on disk (ServerListDiskCache). The disk tests share
// one pattern: parse the bytes, store the records, load all or part of them, and compare with what
// parsing gave.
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
        // Taken before the rewrite, to be put back afterwards. As aa.example and bb.example are
        // equally long, neither size nor modification time then tells the two lists apart.
        const QDateTime stamp = QFileInfo(path).lastModified();
        const auto first = ServerListCache::read(path);
        overwrite(path, oneServer(QStringLiteral("bb.example")));
        {
            // The file is opened again once the new text is written and closed, so that no later
            // write moves the time. ReadWrite keeps the content, where WriteOnly alone would empty
            // it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        const auto second = ServerListCache::read(path);
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(second->exact.front().name,
                 QStringLiteral("bb.example"));
        // The holder of the old parts keeps them unchanged.
        QCOMPARE(first->exact.front().name,
                 QStringLiteral("aa.example"));
    }

    void unreadableOrRefusedFilesGiveNothing()
    {
        ConfigFixture fixture;
        QString error;
        QVERIFY(!ServerListCache::read(fixture.dir.filePath(QStringLiteral("missing.xml")), &error));
        QVERIFY(!error.isEmpty());
        const QString path = fixture.write(oneServer(QStringLiteral("aa.example")));
        // A good list is read from this path first, so the refusal below also shows that the
        // earlier result is not given out for the changed file.
        QVERIFY(ServerListCache::read(path));
        // The list behind the DOCTYPE is the one just accepted, so the document type declaration
        // alone causes the refusal.
        overwrite(path, QStringLiteral("<!DOCTYPE x [<!ENTITY a \"b\">]>") + oneServer(QStringLiteral("aa.example")));
        // Cleared so that the message checked below comes from this read and not from the missing
        // file.
        error.clear();
        QVERIFY(!ServerListCache::read(path, &error));
        QVERIFY(!error.isEmpty());
    }

    // Every taker shares one snapshot of the user's list while the file stays
    // the same. A changed file or a reload makes a new one; a snapshot held
    // meanwhile, with the records it handed out and the fallback record it
    // built, stays as it was.
    void snapshotsOfTheUserList()
    {
        ConfigFixture fixture;
        const QString user = fixture.write(oneServer(QStringLiteral("aa.example")));
        // The same date: the shipped list never replaces the user's here.
        const QString shipped = fixture.write(oneServer(QStringLiteral("aa.example")));
        // The overrides hold beyond this function, so they are reset at the end. The path in the
        // middle names a file that does not exist.
        ServerListLocation::overridePaths(user, fixture.dir.filePath(QStringLiteral("none.xml")), shipped);
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("fallback.example:4343"));

        const std::shared_ptr<const ServerList> held = CurrentServerList::get();
        QCOMPARE(CurrentServerList::get(), held);
        // A plain pointer into the snapshot, good only as long as held keeps that snapshot alive.
        // The checks after the change rely on this.
        const ServerRecord *kept = held->serverForName(QStringLiteral("aa.example"));
        QVERIFY(kept);
        const ServerRecord *fallback = ServerSettings::fallbackServer(*held);
        QVERIFY(fallback);
        // fallback.example is not in the list, so its record is made from the setting. The second
        // call must give the same pointer: a record built anew would leave earlier holders with
        // another one.
        QCOMPARE(ServerSettings::fallbackServer(*held), fallback);

        const std::shared_ptr<const ServerList> reloaded = CurrentServerList::reload();
        // The file has not changed here; reload() makes a new snapshot all the same, and get()
        // hands out that one from then on.
        QVERIFY(reloaded != held);
        QCOMPARE(CurrentServerList::get(), reloaded);

        overwrite(user, oneServer(QStringLiteral("bb.example")));
        // No reload is asked for after the rewrite: get() itself must notice that the file is
        // different.
        const std::shared_ptr<const ServerList> changed = CurrentServerList::get();
        QVERIFY(changed != reloaded);
        QVERIFY(changed->serverForName(QStringLiteral("bb.example")));
        QVERIFY(!changed->serverForName(QStringLiteral("aa.example")));
        // Compares addresses, not content: the old snapshot must still hold the very record it
        // gave out before the change.
        QCOMPARE(held->serverForName(QStringLiteral("aa.example")), kept);
        QCOMPARE(kept->name, QStringLiteral("aa.example"));
        QVERIFY(!held->serverForName(QStringLiteral("bb.example")));
        QCOMPARE(ServerSettings::fallbackServer(*held), fallback);
        // The port comes from the part behind the colon in the setting fallback.example:4343.
        QCOMPARE(fallback->port, 4343);

        // Puts back the setting and the paths, which would otherwise reach the tests that follow.
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("default"));
        ServerListLocation::resetOverrides();
    }

    // The disk cache gives back exactly the records parsing gives, and only
    // for the file it was made from.
    void diskCacheRoundTrip()
    {
        const QString path = QStringLiteral(KESTOVA_SOURCE_DIR "/data/serverslist.xml");
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.isEmpty());
        const ServerListRecords records = parsed(bytes);
        // These three checks make sure that the list exercises the format: many records, a
        // fallback server and AS blocks. Without them the comparison below could pass with those
        // parts lost.
        QVERIFY(records.exact.size() > 100);
        QVERIFY(records.fallbackServer >= 0);
        QVERIFY(std::any_of(records.exact.cbegin(), records.exact.cend(),
                            [](const ServerRecord &r) { return !r.asBlocks.isEmpty(); }));
        ServerListDiskCache::store(path, bytes, records);
        const auto loaded = ServerListDiskCache::load(path, bytes);
        QVERIFY(loaded);
        QVERIFY(*loaded == records);

        // One letter differs while path and size stay the same, so load() has to tell by the bytes
        // that the entry was made from another text.
        QByteArray other = bytes;
        other[other.indexOf("whois")] = 'W';
        QVERIFY(!ServerListDiskCache::load(path, other));
    }

    // A query to a named server reads only that server's part of the list
    // from the disk cache; what it looks up there, it finds as in the whole.
    void partForServer_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("isSuper");
        QTest::newRow("listed once") << QStringLiteral("one.example") << false;
        // twice.example stands in the list first as whois on port 4301 and later as rwhois. The
        // part must hold the record the whole list would find, not the first one met.
        QTest::newRow("listed twice: the later record") << QStringLiteral("twice.example") << false;
        QTest::newRow("the fallback server") << QStringLiteral("super.example") << true;
        QTest::newRow("a mask server") << QStringLiteral("whois.nic.zz") << false;
        QTest::newRow("not listed") << QStringLiteral("elsewhere.example") << false;
    }

    void partForServer()
    {
        QFETCH(QString, host);
        QFETCH(bool, isSuper);
        ConfigFixture fixture;
        const QString path = fixture.write(ConfigFixture::list(
            QStringLiteral("<server exactname=\"twice.example\" type=\"whois\" port=\"4301\"/>"
                           "<server exactname=\"one.example\" type=\"whois\"><trashmasks>|^%.*|</trashmasks></server>"
                           "<server exactname=\"super.example\" type=\"whois\" superserver=\"true\"/>"
                           "<server exactname=\"twice.example\" type=\"rwhois\"/>"),
            QStringLiteral("<server regexname=\"whois\\.nic\\.[a-z]+\" type=\"whois\" utf8=\"true\"/>"),
            QStringLiteral("<notfoundmasks>|^No entries|</notfoundmasks>")));
        const QByteArray bytes = readAll(path);
        const auto records = std::make_shared<const ServerListRecords>(parsed(bytes));
        // The entry has to be written first: loadForServer() is given only the path and the host,
        // with no bytes or records to work from.
        ServerListDiskCache::store(path, bytes, *records);

        const auto part = ServerListDiskCache::loadForServer(path, host);
        QVERIFY(part);
        // At most one exact record may come back, even for the name listed twice. For a host that
        // is not listed there is none to give.
        QVERIFY(part->exact.size() <= 1);
        const ServerList whole(records);
        const ServerList partList(part);
        const ServerRecord *expected = whole.serverForName(host);
        const ServerRecord *found = partList.serverForName(host);
        // For a host that neither list knows both lookups give null, which counts as agreement;
        // the records are compared only when there is one.
        QCOMPARE(found != nullptr, expected != nullptr);
        if (expected)
            QVERIFY(*found == *expected);
        // The masks that recognise a not-found answer belong to the list and not to a server, so
        // the part must carry them whichever host was asked.
        QVERIFY(partList.isNotFoundAnswer(QStringLiteral("No entries found\n")));
        QVERIFY(!partList.isNotFoundAnswer(QStringLiteral("Domain: x.example\n")));
        // The part has a fallback server only when the host asked is that server itself. Parts
        // made for a domain differ in this and carry it in every row.
        QCOMPARE(partList.fallbackServer() != nullptr, isSuper);
        if (isSuper)
            QVERIFY(*partList.fallbackServer() == *whole.fallbackServer());
        QCOMPARE(partList.date(), whole.date());
    }

    // Routing a domain name reads only the records whose domains may match
    // a name under its top-level domain; the lookups routing makes find in
    // that part what they find in the whole list.
    void partForDomain_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QStringList>("hosts");
        const QStringList none;
        const QStringList fallback{QStringLiteral("fallback.example")};
        QTest::newRow("literal suffix") << QStringLiteral("name.com") << none;
        // Both \.uk and \.co\.uk match this name, so the part needs both records for the choice
        // between them to come out as in the whole list.
        QTest::newRow("longer literal suffix") << QStringLiteral("name.co.uk") << none;
        QTest::newRow("literal without case") << QStringLiteral("NAME.DE") << none;
        // The entry is the single letter k, shorter than the top-level domain zk and without a
        // dot. Choosing records by a complete last label would miss it.
        QTest::newRow("suffix ending inside the tld") << QStringLiteral("name.zk") << none;
        QTest::newRow("pattern entry") << QStringLiteral("x-1.org") << none;
        // The first twice.example record lists \.net, the later one only \.info. The part must
        // settle this as the whole list does, and not bring back a record that the later one
        // replaces.
        QTest::newRow("later record of a name wins") << QStringLiteral("name.net") << none;
        QTest::newRow("only the default") << QStringLiteral("name.qq") << fallback;
        // Without a dot the last section is the whole name, so the part is the one for uk,
        // although the entry \.uk cannot match a name that has no dot.
        QTest::newRow("the tld itself") << QStringLiteral("uk") << fallback;
    }

    void partForDomain()
    {
        QFETCH(QString, domain);
        QFETCH(QStringList, hosts);
        ConfigFixture fixture;
        const QString path = fixture.write(ConfigFixture::list(
            QStringLiteral(
                "<server exactname=\"com.example\" type=\"whois\"><domains>|\\.com|</domains></server>"
                "<server exactname=\"uk.example\" type=\"whois\"><domains>|\\.uk|</domains></server>"
                "<server exactname=\"co.uk.example\" type=\"whois\"><domains>|\\.co\\.uk|</domains></server>"
                "<server exactname=\"de.example\" type=\"whois\"><domains>|(?i:\\.de)|</domains></server>"
                "<server exactname=\"k.example\" type=\"whois\"><domains>|k|</domains></server>"
                "<server exactname=\"org.example\" type=\"whois\"><domains>|x-[0-9]\\.org|</domains></server>"
                "<server exactname=\"twice.example\" type=\"whois\"><domains>|\\.net|</domains></server>"
                "<server exactname=\"default.example\" type=\"whois\"><domains>|default|</domains></server>"
                "<server exactname=\"super.example\" type=\"whois\" superserver=\"true\"/>"
                "<server exactname=\"fallback.example\" type=\"whois\" port=\"4343\"/>"
                "<server exactname=\"twice.example\" type=\"rwhois\"><domains>|\\.info|</domains></server>"),
            QStringLiteral("<server regexname=\"whois\\.nic\\.[a-z]+\" type=\"whois\"><domains>|\\.zz|</domains></server>"),
            QStringLiteral("<notfoundmasks>|^No entries|</notfoundmasks>")));
        const QByteArray bytes = readAll(path);
        const auto records = std::make_shared<const ServerListRecords>(parsed(bytes));
        ServerListDiskCache::store(path, bytes, *records);

        // The last label in lower case: NAME.DE gives de. The lookups below still get the name as
        // it was written, so the lists have to deal with its case themselves.
        const QString tld = domain.section(QLatin1Char('.'), -1).toLower();
        const auto part = ServerListDiskCache::loadForDomain(path, tld, hosts);
        QVERIFY(part);
        // Strictly fewer records than the whole list, or the part would agree with it simply by
        // leaving nothing out.
        QVERIFY(part->exact.size() < records->exact.size());
        // Servers given by a pattern are all kept, whichever top-level domain was asked.
        QCOMPARE(part->masks, records->masks);
        const ServerList whole(records);
        const ServerList partList(part);
        // All four combinations are tried, since the default entry and the mask servers can each
        // change the result for one and the same name.
        for (const bool useDefault : {false, true}) {
            for (const bool includeMasks : {false, true}) {
                const ServerRecord *expected = whole.serverForDomainName(domain, useDefault, includeMasks);
                const ServerRecord *found = partList.serverForDomainName(domain, useDefault, includeMasks);
                QCOMPARE(found != nullptr, expected != nullptr);
                if (expected) {
                    // The name is compared first because a mismatch is then printed with both
                    // names; the line below compares the whole record.
                    QCOMPARE(found->name, expected->name);
                    QVERIFY(*found == *expected);
                }
            }
        }
        // Hosts named in the call must be in the part although their domains do not match:
        // fallback.example has none at all.
        for (const QString &host : hosts) {
            QVERIFY(partList.serverForName(host));
            QVERIFY(*partList.serverForName(host) == *whole.serverForName(host));
        }
        // super.example lists no domains either, yet routing may need it, so the part must bring
        // it along.
        QVERIFY(partList.fallbackServer());
        QVERIFY(*partList.fallbackServer() == *whole.fallbackServer());
        QVERIFY(partList.isNotFoundAnswer(QStringLiteral("No entries found\n")));
        QCOMPARE(partList.date(), whole.date());
    }

    // The shipped list: every name of a table routed through its part and
    // through the whole list goes to the same server.
    void shippedPartForDomain_data()
    {
        QTest::addColumn<QString>("domain");
        for (const char *name : {"example.com", "example.net", "example.org", "example.co.uk", "example.de",
                                 "example.jp", "example.com.br", "example.xn--p1ai", "example.io", "example.zz",
                                 "example.gov", "example.edu", "example.arpa", "1.0.0.127.in-addr.arpa",
                                 "example.ac.jp", "example.museum", "example.aero", "uk"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void shippedPartForDomain()
    {
        QFETCH(QString, domain);
        const QString path = ServerListLocation::shippedListPath();
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.isEmpty());
        ConfigFixture fixture;
        // The entry is made for a copy in the fixture's folder, so the shipped list's own path
        // gets no entry from this test.
        const QString copy = fixture.writeBytes(bytes);
        const auto records = std::make_shared<const ServerListRecords>(parsed(bytes));
        ServerListDiskCache::store(copy, bytes, *records);
        // The names in the table are already in lower case, so the last label is passed on as it
        // is.
        const auto part = ServerListDiskCache::loadForDomain(copy, domain.section(QLatin1Char('.'), -1), {});
        QVERIFY(part);
        // The part must stay below a quarter of the list: of 400 records, 99 would pass and 100
        // would not.
        QVERIFY(part->exact.size() * 4 < records->exact.size());
        const ServerList whole(records);
        const ServerList partList(part);
        const ServerRecord *expected = whole.serverForDomainName(domain, true, false);
        const ServerRecord *found = partList.serverForDomainName(domain, true, false);
        QCOMPARE(found != nullptr, expected != nullptr);
        if (expected)
            QVERIFY(*found == *expected);
    }

    // An entry made right after the list changed is checked against the
    // list's bytes; once that change is old, the entry is written again to be
    // trusted on the list's status alone, and then stays as it is.
    void freshEntrySettlesOnceTheListIsOld()
    {
        ConfigFixture fixture;
        const QString path = fixture.write(oneServer(QStringLiteral("aa.example")));
        const QByteArray bytes = readAll(path);
        ServerListDiskCache::store(path, bytes, parsed(bytes));
        const QString entry = ServerListDiskCache::entryPath(path);
        const QByteArray fresh = readAll(entry);

        QVERIFY(ServerListDiskCache::loadForServer(path, QStringLiteral("aa.example")));
        // The list has only just been written, so this load must leave the entry as it was.
        QCOMPARE(readAll(entry), fresh);

        // Moves only the program's clock one minute ahead; the times of the files stay real. For
        // the disk cache the list's last change is now old.
        FakeClock later(Clock::nowMs() + 60 * 1000);
        QVERIFY(ServerListDiskCache::loadForServer(path, QStringLiteral("aa.example")));
        const QByteArray settled = readAll(entry);
        // The load above wrote the entry again. It keeps its size, and the checks below show that
        // its records are still those of the list.
        QVERIFY(settled != fresh);
        QCOMPARE(settled.size(), fresh.size());
        const auto records = ServerListDiskCache::load(path, bytes);
        QVERIFY(records);
        QVERIFY(*records == parsed(bytes));
        // Another load at the later time must not write the entry a third time.
        QCOMPARE(readAll(entry), settled);
    }

    void damagedOrStaleEntriesAreIgnored_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("truncated") << QStringLiteral("truncate");
        QTest::newRow("byte changed near the end") << QStringLiteral("flip");
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("other format version") << QStringLiteral("version");
        QTest::newRow("list touched") << QStringLiteral("touch");
        QTest::newRow("list rewritten, same size and time") << QStringLiteral("rewrite");
        // Written long after the list changed, the entry is trusted on the
        // file's status alone: the rewrite must show in it.
        QTest::newRow("list rewritten, same size and time, settled entry") << QStringLiteral("rewrite settled");
    }

    void damagedOrStaleEntriesAreIgnored()
    {
        QFETCH(QString, damage);
        ConfigFixture fixture;
        const QString path = fixture.write(oneServer(QStringLiteral("aa.example")));
        const QByteArray bytes = readAll(path);
        {
            // The shifted clock lives only in this block, so store() sees the later time while
            // everything after it runs on the real clock. Without the settled row it is never
            // created.
            std::optional<FakeClock> later;
            if (damage.endsWith(QLatin1String("settled")))
                later.emplace(Clock::nowMs() + 60 * 1000);
            ServerListDiskCache::store(path, bytes, parsed(bytes));
        }
        // The entry must work before it is damaged; otherwise the refusals checked below would
        // prove nothing.
        QVERIFY(ServerListDiskCache::load(path, bytes));
        QVERIFY(ServerListDiskCache::loadForServer(path, QStringLiteral("aa.example")));

        const QString entry = ServerListDiskCache::entryPath(path);
        QByteArray stored = readAll(entry);
        // Follows what the list file holds: the rewrite rows change it along with the file, so
        // that load() is asked with the current bytes.
        QByteArray source = bytes;
        if (damage == QLatin1String("truncate"))
            stored.chop(10);
        else if (damage == QLatin1String("flip"))
            stored[stored.size() - 5] = char(stored.at(stored.size() - 5) ^ 0x20);
        else if (damage == QLatin1String("empty"))
            stored.clear();
        else if (damage == QLatin1String("version"))
            stored[7] = char(stored.at(7) + 1);
        // In the touch and rewrite rows the entry is left alone, and the file is not written at
        // all: there it is the list that changes.
        if (stored != readAll(entry)) {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(stored);
        }
        if (damage == QLatin1String("rewrite settled")) {
            // A settled entry's list last changed seconds before it settled,
            // so a rewrite falls in a later tick of the file system's clock.
            QVERIFY(waitForLaterTick(path));
        }
        if (damage == QLatin1String("touch") || damage.startsWith(QLatin1String("rewrite"))) {
            QFile file(path);
            // ReadWrite does not empty the file. The new list is exactly as long as the old one,
            // so writing from the start replaces every byte.
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Read before the new text is written, which would move the time.
            const QDateTime stamp = file.fileTime(QFileDevice::FileModificationTime);
            if (damage.startsWith(QLatin1String("rewrite"))) {
                source = oneServer(QStringLiteral("bb.example")).toUtf8();
                file.write(source);
            }
            // The touch row sets the time a minute back with the bytes unchanged. The rewrite rows
            // restore the old time, so that only the content and the status change time differ.
            QVERIFY(file.setFileTime(damage == QLatin1String("touch") ? stamp.addSecs(-60) : stamp,
                                     QFileDevice::FileModificationTime));
        }
        // Only the entry's head is read to tell whether it belongs to the
        // list: damaged records show when they are read.
        QCOMPARE(ServerListDiskCache::holds(path), damage == QLatin1String("flip"));
        // In the touch row the bytes are still those the entry was made from, and it is refused
        // all the same, because the file's modification time no longer agrees.
        QVERIFY(!ServerListDiskCache::load(path, source));
        QVERIFY(!ServerListDiskCache::loadForServer(path, QStringLiteral("aa.example")));
        // Reading the list still works, by parsing it, and mends the entry.
        const auto records = ServerListCache::read(path);
        QVERIFY(records);
        QCOMPARE(records->exact.size(), std::size_t(1));
        // The read above has parsed the list and stored a new entry, so the same call that failed
        // before now succeeds.
        QVERIFY(ServerListDiskCache::load(path, source));
    }
};

KESTOVA_TEST_MAIN(TestServerListCache)
#include "tst_serverlistcache.moc"
