// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>

#include "ConfigFixture.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "common/SignalHub.h"
#include "config/AddressBlock.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"

// The lookups and the settings-backed choices of the server configuration.
class tst_serverlookup : public QObject
{
    Q_OBJECT

private:
    // Declared before config, so it is destroyed after it: members go in reverse order of
    // declaration.
    ConfigFixture fixture;
    // Read once in initTestCase and shared by the four lookup tests. Tests that need other records
    // load a list of their own into a local variable, so this one is never replaced.
    std::shared_ptr<const ServerList> config;

    // Turns "no record" into a null string. QString compares null and empty as equal, so a row
    // that expects no server can simply write "" in its expected column.
    static QString nameOf(const ServerRecord *r) { return r ? r->name : QString(); }

private Q_SLOTS:
    // Qt Test runs this once before the other slots, and a failed check here keeps them from
    // running. The lookup tests can therefore use config without testing it again.
    void initTestCase()
    {
        // The first argument holds the records with an exactname, the second those with a
        // regexname. Entries stand between bars, one to a line. Many records compete on purpose:
        // tie-b is written before tie-a, so document order and key order give different answers,
        // and the mask record repeats entries of exact ones. Changing one entry can change the
        // meaning of several rows below.
        config = fixture.load(ConfigFixture::list(
            QStringLiteral(
                "<server exactname=\"uk.example\" type=\"whois\"><domains>|\\.uk|</domains></server>"
                "<server exactname=\"couk.example\" type=\"whois\"><domains>|\\.co\\.uk|</domains></server>"
                "<server exactname=\"tie-b.example\" type=\"whois\"><domains>|\\.tie|</domains></server>"
                "<server exactname=\"tie-a.example\" type=\"whois\"><domains>|\\.tie|</domains></server>"
                "<server exactname=\"case.example\" type=\"whois\"><domains>|\\.Case|</domains></server>"
                "<server exactname=\"def.example\" type=\"whois\"><domains>|default|</domains>"
                "<ipblocks>|default|</ipblocks><handles>|default|</handles></server>"
                "<server exactname=\"arin.example\" type=\"whois\"><handles>|.*-ARIN|</handles>"
                "<ipblocks>|10.0.0.0/8|\n|10.2.0.0|\n|10.3.0.0/0|\n|44.0.0.0/33|\n|300.0.0.0/8|</ipblocks></server>"
                "<server exactname=\"arin2.example\" type=\"whois\"><ipblocks>|10.1.0.0/16|</ipblocks></server>"
                "<server exactname=\"asn-a.example\" type=\"whois\"><handles>|AS\\d+|</handles>"
                "<ipblocks>|20.0.0.0/8|</ipblocks></server>"
                "<server exactname=\"asn-b.example\" type=\"whois\"><handles>|AS1.*|</handles>"
                "<ipblocks>|20.0.0.0/8|</ipblocks></server>"),
            QStringLiteral(
                "<server regexname=\"mask\\..*\" type=\"whois\"><domains>|\\.co\\.uk|\n|\\.co\\.uk\\.long|\n"
                "|\\.onlymask|\n|default|</domains><handles>|MASK-.*|</handles>"
                "<ipblocks>|10.1.2.0/24|\n|30.0.0.0/8|\n|default|</ipblocks></server>")));
        QVERIFY(config->isLoaded());
    }

    // Qt Test calls this before serverForDomainName, pairing the two by the _data suffix, and then
    // runs the test once for each row. An empty expected value means that no record may be found.
    void serverForDomainName_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("useDefault");
        QTest::addColumn<bool>("includeMasks");
        QTest::addColumn<QString>("expected");

