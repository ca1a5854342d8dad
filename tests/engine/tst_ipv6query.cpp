// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestMain.h"
#include "config/ServerList.h"
#include "engine/Ipv6Query.h"
#include "config/RdapBootstrap.h"

// Checks how typed text is recognised as an IPv6 address, which WHOIS server of a list an address
// is sent to, and which RDAP service the bootstrap names for a query. The data functions feed rows
// to the test of the same name. Server choice is tried both on small lists written to a temporary
// directory and on the list built into the program's resources. The bootstrap tests share the user
// folder on disk: a refreshed copy there takes the place of the shipped file, so the test that
// writes one clears the folder before and after its work.
class TestIpv6Query : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Addresses are expected in lower case with zeros compressed, whatever form was typed. A
    // prefix of -1 means none was given. In the rows that are not IPv6 the last two columns are
    // fillers, as classification() compares them only after a successful parse.
    void classification_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isIpv6");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("prefix");
        QTest::newRow("full form") << "2001:0db8:0000:0000:0000:0000:0000:0001" << true << "2001:db8::1" << -1;
        QTest::newRow("compressed") << "2001:DB8::1" << true << "2001:db8::1" << -1;
        QTest::newRow("compressed at the start") << "::1" << true << "::1" << -1;
        QTest::newRow("with prefix") << "2a00:1450::/32" << true << "2a00:1450::" << 32;
        QTest::newRow("prefix 128") << "2001:db8::1/128" << true << "2001:db8::1" << 128;
        // 128 is the longest prefix allowed, so 129 makes the whole text invalid instead of being
        // cut down.
        QTest::newRow("prefix too long") << "2001:db8::/129" << false << "" << -1;
        // A slash with nothing after it is refused, not read as an address without a prefix.
        QTest::newRow("empty prefix") << "2001:db8::/" << false << "" << -1;
        QTest::newRow("IPv4-mapped is IPv4") << "::ffff:192.0.2.1" << true << "192.0.2.1" << -1;
        // The mapped form puts 96 fixed bits before the IPv4 address, so the prefix becomes 120 -
        // 96 = 24.
        QTest::newRow("IPv4-mapped with prefix") << "::ffff:192.0.2.0/120" << true << "192.0.2.0" << 24;
        // Only the ::ffff: form turns into IPv4. Here the dotted part becomes two groups: 192.0 is
        // c0 00, giving c000, and 2.1 is 02 01, giving 201.
        QTest::newRow("embedded IPv4") << "64:ff9b::192.0.2.1" << true << "64:ff9b::c000:201" << -1;
        QTest::newRow("zone index refused") << "fe80::1%eth0" << false << "" << -1;
        QTest::newRow("two double colons") << "2001::db8::1" << false << "" << -1;
        QTest::newRow("host and port") << "whois.example:43" << false << "" << -1;
        QTest::newRow("IPv4") << "192.0.2.1" << false << "" << -1;
        // A, B and C are all valid hex groups, but three groups without a double colon cannot make
        // the eight an address needs.
        QTest::newRow("handle with colons") << "A:B:C" << false << "" << -1;
        QTest::newRow("too many groups") << "1:2:3:4:5:6:7:8:9" << false << "" << -1;
    }
    void classification()
    {
        QFETCH(QString, typed);
        QFETCH(bool, isIpv6);
        QFETCH(QString, address);
        QFETCH(int, prefix);
        const auto parsed = Ipv6Query::parse(typed);
        // Compared first, so a row that should be refused but parses fails here and never reaches
        // the address checks.
        QCOMPARE(parsed.has_value(), isIpv6);
        if (parsed) {
            QCOMPARE(parsed->address, address);
            QCOMPARE(parsed->prefix, prefix);
        }
    }

    // An empty literal means that no address may be found. Finding the literal is separate from
    // parsing it: the text between the brackets comes back as typed, without normalising.
    void literalInTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("literal");
        QTest::newRow("bare") << "2001:db8::1" << "2001:db8::1";
        QTest::newRow("bare with prefix") << "2001:db8::/48" << "2001:db8::/48";
        QTest::newRow("blanks around") << "  2001:db8::1 " << "2001:db8::1";
        QTest::newRow("brackets") << "[2001:db8::1]" << "2001:db8::1";
        QTest::newRow("brackets and port") << "[2001:db8::1]:43" << "2001:db8::1";
        // A prefix written after the closing bracket is joined to the address again, while a port
        // in the same place is dropped.
        QTest::newRow("brackets and prefix") << "[2001:db8::]/32" << "2001:db8::/32";
        QTest::newRow("web address") << "https://[2001:db8::80]:8080/index.html" << "2001:db8::80";
        // The mapped address stays in its IPv6 spelling here, whereas Ipv6Query::parse() would
        // give 192.0.2.1.
        QTest::newRow("mapped in a web address") << "http://[::ffff:192.0.2.1]/" << "::ffff:192.0.2.1";
        // After the closing bracket only certain endings are accepted, and a stray letter makes
        // the whole text no literal.
        QTest::newRow("brackets with rubbish") << "[2001:db8::1]x" << "";
        QTest::newRow("domain") << "www.example.com" << "";
        QTest::newRow("web address of a name") << "http://example.com/" << "";
    }
    void literalInTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, literal);
        const auto found = Ipv6Query::literalIn(typed);
        // A missing result is folded into an empty string, so one column serves found and not
        // found alike.
        QCOMPARE(found.value_or(QString()), literal);
    }

    // Longest prefix among the list's ip6Blocks, exact servers before mask
    // servers; defaults for IPv6 first, then the IP default.
    void longestPrefixMatch_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("server");
        QTest::newRow("in the /12 only") << "2a00:1::1" << "whois.ripe.example";
        // The address lies in both 2a00::/12 and 2a00:1450::/32, and 32 matching bits beat 12.
        QTest::newRow("in the longer /32") << "2a00:1450:4001::1" << "whois.google.example";
        QTest::newRow("compressed zeros") << "2a00:1450::" << "whois.google.example";
        // The address matches an exact server's /48 and a mask server's /64. The exact server wins
        // although its prefix is shorter, so prefix length does not count across the two groups.
        QTest::newRow("the /48 beats the mask server's /64") << "2001:db8:1:0::5" << "whois.doc.example";
        // Only the mask server's 2001:db9::/32 covers this address, and the IPv6 default is still
        // chosen over it.
        QTest::newRow("mask servers are not asked") << "2001:db9::1" << "whois.ipv6default.example";
        QTest::newRow("no block: IPv6 default") << "3fff::1" << "whois.ipv6default.example";
        QTest::newRow("IPv4-mapped uses the IPv4 blocks") << "::ffff:10.1.2.3" << "whois.ten.example";
        // The list holds 2400:: without a length. Such an entry matches nothing, not even its own
        // range, so the default answers.
        QTest::newRow("block without prefix ignored") << "2400::1" << "whois.ipv6default.example";
    }
    void longestPrefixMatch()
    {
        QFETCH(QString, address);
        QFETCH(QString, server);
        // The directory and the list in it are deleted when this object goes out of scope, so it
        // has to live until the list has been read.
        QTemporaryDir dir;
        const QString path = dir.filePath("list.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<orvalisconfig><exactservers>\n"
"            <server exactname=\"whois.ripe.example\" type=\"whois\"><ip6blocks>|2a00::/12|</ip6blocks></server>\n"
"            <server exactname=\"whois.google.example\" type=\"whois\"><ip6blocks>|2a00:1450::/32|</ip6blocks></server>\n"
"            <server exactname=\"whois.doc.example\" type=\"rdap\"><ip6blocks>|2001:db8:1::/48|\n"
"              |2400::|</ip6blocks></server>\n"
"            <server exactname=\"whois.ten.example\" type=\"whois\"><ipblocks>|10.0.0.0/8|</ipblocks></server>\n"
"            <server exactname=\"whois.ipv6default.example\" type=\"whois\"><ip6blocks>|default|</ip6blocks></server>\n"
"            <server exactname=\"whois.ipdefault.example\" type=\"whois\"><ipblocks>|default|</ipblocks></server>\n"
"          </exactservers><templservers>\n"
"            <server regexname=\"mask\\..*\" type=\"whois\"><ip6blocks>|2001:db8:1::/64|\n"
"              |2001:db9::/32|</ip6blocks></server>\n"
"          </templservers></orvalisconfig>");
        // Writes are buffered, so the file must be closed before ServerList::read() opens it by
        // path.
        file.close();
        // The shared pointer is held to the end of the test because config and the record found
        // are used through it.
        const std::shared_ptr<const ServerList> configList = ServerList::read(path);
        QVERIFY(configList);
        const ServerList &config = *configList;
        QVERIFY(config.isLoaded());
        // The second argument allows falling back to a default server, which several rows rely on.
        const ServerRecord *found = config.serverForIP(address, true, false);
        QVERIFY(found);
        QCOMPARE(found->name, server);
        // The rdap type reads with its default port.
        QCOMPARE(config.serverForName("whois.doc.example")->type, int(ServerRecord::Rdap));
        QCOMPARE(config.serverForName("whois.doc.example")->port, 443);
    }

    // These rows depend on the data of the shipped list, so a change to its address blocks or its
    // default may need a change here.
    void shippedListSendsIpv6ToItsRegistry_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("server");
        QTest::newRow("RIPE") << "2a00:1450:4001::1" << "whois.ripe.net";
        QTest::newRow("ARIN") << "2600:1f18::1" << "whois.arin.net";
        // A /19 fixes the first group and the top three bits of the second, so 2001:8000::/19 runs
        // from 2001:8000 to 2001:9fff and holds 2001:8001::1.
        QTest::newRow("APNIC, a /19 inside 2001::/16") << "2001:8001::1" << "whois.apnic.net";
        QTest::newRow("LACNIC") << "2801:80::1" << "whois.lacnic.net";
        QTest::newRow("AFRINIC") << "2c0f:f000::1" << "whois.afrinic.net";
        QTest::newRow("unallocated: the IP default") << "3fff::1" << "whois.iana.org";
        QTest::newRow("IPv4-mapped") << "::ffff:8.8.8.8" << "whois.arin.net";
    }
    void shippedListSendsIpv6ToItsRegistry()
    {
        QFETCH(QString, address);
        QFETCH(QString, server);
        const std::shared_ptr<const ServerList> configList = ServerList::read(QStringLiteral(":/data/serverslist.xml"));
        QVERIFY(configList);
        const ServerList &config = *configList;
        QVERIFY(config.isLoaded());
        const ServerRecord *found = config.serverForIP(address, true, false);
        QVERIFY(found);
        QCOMPARE(found->name, server);
    }

    void ipv6FallsBackToTheIpDefault()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The list has a default under ipblocks and no ip6blocks at all, which leaves the IP
        // default as the last resort for an IPv6 address.
        file.write("<orvalisconfig><exactservers>\n"
"            <server exactname=\"whois.iana.example\" type=\"whois\"><ipblocks>|default|</ipblocks></server>\n"
"          </exactservers></orvalisconfig>");
        file.close();
        const std::shared_ptr<const ServerList> configList = ServerList::read(path);
        QVERIFY(configList);
        const ServerList &config = *configList;
        QCOMPARE(config.serverForIP("2001:db8::1", true, false)->name, QStringLiteral("whois.iana.example"));
        // With the second argument false, a list without a matching block gives a null pointer, so
        // callers that forbid defaults must check for it.
        QCOMPARE(config.serverForIP("2001:db8::1", false, false), nullptr);
    }

    // The shipped bootstrap names the regional registries; a refreshed copy
    // replaces it only when it is a bootstrap file of its registry.
    void shippedBootstrap_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("service");
        QTest::newRow("IPv4 of RIPE") << "193.0.6.139" << "https://rdap.db.ripe.net/";
        QTest::newRow("IPv4 of ARIN") << "8.8.8.8" << "https://rdap.arin.net/registry/";
        QTest::newRow("IPv6 of APNIC") << "2400:cb00::1" << "https://rdap.apnic.net/";
        QTest::newRow("IPv6 of LACNIC") << "2801:10::1" << "https://rdap.lacnic.net/rdap/";
        QTest::newRow("IPv4-mapped") << "::ffff:41.0.0.1" << "https://rdap.afrinic.net/rdap/";
        QTest::newRow("domain") << "www.example.com" << "https://rdap.verisign.com/com/v1/";
        QTest::newRow("AS number") << "AS196700" << "https://rdap.db.ripe.net/";
        // No service is an empty list, and value(0) then gives an empty QUrl whose text is the
        // empty string expected here.
        QTest::newRow("unknown TLD") << "example.zz" << "";
    }
    void shippedBootstrap()
    {
        QFETCH(QString, query);
        QFETCH(QString, service);
        const RdapBootstrap b = RdapBootstrap::load();
        QList<QUrl> urls;
        // The AS form is tested first, and its number starts after two characters: AS196700 is
        // asked as 196700. What QHostAddress can read goes to the address tables, and the rest
        // counts as a domain.
        if (query.startsWith("AS"))
            urls = b.forAsn(query.mid(2).toUInt());
        else if (QHostAddress(query).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
            urls = b.forAddress(QHostAddress(query));
        else
            urls = b.forDomain(query);
        QCOMPARE(urls.value(0).toString(), service);
    }

    void refreshedCopyReplacesOnlyWhenValid()
    {
        const QString folder = RdapBootstrap::userFolder();
        // Leftovers of an earlier run would make the check that no file exists fail, so the folder
        // is emptied first.
        QDir(folder).removeRecursively();
        const QByteArray good = "{\"version\":\"1.0\",\"services\":[[[\"com\"],[\"https://rdap.refreshed.example/\"]]]}";
        // Each entry breaks one rule: empty data, no JSON, no services, a service without URLs, a
        // URL that is neither http nor https, and an IPv4 block offered as the Dns file.
        const QList<QByteArray> bad{"", "not json", "{\"services\":[]}", "{\"services\":[[[\"com\"]]]}",
                                    "{\"services\":[[[\"com\"],[\"ftp://x.example/\"]]]}",
                                    "{\"services\":[[[\"10.0.0.0/8\"],[\"https://x.example/\"]]]}"};
        for (const QByteArray &data : bad)
            QVERIFY2(!RdapBootstrap::store(RdapBootstrap::Dns, data), data.constData());
        // A refused copy must not leave a file behind, since load() would look at it the next
        // time.
        QVERIFY(!QFile::exists(folder + "/dns.json"));
        QVERIFY(RdapBootstrap::store(RdapBootstrap::Dns, good));
        QCOMPARE(RdapBootstrap::load().forDomain("a.com").value(0).toString(),
                 QStringLiteral("https://rdap.refreshed.example/"));
        // The bad copies are offered again now that a good one is stored. A refusal must leave
        // that copy in use, as the lookup below confirms.
        for (const QByteArray &data : bad)
            QVERIFY(!RdapBootstrap::store(RdapBootstrap::Dns, data));
        QCOMPARE(RdapBootstrap::load().forDomain("a.com").value(0).toString(),
                 QStringLiteral("https://rdap.refreshed.example/"));
        // A copy damaged by hand is passed over for the shipped file.
        QFile damaged(folder + "/dns.json");
        // Writing directly to the file goes round the checks in store(), so load() itself has to
        // notice the damage.
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("{");
        damaged.close();
        QCOMPARE(RdapBootstrap::load().forDomain("a.com").value(0).toString(),
                 QStringLiteral("https://rdap.verisign.com/com/v1/"));
        // Without this a stored copy could replace the shipped data in later tests or runs, where
        // shippedBootstrap() expects the shipped services.
        QDir(folder).removeRecursively();
    }
};

KESTOVA_TEST_MAIN(TestIpv6Query)
#include "tst_ipv6query.moc"
