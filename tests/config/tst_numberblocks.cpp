// SPDX-License-Identifier: GPL-3.0-or-later
// AS blocks of the server list, and the first server of number resources once
// the updater has stored refreshed RDAP bootstrap files.

#include <QDir>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ConfigFixture.h"
#include "TestMain.h"
#include "config/RdapBootstrap.h"
#include "config/ServerList.h"

namespace {

// Puts children into the element unescaped, so they must already be well-formed XML. The
// two-argument arg() fills both places in one pass, so a percent sign inside children is not taken
// for a place marker.
QString server(const QString &name, const QString &children)
{
    return QStringLiteral("<server exactname=\"%1\" type=\"whois\">%2</server>").arg(name, children);
}

// Wraps every entry in its own pair of pipes on its own line: the tag asblocks with the entry 7
// gives an asblocks element holding the line |7|. The pipes also let asBlocks() find and replace
// one whole entry by its text.
QString entries(const QString &tag, const QStringList &list)
{
    QString body;
    for (const QString &e : list)
        body += QLatin1Char('|') + e + QStringLiteral("|\n");
    return QStringLiteral("<%1>\n%2</%1>").arg(tag, body);
}

// Regional registries with nested and adjacent blocks, a national one inside
// a /8, and IANA.
QString registryList()
{
    // AS 7 lies inside 1-1876, and 3100-3199 is listed by two registries inside the 3000-3999 of a
    // third. The numbers 1902-2999 and 4000-4294967289 belong to no block. whois.iana.org has no
    // blocks, so it can only be found as the last resort.
    return ConfigFixture::list(
        server(QStringLiteral("whois.arin.net"),
               entries(QStringLiteral("asblocks"), {QStringLiteral("1-1876"), QStringLiteral("3000-3999")})
                   + entries(QStringLiteral("ipblocks"), {QStringLiteral("3.0.0.0/8")}))
        + server(QStringLiteral("whois.ripe.net"),
                 entries(QStringLiteral("asblocks"),
                         {QStringLiteral("7"), QStringLiteral("1877-1901"), QStringLiteral("3100-3199")})
                     + entries(QStringLiteral("ipblocks"), {QStringLiteral("2.0.0.0/8")}))
        + server(QStringLiteral("whois.apnic.net"),
                 entries(QStringLiteral("asblocks"), {QStringLiteral("4294967290-4294967295"),
                                                      QStringLiteral("3100-3199")})
                     + entries(QStringLiteral("ipblocks"), {QStringLiteral("1.0.0.0/8")}))
        + server(QStringLiteral("whois.nic.ad.jp"), entries(QStringLiteral("ipblocks"), {QStringLiteral("1.2.0.0/16")}))
        + server(QStringLiteral("whois.iana.org"), QString()));
}

// Takes the services as ready pairs and wraps them in the object that RdapBootstrap::read() and
// store() are given here. The callers vary only the pairs, so a refused entry is refused for its
// own form and not for its surroundings.
QByteArray bootstrapFile(const QJsonArray &services)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), QStringLiteral("1.0")},
                                     {QStringLiteral("services"), services}})
        .toJson();
}

// Builds one service as a pair of lists: first the blocks or ranges, then the URLs, here a single
// one.
QJsonArray service(const QStringList &entries, const QString &url)
{
    return QJsonArray{QJsonArray::fromStringList(entries), QJsonArray{url}};
}

} // namespace

