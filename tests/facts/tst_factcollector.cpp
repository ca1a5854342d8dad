// SPDX-License-Identifier: GPL-3.0-or-later
// Facts of a whole resolution: RDAP answers read from their JSON, and the
// answers of a referral chain combined, the registry's values first.

#include "FactsFixture.h"
#include "TestMain.h"
#include "facts/RdapFactReader.h"

using FactsFixture::verifySubset;

namespace {

// Two ways to the facts are tested: RdapFactReader::read turns one JSON object into facts, and
// FactCollector combines the answers of a chain in the order they are added. The collector depends
// on that order: setQuery comes before the chunks that need a name, and addExchange before the
// chunk rendered from its JSON. Results are mostly turned into JSON by FactsReport and checked
// with verifySubset, where the expected text names just the members a test is about. The samples
// below serve several tests, so a changed value can break expectations in more than one.
const char rdapDomain[] = R"({
  "objectClassName": "domain", "rdapConformance": ["rdap_level_0"],
  "ldhName": "XN--BCHER-KVA.EXAMPLE", "unicodeName": "bücher.example",
  "status": ["client transfer prohibited", "active"],
  "events": [
    {"eventAction": "registration", "eventDate": "2001-02-03T04:05:06Z"},
    {"eventAction": "expiration", "eventDate": "2030-02-03T06:05:06+02:00"},
    {"eventAction": "last changed", "eventDate": "2024-06-30T12:00:00.000Z"},
    {"eventAction": "last update of RDAP database", "eventDate": "2025-01-01T00:00:00Z"}],
  "nameservers": [{"objectClassName": "nameserver", "ldhName": "NS1.EXAMPLE.NET."},
                  {"objectClassName": "nameserver", "ldhName": "ns2.example.net"}],
  "secureDNS": {"delegationSigned": false},
  "entities": [
    {"objectClassName": "entity", "roles": ["registrar"],
     "publicIds": [{"type": "IANA Registrar ID", "identifier": "292"}],
     "vcardArray": ["vcard", [["version", {}, "text", "4.0"], ["fn", {}, "text", "Example Registrar, Inc."]]],
     "entities": [{"objectClassName": "entity", "roles": ["abuse"],
       "vcardArray": ["vcard", [["version", {}, "text", "4.0"], ["fn", {}, "text", ""],
         ["tel", {"type": "voice"}, "uri", "tel:+1.5555550100"],
         ["email", {}, "text", "abuse@registrar.example"]]]}]},
    {"objectClassName": "entity", "roles": ["registrant"],
     "vcardArray": ["vcard", [["version", {}, "text", "4.0"], ["fn", {}, "text", ""],
       ["org", {}, "text", "Example Holdings"],
       ["adr", {"cc": "de"}, "text", ["", "", "", "", "", "", ""]]]]}]
})";

// The abuse contact sits inside the administrative entity, so it is found only by descending into
// nested entities. The organisation has no "org" entry here and has to come from "fn".
const char rdapNetwork[] = R"({
  "objectClassName": "ip network", "handle": "NET-192-0-2-0-1", "name": "EXAMPLE-NET",
  "startAddress": "192.0.2.0", "endAddress": "192.0.2.255", "country": "us", "port43": "whois.arin.net",
  "cidr0_cidrs": [{"v4prefix": "192.0.2.0", "length": 24}],
  "events": [{"eventAction": "registration", "eventDate": "1994-05-06T00:00:00-04:00"}],
  "entities": [
    {"roles": ["registrant"], "vcardArray": ["vcard", [["fn", {}, "text", "Example Networks"]]]},
    {"roles": ["administrative"], "entities": [
      {"roles": ["abuse"], "vcardArray": ["vcard", [["email", {}, "text", "abuse@net.example"]]]}]}]
})";

// One entity holds both roles and so supplies the organisation and the abuse address. There is no
// country member; the last part of the postal address is the one place that gives it.
const char rdapAutnum[] = R"({
  "objectClassName": "autnum", "startAutnum": 64500, "endAutnum": 64500, "name": "EXAMPLE-AS",
  "entities": [{"roles": ["registrant", "abuse"],
    "vcardArray": ["vcard", [["fn", {}, "text", "Example AS Org"], ["email", {}, "text", "noc@as.example"],
      ["adr", {}, "text", ["", "", "1 Road", "Town", "", "", "NL"]]]]}]
})";