        // Both \.uk and \.co\.uk fit this name. The longer entry decides, whatever the order of
        // the records.
        QTest::newRow("longest entry wins") << "mail.example.co.uk" << false << false << "couk.example";
        QTest::newRow("shorter entry alone") << "mail.example.uk" << false << false << "uk.example";
        // Two records list the same \.tie, so length cannot decide. The record whose name sorts
        // first is taken, although it comes second in the document.
        QTest::newRow("tie goes to key order") << "x.tie" << false << false << "tie-a.example";
        QTest::newRow("no match without default") << "nothing.zz" << false << false << "";
        QTest::newRow("default with useDefault") << "nothing.zz" << true << false << "def.example";
        // The entry is \.Case, and domain entries are compared with their letter case. Handles,
        // tested further down, are not.
        QTest::newRow("case-sensitive") << "x.case" << false << false << "";
        QTest::newRow("case as listed") << "x.Case" << false << false << "case.example";
        // The text does end in .uk, but what stands before the suffix has to be free of white
        // space, and here it is "a b".
        QTest::newRow("white space before the suffix") << "a b.uk" << false << false << "";
        QTest::newRow("masks left out") << "x.onlymask" << false << false << "";
        // A mask record's name is its pattern, not the host asked for, hence the regular
        // expression in the expected column.
        QTest::newRow("masks included") << "x.onlymask" << false << true << "mask\\..*";
        // The exact record and the mask record both list \.co\.uk. With equal lengths the exact
        // record wins.
        QTest::newRow("exact before mask on a tie") << "x.co.uk" << false << true << "couk.example";
        QTest::newRow("longer mask entry wins") << "a.co.uk.long" << false << true << "mask\\..*";
        // Both def.example and the mask record list "default", and here the mask record wins. This
        // is the reverse of an ordinary tie, so the default case can't be folded into the rule for
        // equal lengths.
        QTest::newRow("mask default comes last") << "nothing.zz" << true << true << "mask\\..*";
    }

    // QTEST compares the result with the named column of the current row. nameOf() lets a null
    // record pass through as an empty name.
    void serverForDomainName()
    {
        QFETCH(QString, domain);
        QFETCH(bool, useDefault);
        QFETCH(bool, includeMasks);
        QTEST(nameOf(config->serverForDomainName(domain, useDefault, includeMasks)), "expected");
    }

    // There is no includeMasks column, because serverForHandle takes no such argument.
    void serverForHandle_data()
    {
        QTest::addColumn<QString>("handle");
        QTest::addColumn<bool>("useDefault");
        QTest::addColumn<QString>("expected");

        // The pattern .*-ARIN is in upper case and the handle in lower case, so this row fails if
        // handles are ever compared with their letter case.
        QTest::newRow("any letter case") << "net-10-arin" << false << "arin.example";
        // AS\d+ and AS1.* both match the handle. The search stops at the first record in key
        // order, which is asn-a, unlike the domain lookup with its longest entry.
        QTest::newRow("first in key order, not longest") << "AS123" << false << "asn-a.example";
        // AS\d+ would have to match the whole of "AS1x" and fails at the x, so the search must go
        // on to asn-b and its AS1.* pattern.
        QTest::newRow("later pattern when the first fails") << "AS1x" << false << "asn-b.example";
        QTest::newRow("mask servers never consulted") << "MASK-1" << false << "";
        QTest::newRow("default") << "MASK-1" << true << "def.example";
        // The text contains "-ARIN", but .*-ARIN leaves the final "-X" uncovered, and a partial
        // match does not count.
        QTest::newRow("whole handle only") << "NET-ARIN-X" << false << "";
    }

    void serverForHandle()
    {
        QFETCH(QString, handle);
        QFETCH(bool, useDefault);
        QTEST(nameOf(config->serverForHandle(handle, useDefault)), "expected");
    }

    void serverForIP_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("useDefault");
        QTest::addColumn<bool>("includeMasks");
        QTest::addColumn<QString>("expected");

        // The /16 of arin2 is preferred to the /8 of arin, although arin comes first in key order.
        QTest::newRow("longest prefix") << "10.1.2.3" << false << false << "arin2.example";
        QTest::newRow("shorter prefix") << "10.200.0.1" << false << false << "arin.example";
        QTest::newRow("exact beats a longer mask block") << "10.1.2.3" << false << true << "arin2.example";
        QTest::newRow("block without slash ignored") << "10.2.0.1" << false << false << "arin.example";
        QTest::newRow("equal prefixes, first found") << "20.1.1.1" << false << false << "asn-a.example";
        QTest::newRow("prefix 0 never matches") << "11.0.0.1" << false << false << "";
        QTest::newRow("prefix above 32 ignored") << "44.0.0.1" << false << false << "";
        QTest::newRow("network above 255 ignored") << "0.0.0.1" << false << false << "";
        QTest::newRow("mask block when asked") << "30.1.1.1" << false << true << "mask\\..*";
        QTest::newRow("mask block left out") << "30.1.1.1" << false << false << "";
        QTest::newRow("exact default") << "30.1.1.1" << true << false << "def.example";
        // As in the domain lookup, the mask record's default is preferred to the exact one once
        // masks are included.
        QTest::newRow("mask default last") << "31.1.1.1" << true << true << "mask\\..*";
        QTest::newRow("not an address") << "example.com" << false << false << "";
    }

    void serverForIP()
    {
        QFETCH(QString, address);
        QFETCH(bool, useDefault);
        QFETCH(bool, includeMasks);
        QTEST(nameOf(config->serverForIP(address, useDefault, includeMasks)), "expected");
    }

    // An exact name is looked up first, then the mask records are tried as patterns over the whole
    // host name.
    void serverForName_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "uk.example" << "uk.example";
        // The exact name differs in letter case, and the one mask in the list, mask\..*, doesn't
        // match this host either, so nothing is left.
        QTest::newRow("exact is case-sensitive, then masks") << "UK.example" << "";
        QTest::newRow("mask matches whole") << "mask.anything" << "mask\\..*";
        // The mask would match from the second character on, but it has to cover the host from its
        // start.
        QTest::newRow("mask not in part") << "xmask.anything" << "";
    }

    void serverForName()
    {
        QFETCH(QString, host);
        QTEST(nameOf(config->serverForName(host)), "expected");
    }

    // Prefixes outside 1 to 32 give 0. The rows for 0 and 32 sit on the edges: building the mask
    // by shifting a 32-bit value by 32 - prefix would shift by 32 for a prefix of 0, which C++
    // leaves undefined.
    void ipv4Mask_data()
    {
        QTest::addColumn<int>("prefix");
        QTest::addColumn<quint32>("mask");
        QTest::newRow("-1") << -1 << 0u;
        QTest::newRow("0") << 0 << 0u;
        QTest::newRow("1") << 1 << 0x80000000u;
        QTest::newRow("8") << 8 << 0xFF000000u;
        // 32 - 20 leaves 12 host bits, which are the three zero hex digits at the end.
        QTest::newRow("20") << 20 << 0xFFFFF000u;
        QTest::newRow("24") << 24 << 0xFFFFFF00u;
        QTest::newRow("32") << 32 << 0xFFFFFFFFu;
        QTest::newRow("33") << 33 << 0u;
    }

    void ipv4Mask()
    {
        QFETCH(int, prefix);
        QTEST(AddressBlock::ipv4Mask(prefix), "mask");
    }

    // The result is host:port, the form in which servers are stored and compared elsewhere in this
    // test. A missing port becomes 43, and a port part that is no number stays untouched.
    void normalizeHostName_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks, no colon") << "  whois.example.com " << "whois.example.com:43";
        QTest::newRow("port not a number, left as it is") << "whois.example.com:abc" << "whois.example.com:abc";
        QTest::newRow("port kept") << "whois.example.com:4321" << "whois.example.com:4321";
        QTest::newRow("host before colon trimmed") << " h :44" << "h:44";
        // The address has colons of its own, so a split at the first colon would tear it apart.
        QTest::newRow("IPv6 in brackets") << "[::1]:4343" << "[::1]:4343";
        // This is the name of a pseudo-server, not a host, so no port may be added to it.
        QTest::newRow("smart") << "Smart (Automatic)" << "Smart (Automatic)";
        // "%2" looks like a QString::arg place marker. Putting the host into a template and then
        // calling arg() again for the port would replace part of the name.
        QTest::newRow("percent in the name") << "a%2b" << "a%2b:43";
    }

    void normalizeHostName()
    {
        QFETCH(QString, host);
        QTEST(ServerSettings::normalizeHostName(host), "expected");
    }

    // An answer counts as "not found" when it is blank or when one of the list's patterns matches
    // it. The first two rows show that blank answers need no pattern at all.
    void isNotFoundAnswer_data()
    {
        QTest::addColumn<QString>("masks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("notFound");
        const QString masks = QStringLiteral("|No match for|\n|^NOT FOUND|");
        QTest::newRow("blank lines, no patterns") << QString() << QStringList{"", "  ", "\t"} << true;
        QTest::newRow("no lines") << QString() << QStringList{} << true;
        QTest::newRow("text, no patterns") << QString() << QStringList{"x"} << false;
        QTest::newRow("any letter case") << masks << QStringList{"header", "no MATCH FOR example.com"} << true;
        QTest::newRow("anchored at the text start") << masks << QStringList{"NOT FOUND"} << true;
        // The patterns run over the whole answer as one text, so ^ stands for the start of the
        // answer and not of each line. Here "NOT FOUND" is on the second line and must be passed
        // over.
        QTest::newRow("anchor not at a later line") << masks << QStringList{"x", "NOT FOUND"} << false;
        QTest::newRow("a record") << masks << QStringList{"Domain Name: EXAMPLE.COM"} << false;
    }

    void isNotFoundAnswer()
    {
        QFETCH(QString, masks);
        QFETCH(QStringList, lines);
        // Each row loads a list without servers whose only content is the row's patterns, so
        // nothing of the shared config can influence the result.
        const auto c = fixture.load(ConfigFixture::list(
            QString(), QString(), QStringLiteral("<notfoundmasks>%1</notfoundmasks>").arg(masks)));
        QTEST(c->isNotFoundAnswer(lines.join(QLatin1Char('\n'))), "notFound");
    }

    // The listRecord column tells whether the result must be the list's own record or one built
    // for the setting. The type column holds enumerator values: the records below show 0 for
    // whois, 1 for rwhois and 2 for httpget.
    void fallbackServer_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("listRecord");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("domQuery");
        QTest::addColumn<QString>("asnPrefix");
        QTest::addColumn<QString>("ipAdjustment");

        QTest::newRow("default is the list's") << "default" << true << "super.example" << 43 << 0 << "s %1" << "" << "";
        // The record gives no port, and 4321 is what an rwhois server gets then. The setting names
        // the same port, so the list's record can be returned as it is.
        QTest::newRow("listed, own port") << "listed.example:4321" << true << "listed.example" << 4321 << 1 << "d %1" << "" << "";
        // Another port than the list's needs a new record, but type and query template still come
        // from the listed server.
        QTest::newRow("listed, other port") << "listed.example:4444" << false << "listed.example" << 4444 << 1 << "d %1" << "" << "";
        // A setting without a port means 43, not the rwhois server's 4321. The ports differ, so a
        // record is built here too.
        QTest::newRow("listed, no port") << "listed.example" << false << "listed.example" << 43 << 1 << "d %1" << "" << "";
        // A record built for the setting keeps everything the list says of the server.
        QTest::newRow("mask") << "gw.mask.example:80" << false << "gw.mask.example" << 80 << 2 << "q=%1" << "AS" << "x";
        // With nothing in the list to copy from, the record is a plain whois server on port 43
        // that is sent the bare query.
        QTest::newRow("unlisted") << "other.example" << false << "other.example" << 43 << 0 << "%1" << "" << "";
    }

    void fallbackServer()
    {
        QFETCH(QString, setting);
        QFETCH(bool, listRecord);
        const auto c = fixture.load(ConfigFixture::list(
            QStringLiteral("<server exactname=\"super.example\" type=\"whois\" superserver=\"true\">"
                           "<domquery>s %1</domquery></server>"
                           "<server exactname=\"listed.example\" type=\"rwhois\" utf8=\"true\">"
                           "<domquery>d %1</domquery><referralmasks>|r (\\S+)|</referralmasks></server>"),
            QStringLiteral("<server regexname=\".*\\.mask\\.example\" type=\"httpget\" asnprefix=\"AS\">"
                           "<domquery>q=%1</domquery><ipadjustment>x</ipadjustment></server>")));
        AppSettings::setValue(AppSettings::FallbackServer, setting);
        const ServerRecord *r = ServerSettings::fallbackServer(*c);
        QVERIFY(r);
        QTEST(r->name, "name");
        QTEST(int(r->port), "port");
        QTEST(int(r->type), "type");
        QTEST(r->domQuery, "domQuery");
        QTEST(r->asnPrefix, "asnPrefix");
        QTEST(r->ipAdjustment, "ipAdjustment");
        // Compares addresses, not contents. For the mask row serverForName returns the mask
        // record, and for the unlisted row null. A built record equals neither.
        QCOMPARE(r == c->serverForName(r->name), listRecord);
        if (!listRecord) {
            // A built record stands for one concrete host, so it is exact even when its data came
            // from a mask record.
            QVERIFY(r->isExact);
            QCOMPARE(r->truncDomain, -1);
        }
        // The setting outlives this test. The next one begins by expecting no fallback server
        // under "default" and would fail on a leftover value.
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("default"));
    }

    // Callers hold plain pointers to built records, so a later change of the setting must neither
    // alter nor free a record handed out earlier.
    void builtFallbackStaysUnchanged()
    {
        const auto c = fixture.load(ConfigFixture::list(QString()));
        // The setting is "default" and this list has no server marked as superserver, so there is
        // nothing to return.
        QVERIFY(!ServerSettings::fallbackServer(*c));
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("one.example:43"));
        const ServerRecord *first = ServerSettings::fallbackServer(*c);
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("two.example:44"));
        const ServerRecord *second = ServerSettings::fallbackServer(*c);
        // Checked after the second record was built. If both shared one storage, the first pointer
        // would now read two.example.
        QCOMPARE(first->name, QStringLiteral("one.example"));
        QCOMPARE(second->name, QStringLiteral("two.example"));
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("one.example:43"));
        // Going back to an earlier setting must give the same object again, not an equal copy.
        QCOMPARE(ServerSettings::fallbackServer(*c), first);
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("default"));
    }

    // Choosing the list's own fallback server stores the word "default" instead of its address,
    // with or without the usual port. On another port it is a different choice and is stored as
    // given.
    void setFallbackServer_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("stored");
        QTest::newRow("the list's fallback server") << "super.example:43" << "default";
        QTest::newRow("the list's fallback server without port") << "super.example" << "default";
        QTest::newRow("the fallback server on another port") << "super.example:4343" << "super.example:4343";
        QTest::newRow("another server") << "other.example:43" << "other.example:43";
        QTest::newRow("default") << "default" << "default";
    }

    void setFallbackServer()
    {
        QFETCH(QString, server);
        const auto c = fixture.load(ConfigFixture::list(
            QStringLiteral("<server exactname=\"super.example\" type=\"whois\" superserver=\"true\"/>")));
        // Starts from a value no row expects, so a stored "default" must come from the call under
        // test.
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("x.example"));
        // The hub isn't passed to setFallbackServer, yet its signal is counted below. It has to
        // exist before the call, and the spy has to be connected by then.
        SignalHub hub;
        QSignalSpy spy(&hub, &SignalHub::fallbackHostChanged);
        ServerSettings::setFallbackServer(server, *c);
        QTEST(AppSettings::stringValue(AppSettings::FallbackServer), "stored");
        QCOMPARE(spy.count(), 1);
        // Emitted even when nothing changed.
        ServerSettings::setFallbackServer(server, *c);
        QCOMPARE(spy.count(), 2);
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("default"));
    }

    // In contrast to setFallbackServer, this setter emits when the value really changes and stays
    // silent otherwise.
    void setFallbackExclusive()
    {
        SignalHub hub;
        QSignalSpy spy(&hub, &SignalHub::fallbackExclusiveChanged);
        QVERIFY(!ServerSettings::isFallbackExclusive());
        ServerSettings::setFallbackExclusive(false);
        QCOMPARE(spy.count(), 0);
        ServerSettings::setFallbackExclusive(true);
        QCOMPARE(spy.count(), 1);
        // The flag is stored as the integer 1 or 0, which readers of the raw setting depend on.
        QCOMPARE(AppSettings::intValue(AppSettings::FallbackExclusive), 1);
        QVERIFY(ServerSettings::isFallbackExclusive());
        ServerSettings::setFallbackExclusive(true);
        QCOMPARE(spy.count(), 1);
        ServerSettings::setFallbackExclusive(false);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(AppSettings::intValue(AppSettings::FallbackExclusive), 0);
    }

    void serverChoices()
    {
        // User servers are kept in the settings. Entries left from an earlier run would show up in
        // the choices and break the exact comparisons below.
        QSettings().remove(AppSettings::keyName(AppSettings::UserServers));
        const auto c = fixture.load(ConfigFixture::list(QStringLiteral(
            "<server exactname=\"zz.example\" type=\"whois\"/>"
            "<server exactname=\"rw.example\" type=\"rwhois\"/>"
            "<server exactname=\"gw.example\" type=\"httpget\"/>"
            "<server exactname=\"post.example\" type=\"httppost\"/>"
            "<server exactname=\"whois.iana.org\" type=\"whois\"/>"
            "<server exactname=\"whois.pwhois.org\" type=\"whois\"/>"
            "<server exactname=\"Aa.example\" type=\"whois\" port=\"4343\"/>")));
        SignalHub hub;
        QSignalSpy spy(&hub, &SignalHub::serversListChanged);

        // Seven records give five choices. The httpget and httppost servers are left out,
        // whois.iana.org and whois.pwhois.org come first in a fixed order, and the rest follow
        // sorted by name, each with its port.
        QCOMPARE(ServerSettings::serverChoices(*c), (QStringList{"whois.iana.org:43", "whois.pwhois.org:43", "Aa.example:4343", "rw.example:4321",
                                    "zz.example:43"}));

        // Already offered, or the pseudo-server: nothing happens.
        QVERIFY(!ServerSettings::addUserServer(QStringLiteral("zz.example"), *c));
        QVERIFY(!ServerSettings::addUserServer(QStringLiteral("Smart (Automatic)"), *c));
        // A port without a host names no server and is refused.
        QVERIFY(!ServerSettings::addUserServer(QStringLiteral(":43"), *c));
        QCOMPARE(spy.count(), 0);

        // The blanks are trimmed and the port is added, so the stored entry is "mine.example:43".
        // That is why the next call, which spells it out, counts as a duplicate.
        QVERIFY(ServerSettings::addUserServer(QStringLiteral(" mine.example "), *c));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!ServerSettings::addUserServer(QStringLiteral("mine.example:43"), *c));
        QCOMPARE(spy.count(), 1);
        QVERIFY(ServerSettings::addUserServer(QStringLiteral("whois.radb.net"), *c));
        QCOMPARE(spy.count(), 2);

        // Stored in the settings; the promoted hosts once each, in order.
        QCOMPARE(ServerSettings::userServers(), (QStringList{"mine.example:43", "whois.radb.net:43"}));
        // whois.radb.net was added by the user, yet it takes its fixed place between the two other
        // promoted hosts and isn't repeated further down. mine.example is sorted in among the
        // listed servers.
        QCOMPARE(ServerSettings::serverChoices(*c), (QStringList{"whois.iana.org:43", "whois.radb.net:43", "whois.pwhois.org:43",
                                    "Aa.example:4343", "mine.example:43", "rw.example:4321", "zz.example:43"}));
    }
};

KESTOVA_TEST_MAIN(tst_serverlookup)
#include "tst_serverlookup.moc"