// The tests build a list as XML, load it through ConfigFixture and compare the name of the server
// found for a number or address. Only refreshedBootstrapLeads() also stores bootstrap files in the
// user's folder; malformedBootstrapEntriesAreIgnored() reads its file straight from memory.
class tst_numberblocks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after every data row too, so the files refreshedBootstrapLeads() stores do
    // not stay behind to change the answers of a later row or test.
    void cleanup() { QDir(RdapBootstrap::userFolder()).removeRecursively(); }

    // Numbers at the edges of the blocks: the smallest block holding a number
    // wins, of two equal ones the first in list order.
    void asBlocks_data()
    {
        // The values below carry the suffix u because Qt Test demands the column's exact type, and
        // a plain 0 would be an int.
        QTest::addColumn<quint32>("number");
        QTest::addColumn<QString>("registry"); // "": none
        QTest::newRow("below the first block") << 0u << "";
        QTest::newRow("first of a block") << 1u << "whois.arin.net";
        // Both 1-1876 and the single number 7 hold AS 7. The block of one number is the smaller,
        // so RIPE wins although ARIN's block is met as well; 8 in the next row falls back to ARIN.
        QTest::newRow("one inside a larger block") << 7u << "whois.ripe.net";
        QTest::newRow("either side of it") << 8u << "whois.arin.net";
        QTest::newRow("last of a block") << 1876u << "whois.arin.net";
        QTest::newRow("first of the next") << 1877u << "whois.ripe.net";
        QTest::newRow("last of the next") << 1901u << "whois.ripe.net";
        QTest::newRow("in a gap") << 1902u << "";
        QTest::newRow("equal blocks, first in list order") << 3100u << "whois.apnic.net";
        // After the replacement in asBlocks(), 3099 is the last number of 3000-3099 and 3200 in
        // the next row the first of 3200-3999, so these two rows test the edges on either side of
        // the equal blocks.
        QTest::newRow("outer block around a nested one") << 3099u << "whois.arin.net";
        QTest::newRow("outer block after a nested one") << 3200u << "whois.arin.net";
        // This is 2^32 - 1, the end of APNIC's first block and the largest value a quint32 holds.
        // An end computed as last + 1 would wrap to 0 here.
        QTest::newRow("largest number") << 4294967295u << "whois.apnic.net";
    }

    void asBlocks()
    {
        QFETCH(quint32, number);
        QFETCH(QString, registry);
        ConfigFixture fixture;
        // Three equal blocks 3100-3199; exact servers are in name order, APNIC first.
        QString xml = registryList();
        // The pipes in the search text make sure that only the whole entry matches. The new text
        // brings its own inner pipes and line breaks, so ARIN's one entry becomes three.
        xml.replace(QStringLiteral("|3000-3999|"), QStringLiteral("|3000-3099|\n|3100-3199|\n|3200-3999|"));
        const auto config = fixture.load(xml);
        // With false there is no last resort: a number in a gap, such as 1902, gives null, which
        // the next line turns into the empty name the row expects.
        const ServerRecord *found = config->serverForAsNumber(number, false);
        QCOMPARE(found ? found->name : QString(), registry);
    }

    void unlistedAsNumberGoesToIana()
    {
        ConfigFixture fixture;
        const auto config = fixture.load(registryList());
        // AS 2000 lies between the end of 1877-1901 and the start of 3000-3999, so only the last
        // resort asked for with true can answer.
        const ServerRecord *found = config->serverForAsNumber(2000, true);
        QVERIFY(found);
        QCOMPARE(found->name, QStringLiteral("whois.iana.org"));
        // A list without AS blocks keeps leaving AS numbers to its handles.
        const auto plain = fixture.load(ConfigFixture::list(server(QStringLiteral("whois.iana.org"), QString())));
        // The IANA server is in this list too, so its presence alone is not enough: without AS
        // blocks the lookup gives null even with true.
        QVERIFY(!plain->serverForAsNumber(2000, true));
    }

    void malformedAsBlocksAreIgnored()
    {
        ConfigFixture fixture;
        // The bad entries are a reversed range, a word, a signed number, 2^32 (one more than a
        // quint32 holds) and a range of three parts. The valid 50 at the end shows that they do
        // not spoil the rest of the same element.
        const auto config = fixture.load(ConfigFixture::list(server(
            QStringLiteral("a.test"),
            entries(QStringLiteral("asblocks"), {QStringLiteral("20-10"), QStringLiteral("x"), QStringLiteral("-5"),
                                                 QStringLiteral("4294967296"), QStringLiteral("1-2-3"),
                                                 QStringLiteral("50")}))));
        // The probes are the numbers a lenient reader might make of the bad entries: 5 from -5, 10
        // to 20 from the reversed range, 0 from the word or from 2^32 cut to 32 bits.
        for (quint32 n : {5u, 10u, 15u, 20u, 0u})
            QVERIFY2(!config->serverForAsNumber(n, false), qPrintable(QString::number(n)));
        QVERIFY(config->serverForAsNumber(50, false));
    }

    // A bootstrap file's blocks and ranges are read as strictly as the
    // list's: a loose form names nothing, so it cannot take over addresses
    // from the regional registries (a /0 would take every one).
    void malformedBootstrapEntriesAreIgnored_data()
    {
        QTest::addColumn<int>("registry");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("named");
        // The registries are copied into ints because the column is an int and Qt Test would not
        // accept the enum's own type in it. The test function casts back to Registry.
        const int v4 = RdapBootstrap::Ipv4;
        const int v6 = RdapBootstrap::Ipv6;
        const int asn = RdapBootstrap::Asn;
        QTest::newRow("IPv4 block") << v4 << "192.0.2.0/24" << "192.0.2.7" << true;
        QTest::newRow("IPv4 /0") << v4 << "0.0.0.0/0" << "8.8.8.8" << false;
        QTest::newRow("IPv4 short form") << v4 << "10/8" << "10.1.1.1" << false;
        QTest::newRow("IPv4 net mask") << v4 << "10.0.0.0/255.0.0.0" << "10.1.1.1" << false;
        QTest::newRow("IPv4 without prefix") << v4 << "10.0.0.0" << "10.0.0.0" << false;
        QTest::newRow("IPv6 block") << v6 << "2001:db8::/32" << "2001:db8::1" << true;
        QTest::newRow("IPv6 /0") << v6 << "::/0" << "2001:db8::1" << false;
        QTest::newRow("AS range") << asn << "5-9" << "AS7" << true;
        // QString::toUInt() skips surrounding spaces, so a reader that relied on it alone would
        // take this entry as 5-9.
        QTest::newRow("AS range with spaces") << asn << " 5 - 9" << "AS7" << false;
        QTest::newRow("AS range signed") << asn << "+5-9" << "AS7" << false;
    }

    void malformedBootstrapEntriesAreIgnored()
    {
        QFETCH(int, registry);
        QFETCH(QString, entry);
        QFETCH(QString, probe);
        QFETCH(bool, named);
        // A usable service beside it, so that the file reads either way.
        const QString usable = registry == RdapBootstrap::Ipv4 ? QStringLiteral("198.51.100.0/24")
            : registry == RdapBootstrap::Ipv6                  ? QStringLiteral("2001:db9::/32")
                                                               : QStringLiteral("100-200");
        RdapBootstrap bootstrap;
        // The usable service holds none of the probes: AS7 is outside 100-200, and 2001:db8::1 is
        // outside 2001:db9::/32. An answer can therefore only come from the entry under test.
        QVERIFY(bootstrap.read(RdapBootstrap::Registry(registry),
                               bootstrapFile({service({entry}, QStringLiteral("https://rdap.loose.test/")),
                                              service({usable}, QStringLiteral("https://rdap.strict.test/"))})));
        // AS7 is cut to 7 and looked up as a number; a probe without the AS prefix is parsed as an
        // address.
        const QList<QUrl> services = probe.startsWith(QLatin1String("AS"))
            ? bootstrap.forAsn(probe.mid(2).toUInt())
            : bootstrap.forAddress(QHostAddress(probe));
        QCOMPARE(!services.isEmpty(), named);
    }

    // A refreshed bootstrap file names the registry of a block first; the
    // list still wins with a more specific block of its own.
    void refreshedBootstrapLeads_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("registry");
        QTest::newRow("moved /8") << "3.1.2.3" << "whois.ripe.net";
        QTest::newRow("national block inside") << "1.2.3.4" << "whois.nic.ad.jp";
        QTest::newRow("rest of that /8") << "1.3.0.1" << "whois.apnic.net";
        QTest::newRow("unknown service keeps the list") << "2.1.1.1" << "whois.ripe.net";
        QTest::newRow("AS block moved") << "AS1500" << "whois.apnic.net";
        // The stored file gives 1-1876 to APNIC, yet the list's entry for the single number 7 is
        // narrower and keeps its place, unlike AS1500 in the row above.
        QTest::newRow("transferred number stays") << "AS7" << "whois.ripe.net";
        QTest::newRow("number only the bootstrap knows") << "AS5000" << "whois.lacnic.net";
        QTest::newRow("number nobody knows") << "AS9000" << "whois.iana.org";
    }

    void refreshedBootstrapLeads()
    {
        QFETCH(QString, query);
        QFETCH(QString, registry);
        const QString folder = RdapBootstrap::userFolder();
        // Both files must be in the user's folder before the lookup below, which is given no
        // bootstrap of its own and has to find them there.
        QVERIFY(RdapBootstrap::store(RdapBootstrap::Ipv4,
                                     bootstrapFile({service({QStringLiteral("3.0.0.0/8")}, QStringLiteral("https://rdap.db.ripe.net/")),
                                                    service({QStringLiteral("1.0.0.0/8")}, QStringLiteral("https://rdap.apnic.net/")),
                                                    service({QStringLiteral("2.0.0.0/8")}, QStringLiteral("https://rdap.example/"))}),
                                     folder));
        QVERIFY(RdapBootstrap::store(RdapBootstrap::Asn,
                                     bootstrapFile({service({QStringLiteral("1-1876")}, QStringLiteral("https://rdap.apnic.net/")),
                                                    service({QStringLiteral("4000-6000")}, QStringLiteral("https://rdap.lacnic.net/rdap/"))}),
                                     folder));
        ConfigFixture fixture;
        QString xml = registryList();
        // registryList() has no LACNIC server. AS5000 is only in the bootstrap's 4000-6000, and
        // the answer must be a record of the list, so one is added here, without any blocks.
        xml.replace(QStringLiteral("</exactservers>"),
                    server(QStringLiteral("whois.lacnic.net"), QString()) + QStringLiteral("</exactservers>"));
        const auto config = fixture.load(xml);
        const ServerRecord *found = query.startsWith(QLatin1String("AS"))
            ? config->serverForAsNumber(query.mid(2).toUInt(), true)
            : config->serverForIP(query, true, false);
        QVERIFY(found);
        QCOMPARE(found->name, registry);
    }
};

KESTOVA_TEST_MAIN(tst_numberblocks)
#include "tst_numberblocks.moc"