// Text that does not parse gives an empty object and no error, so a typing mistake in a sample
// shows up as missing facts.
QJsonObject document(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// By default an answer that was shown to the user. The tests pass false for one the resolution
// passed over, such as a "not found".
AnswerChunk chunk(const QString &server, const QString &text,
                  AnswerVerdict verdict = AnswerVerdict::Answer, bool shown = true)
{
    return {server, text, verdict, shown};
}

// A thin registry's answer: it has no registrant and no abuse contact, so these can come from the
// registrar alone.
const QString registryAnswer = QStringLiteral(
    "Domain Name: EXAMPLE.COM\nRegistrar WHOIS Server: whois.registrar.example\n"
    "Updated Date: 2024-08-14T07:01:34Z\nCreation Date: 1995-08-14T04:00:00Z\n"
    "Registry Expiry Date: 2025-08-13T04:00:00Z\nRegistrar: Example Registrar, Inc.\nRegistrar IANA ID: 292\n"
    "Name Server: NS1.EXAMPLE.NET\nDNSSEC: unsigned\n");

// All three dates differ from the registry's and there is a second name server, so the combined
// result shows which answer each value was taken from.
const QString registrarAnswer = QStringLiteral(
    "Domain Name: example.com\nUpdated Date: 2024-08-15T00:00:00Z\nCreation Date: 1995-08-13T00:00:00Z\n"
    "Registrar Registration Expiration Date: 2026-08-13T00:00:00Z\nRegistrar: Example Registrar, Inc.\n"
    "Registrar Abuse Contact Email: abuse@registrar.example\nRegistrant Organization: Example Holdings\n"
    "Registrant Country: DE\nName Server: ns1.example.net\nName Server: ns2.example.net\n");

} // namespace

class TestFactCollector : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rdapObjects_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");
        // Times are brought to UTC and fractions dropped: 06:05:06+02:00 becomes 04:05:06Z. The
        // update date is that of "last changed"; the newer date of the RDAP database is not the
        // domain's. Host names lose capitals and the final dot. The abuse address comes from the
        // entity nested in the registrar, whose own "fn" is empty, and the country from the "cc"
        // parameter, because the address parts are all empty.
        QTest::newRow("domain") << QByteArray(rdapDomain)
            << QByteArray(R"({"domain":"xn--bcher-kva.example","status":"registered","registrar":"Example Registrar, Inc.",
                "registrar_iana_id":"292","created":"2001-02-03T04:05:06Z","updated":"2024-06-30T12:00:00Z",
                "expires":"2030-02-03T04:05:06Z","nameservers":["ns1.example.net","ns2.example.net"],
                "dnssec":"unsigned","abuse_email":"abuse@registrar.example","registrant_org":"Example Holdings",
                "registrant_country":"DE"})");
        // Midnight at -04:00 becomes 04:00 UTC, and the CIDR is put together from prefix and
        // length. The reader is given rdap.example as the server, so the registry has to be told
        // from the document, which names whois.arin.net as its port43.
        QTest::newRow("ip network") << QByteArray(rdapNetwork)
            << QByteArray(R"({"range":"192.0.2.0 - 192.0.2.255","cidr":"192.0.2.0/24","name":"EXAMPLE-NET",
                "handle":"NET-192-0-2-0-1","organisation":"Example Networks","country":"US",
                "abuse_email":"abuse@net.example","registry":"ARIN","allocated":"1994-05-06T04:00:00Z"})");
        // The number is written with "AS" in front. Start and end are equal here, so a single
        // number is reported.
        QTest::newRow("autnum") << QByteArray(rdapAutnum)
            << QByteArray(R"({"asn":"AS64500","as_name":"EXAMPLE-AS","organisation":"Example AS Org",
                "country":"NL","abuse_email":"noc@as.example"})");
    }

    void rdapObjects()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        const AnswerFacts facts = RdapFactReader::read(document(json), QStringLiteral("rdap.example"),
                                                       FactLabels::shipped());
        verifySubset(FactsReport::json(facts), expected.constData());
    }

    void rdapDetails()
    {
        const AnswerFacts facts = RdapFactReader::read(document(rdapDomain), QString(), FactLabels::shipped());
        QCOMPARE(facts.domain.unicodeName, QString::fromUtf8("bücher.example"));
        // RDAP spells statuses as words; they are turned into the EPP names a WHOIS answer uses,
        // where "active" is called "ok".
        QCOMPARE(facts.domain.statuses, QStringList({"clientTransferProhibited", "ok"}));
        // The phone number is given as a URI, and its "tel:" prefix is taken off.
        QCOMPARE(facts.domain.abusePhone, QStringLiteral("+1.5555550100"));
    }

    // The registry's dates win over the registrar's; the registrar fills in
    // what the thin registry leaves out, and its name server list is not
    // mixed into the registry's.
    void registryThenRegistrar()
    {
        FactCollector collector(FactLabels::shipped());
        collector.addChunk(chunk(QStringLiteral("whois.registry.example"), registryAnswer));
        collector.addChunk(chunk(QStringLiteral("whois.registrar.example"), registrarAnswer));
        // Expiry stays at 2025 although the registrar says 2026, and ns2.example.net is left out
        // because the registry already gave a list. The abuse address, organisation and country
        // were still empty after the first answer and are filled by the second.
        verifySubset(FactsReport::json(collector.facts()),
                     R"({"domain":"example.com","status":"registered","created":"1995-08-14T04:00:00Z",
                        "updated":"2024-08-14T07:01:34Z","expires":"2025-08-13T04:00:00Z","registrar_iana_id":"292",
                        "nameservers":["ns1.example.net"],"dnssec":"unsigned","abuse_email":"abuse@registrar.example",
                        "registrant_org":"Example Holdings","registrant_country":"DE"})");
    }

    // What a server withheld is named in "redacted" and holds no value:
    // RFC 9537 members of an RDAP answer, and placeholders of a WHOIS answer.
    // A value another answer of the chain gives is not withheld.
    void redactions_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("registrar");
        QTest::addColumn<QString>("expected");
        // The three redacted entries differ in form: the first two name the field by "type", the
        // third by "description", and the second has a replacement value instead of a removal. All
        // three must be listed. The organisation also carries a placeholder as its value, which
        // must not come out as a name.
        const QString rdapRedacted = QString::fromUtf8(R"({"objectClassName":"domain","ldhName":"example.com",
          "rdapConformance":["rdap_level_0","redacted"],
          "entities":[{"roles":["registrant"],"vcardArray":["vcard",[["version",{},"text","4.0"],
            ["org",{},"text","REDACTED FOR PRIVACY"],["adr",{"cc":"NL"},"text",["","","","","","",""]]]]}],
          "redacted":[{"name":{"type":"Registrant Organization"},"reason":{"description":"Server policy"},
                       "method":"removal"},
                      {"name":{"type":"Registrant Email"},"method":"replacementValue"},
                      {"name":{"description":"Tech Phone"},"method":"removal"}]})");
        // The country is not redacted and keeps its value from the "cc" parameter, although it
        // belongs to the same contact as the withheld organisation.
        QTest::newRow("RDAP, RFC 9537") << rdapRedacted << QString()
            << R"({"registrant_org":null,"registrant_country":"NL",
                  "redacted":["registrant_org","registrant_email","tech_phone"]})";
        // Placeholders come in several wordings, from a fixed phrase to a whole sentence that
        // sends the reader elsewhere. Each gives null for its field and an entry in the list.
        QTest::newRow("WHOIS placeholders")
            << "Domain Name: EXAMPLE.COM\nRegistrar: R\nCreation Date: 2001-02-03\n"
               "Registrant Organization: REDACTED FOR PRIVACY\nRegistrant Country: Redacted | EU Data Subject\n"
               "Registrar Abuse Contact Email: Please query the RDDS service of the Registrar of Record "
               "identified in this output for information on how to contact the Registrant\n"
            << QString()
            << R"({"registrant_org":null,"registrant_country":null,"abuse_email":null,
                  "redacted":["registrant_org","registrant_country","abuse_email"]})";
        // The registrar supplies the organisation, which takes it off the list. It says nothing
        // about the country, so that one stays withheld.
        QTest::newRow("registrar gives what the registry withheld")
            << "Domain Name: EXAMPLE.COM\nRegistrar: R\nCreation Date: 2001-02-03\n"
               "Registrant Organization: Data Protected\nRegistrant Country: Not Disclosed\n"
            << "Domain Name: example.com\nRegistrar: R\nCreation Date: 2001-02-03\n"
               "Registrant Organization: Example Holdings\n"
            << R"({"registrant_org":"Example Holdings","registrant_country":null,
                  "redacted":["registrant_country"]})";
        // With nothing withheld the member is still there, as an empty list.
        QTest::newRow("nothing withheld") << registrarAnswer << QString()
            << R"({"registrant_org":"Example Holdings","redacted":[]})";
    }
    void redactions()
    {
        QFETCH(QString, registry);
        QFETCH(QString, registrar);
        QFETCH(QString, expected);
        FactCollector collector(FactLabels::shipped());
        // The RDAP row is recognised by its opening brace and takes the route of a real RDAP
        // answer: first the exchange with the JSON, then the chunk rendered from it. That chunk
        // holds no more than the domain name, so the other facts can come only from the JSON.
        if (registry.startsWith(QLatin1Char('{'))) {
            collector.addExchange({QStringLiteral("rdap.example"), registry.toUtf8(), registry});
            collector.addChunk(chunk(QStringLiteral("rdap.example"), QStringLiteral("Domain Name: example.com")));
        } else {
            collector.addChunk(chunk(QStringLiteral("whois.registry.example"), registry));
        }
        // An empty text means that the chain has one answer. Adding it anyway would hand the
        // collector a second, empty chunk.
        if (!registrar.isEmpty())
            collector.addChunk(chunk(QStringLiteral("whois.registrar.example"), registrar));
        verifySubset(FactsReport::json(collector.facts()), expected.toUtf8().constData());
    }

    // Smart resolution passes over a "not found" for a longer name before the
    // record; an unshown chunk counts like any other.
    void notFoundBeforeTheRecord()
    {
        FactCollector collector(FactLabels::shipped());
        collector.setQuery(QStringLiteral("www.example.com"));
        collector.addChunk(chunk(QStringLiteral("whois.registry.example"),
                                 QStringLiteral("No match for \"WWW.EXAMPLE.COM\".\n"), AnswerVerdict::NoMatch, false));
        collector.addChunk(chunk(QStringLiteral("whois.registry.example"), registryAnswer));
        // The record's own name replaces the longer one that was asked for, and the earlier "not
        // found" does not leave the domain marked as available.
        verifySubset(FactsReport::json(collector.facts()),
                     R"({"domain":"example.com","status":"registered","created":"1995-08-14T04:00:00Z"})");
    }

    void availableNameTakesTheQuery()
    {
        FactCollector collector(FactLabels::shipped());
        collector.setQuery(QStringLiteral("NoSuchName.Example"));
        collector.addChunk(chunk(QStringLiteral("whois.registry.example"),
                                 QStringLiteral("No match for \"NOSUCHNAME.EXAMPLE\".\n"), AnswerVerdict::NoMatch,
                                 false));
        // With no record to read, the name is the query in lower case. A missing single value is
        // reported as null, a missing list as an empty one.
        verifySubset(FactsReport::json(collector.facts()),
                     R"({"domain":"nosuchname.example","status":"available","registrar":null,"nameservers":[]})");
    }

    // A rendered RDAP chunk is read from the JSON that came before it from the
    // same server; RDAP's "not found" has no text at all.
    void rdapChunksReadTheirJson_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("registrar");
        // The text names another registrar than the JSON, so the result shows which of the two was
        // read.
        QTest::newRow("record") << QByteArray(rdapDomain) << int(AnswerVerdict::Answer)
                                << QStringLiteral("Registrar: something else entirely\n") << "registered"
                                << "Example Registrar, Inc.";
        // The verdict makes the name available; there is no text to judge it by. The test passes
        // such a chunk as not shown.
        QTest::newRow("404") << QByteArray(R"({"errorCode": 404, "title": "Not Found"})")
                             << int(AnswerVerdict::NoMatch) << QString() << "available" << QString();
    }

    void rdapChunksReadTheirJson()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, verdict);
        QFETCH(QString, text);
        QFETCH(QString, status);
        QFETCH(QString, registrar);
        FactCollector collector(FactLabels::shipped());
        // Both rows must end with the ASCII form of the name. In the record it comes from
        // "ldhName", but the 404 body has no name, so there the query itself has to be converted.
        collector.setQuery(QStringLiteral("bücher.example"));
        collector.addExchange({QStringLiteral("rdap.example"), body, QString::fromUtf8(body)});
        collector.addChunk(chunk(QStringLiteral("rdap.example"), text, AnswerVerdict(verdict), !text.isEmpty()));
        const AnswerFacts facts = collector.facts();
        QCOMPARE(FactsReport::statusName(facts.domain.availability), status);
        QCOMPARE(facts.domain.registrar, registrar);
        QCOMPARE(facts.domain.name, QStringLiteral("xn--bcher-kva.example"));
    }

    void addressNotFoundIsNoDomain()
    {
        FactCollector collector(FactLabels::shipped());
        collector.setQuery(QStringLiteral("192.0.2.1"));
        collector.addChunk(chunk(QStringLiteral("whois.ripe.net"),
                                 QStringLiteral("%ERROR:101: no entries found\n"), AnswerVerdict::NoMatch, false));
        // "Not found" makes a name available only if the query can be a domain. For an address
        // there is nothing to register, so no kind of facts is reported.
        QCOMPARE(collector.facts().kind, AnswerFacts::Kind::None);
    }

    // A refusal for now is neither a record nor "not found"; a later record
    // from another server still tells.
    void throttled()
    {
        const QString refusal = QStringLiteral("Query rate limit exceeded. Please try again later.\n");
        FactCollector alone(FactLabels::shipped());
        alone.setQuery(QStringLiteral("example.com"));
        alone.addChunk(chunk(QStringLiteral("whois.registry.example"), refusal, AnswerVerdict::Throttled));
        // With nothing but a refusal, the status says so and the name is taken from the query; the
        // domain must not look available.
        QCOMPARE(FactsReport::json(alone.facts()).value("status").toString(), QStringLiteral("throttled"));
        QCOMPARE(FactsReport::json(alone.facts()).value("domain").toString(), QStringLiteral("example.com"));

        FactCollector then(FactLabels::shipped());
        then.addChunk(chunk(QStringLiteral("whois.registry.example"), registryAnswer));
        then.addChunk(chunk(QStringLiteral("whois.registrar.example"), refusal, AnswerVerdict::Throttled));
        // Here the refusal comes after the record. It adds nothing and must not take away the
        // status the registry's answer gave.
        QCOMPARE(FactsReport::json(then.facts()).value("status").toString(), QStringLiteral("registered"));
    }

    void networkReferral()
    {
        FactCollector collector(FactLabels::shipped());
        collector.addChunk(chunk(QStringLiteral("whois.arin.net"),
                                 QStringLiteral("NetRange: 193.0.0.0 - 193.255.255.255\nCIDR: 193.0.0.0/8\n"
                                                "NetName: RIPE-CIDR-BLOCK\nOrganization: RIPE Network Coordination Centre (RIPE)\n"
                                                "RegDate: 1993-05-01\n")));
        collector.addChunk(chunk(QStringLiteral("whois.ripe.net"),
                                 QStringLiteral("inetnum: 193.0.0.0 - 193.0.7.255\nnetname: RIPE-NCC\ncountry: NL\n"
                                                "source: RIPE\n")));
        verifySubset(FactsReport::json(collector.facts()),
                     R"({"range":"193.0.0.0 - 193.0.7.255","name":"RIPE-NCC","registry":"RIPE","country":"NL",
                        "cidr":"193.0.0.0/8","allocated":"1993-05-01"})");
    }
};

KESTOVA_TEST_MAIN(TestFactCollector)
#include "tst_factcollector.moc"
