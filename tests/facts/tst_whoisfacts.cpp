// SPDX-License-Identifier: GPL-3.0-or-later
// The WHOIS reader's general rules, each on a small answer written the way a
// kind of registry writes it: label layouts, sections, dates, availability,
// and networks and AS numbers.

#include "AnswerKinds.h"
#include "FactsFixture.h"
#include "TestMain.h"
#include "facts/FactDate.h"

using FactsFixture::verifySubset;
using FactsFixture::whois;

// Feeds short registry answers to the fact reader and compares what comes out, mostly as JSON
// facts or as one status word. The larger checks are data-driven pairs in the Qt Test manner: a
// slot ending in _data fills a table, and the slot of the same name runs once per row, fetching
// cells by column name. Some answers go through the whois helper, some through a FactCollector
// that also knows the name asked for, and some straight to the reader or the date normaliser. Rows
// often come as opposites, so loosening a rule to satisfy one row tends to break its neighbour.
class TestWhoisFacts : public QObject
{
    Q_OBJECT

    // The general rule: a short answer that names the query beside a
    // negative phrase, in forms no table lists, is available; an answer of
    // the same kind that holds a record stays registered whatever its terms
    // say, and a name the registry keeps or prices apart is reserved.
    static void generalRuleRows()
    {
        // This text deliberately holds "not found", "no match" and "available for registration"
        // inside ordinary sentences. Added to a record it must not undo the registration, and the
        // row "terms alone" expects it to say nothing by itself.
        const QString terms = QStringLiteral(
            "% The data is provided for information only. If a name is not found, no match is\n"
            "% returned; a domain that is free is available for registration. All rights reserved.\n");

        // The quotation marks belong to the answer: the name has to be recognised inside them,
        // both here and in the domain line of the registered counterpart below.
        QTest::newRow("quoted name, not found") << "\"example.se\" not found.\n" << "available";
        QTest::newRow("quoted name, registered")
            << "state:   active\ndomain:  \"example.se\"\nholder:  exam1234\ncreated: 2001-02-03\n"
               "expires: 2030-02-03\nnserver: ns1.example.se\nregistrar: Example AB\n" + terms
            << "registered";
        QTest::newRow("name, no match") << "example.pt no match\n" << "available";
        QTest::newRow("name, registered")
            << "Domain: example.pt\nDomain Status: Registered\nCreation Date: 01/02/2001 10:00:00\n"
               "Expiration Date: 01/02/2030 23:59:00\nName Server: ns1.example.pt | IPv4:  | IPv6:\n" + terms
            << "registered";
        // The misspelling is the case being tested. Correcting it would leave the row repeating an
        // ordinary phrase.
        QTest::newRow("misspelt not registered") << "Domain example.ai not registred.\n" << "available";
        QTest::newRow("misspelt, registered")
            << "Domain Name: example.ai\nRegistrar: Example Registrar Ltd\nCreation Date: 2017-12-08T00:00:00Z\n"
               "Registry Expiry Date: 2030-12-08T00:00:00Z\n" + terms
            << "registered";
        QTest::newRow("translation beside English") << QString::fromUtf8("Nincs találat / No match\n") << "available";
        // The negative phrase appears here as the value of a label about contacts, in a record
        // with a domain and a creation date. Matching the phrase wherever it stands would wrongly
        // report the name as free.
        QTest::newRow("translation, registered")
            << QString::fromUtf8("% Whois server 4.0 serving the hu ccTLD\n\ndomain:         example.hu\n"
                                 "record created: 1997-02-11\nTovábbi adatok: Nincs találat a kapcsolatokra\n")
            << "registered";
        // No domain name is written in this answer: "Above domain name" stands in for it, and
        // words follow "not registered" before the sentence ends. The record of the same registry
        // follows as its counterpart.
        QTest::newRow("opening, to a registry") << "Above domain name is not registered to KRNIC.\n" << "available";
        QTest::newRow("opening, registered")
            << "Domain Name                 : example.kr\nRegistrant                  : Example Co.\n"
               "Registered Date             : 2001. 02. 03.\nExpiration Date             : 2030. 02. 03.\n"
               "Primary Name Server\n   Host Name                 : ns1.example.kr\n" + terms
            << "registered";
        QTest::newRow("no entries") << "% whois.example\n\n% ERROR:101: no entries found\n" << "available";
        QTest::newRow("no data found") << "Domain example.test: no data found\n" << "available";
        QTest::newRow("does not exist") << "The domain name example.test does not exist.\n" << "available";
        QTest::newRow("is available") << ">>> example.test is available for registration <<<\n" << "available";
        QTest::newRow("is free") << "Domain example.test is free.\n" << "available";
        QTest::newRow("status available") << "Domain name: example.test\nRegistration status: Available\n"
                                          << "available";
        QTest::newRow("status in Spanish") << "Dominio: example.test\nEstado: disponible\n" << "available";
        QTest::newRow("German") << "Die Domain example.test ist nicht registriert.\n" << "available";
        // Two things precede the phrase, the comment sign and "Error:", and both have to be passed
        // over. The row "a sentence of terms" sets the limit: there the same words run on into a
        // longer sentence and give no verdict.
        QTest::newRow("two openings") << "% Error: Domain not found\n" << "available";
        QTest::newRow("the name you asked for")
            << "The domain name you requested has not yet been registered.\n" << "available";
        // The labels of a record are present but their values are blank, so they count as no
        // record and the status line decides. The next row has the same terms and nearly the same
        // labels, but with values, and is registered.
        QTest::newRow("notice and an empty record")
            << terms + "\nDomain Name: example.test\nRegistrar:\nCreation Date:\nName Server:\n"
                       "Status: not found\n"
            << "available";
        QTest::newRow("the phrases in a record's terms")
            << terms + "\nDomain Name: example.test\nRegistrar: Example Registrar\nName Server: ns1.example.net\n"
                       "Status: active\n"
            << "registered";
        // The word "available" is in the sentence but negated, so it must not give that verdict.
        // With no record in the answer either, the status stays unknown rather than registered.
        QTest::newRow("is not available means taken") << "Domain example.test is not available.\n" << "unknown";
        QTest::newRow("terms alone") << terms << "unknown";
        // The phrase is complete, but its subject is a contact and not the domain, so it says
        // nothing about the name.
        QTest::newRow("a contact not found") << "Registrant contact not found.\n" << "unknown";
        QTest::newRow("a sentence of terms") << "% Domain not found errors may be reported to the registry.\n"
                                             << "unknown";
        // The first sentence settles the matter. The length of what follows on the same line must
        // not turn the answer into terms.
        QTest::newRow("a long second sentence")
            << "Domain example.test is not registered. You may register it through any of the accredited "
               "registrars listed on the registry's web site, at prices they set themselves.\n"
            << "available";
        // "FREE" has no label and no sentence around it; it counts because it fills a line of its
        // own in an answer that names the domain.
        QTest::newRow("a free word alone") << "example.test\n\nFREE\n" << "available";

        QTest::newRow("reserved by the registry") << "The domain example.test is reserved by the registry.\n"
                                                  << "reserved";
        QTest::newRow("blocked") << "example.test: blocked\n" << "reserved";
        QTest::newRow("withheld") << "Domain name example.test is withheld from registration.\n" << "reserved";
        QTest::newRow("premium") << "example.test is a premium domain.\n" << "reserved";
        // Both verdicts can be read from this sentence. The premium wording has to win over
        // "available for registration", or a name priced apart would be shown as an ordinary free
        // one.
        QTest::newRow("available at a premium")
            << "Domain example.test is available for registration as a premium name.\n" << "reserved";
        // A registrar and a creation date make this a record, and a record outweighs the word
        // "reserved" in its status and registrar. The row "reserved" in availability_data has the
        // same status without those facts and stays reserved.
        QTest::newRow("reserved, registered by the registry")
            << "Domain Name: example.test\nRegistrar: Registry Reserved Names\nCreation Date: 2010-01-01\n"
               "Status: reserved\n"
            << "registered";
    }

private Q_SLOTS:
    // The kinds of answer that read wrongly once, each in a short real shape:
    // the verdict and the facts the answer holds.
    void answerKinds_data() { AnswerKinds::addRows(); }

    // IANA's record of a top-level domain gives that domain's facts, its
    // WHOIS host among them, and nothing for a name under it.
    void topLevelDomainRecord()
    {
        // The sample mixes the domain's own lines with those of a contact, and writes the names in
        // capitals with addresses behind the servers. The expected facts are in lower case and
        // without the addresses.
        const QString iana = QStringLiteral(
            "% IANA WHOIS server\n\ndomain:       LIVE\n\norganisation: Example Registry\n"
            "contact:      administrative\nname:         Registry Admin\n\n"
            "nserver:      A.NIC.LIVE 192.0.2.1 2001:db8:0:0:0:0:0:1\nnserver:      B.NIC.LIVE 192.0.2.2\n\n"
            "whois:        whois.nic.live\n\nstatus:       ACTIVE\n\ncreated:      2015-04-23\n"
            "changed:      2024-06-11\nsource:       IANA\n");
        // Both checks read the same text through a fresh collector, so the query is the only thing
        // that differs between them and nothing carries over from the first to the second.
        const auto collect = [&iana](const QString &query) {
            FactCollector collector(FactLabels::shipped());
            collector.setQuery(query);
            collector.addChunk({QStringLiteral("whois.iana.org"), iana, AnswerVerdict::Answer, true});
            return FactsReport::json(collector.facts());
        };
        verifySubset(collect(QStringLiteral("live")),
                     R"({"domain":"live","status":"registered","created":"2015-04-23","updated":"2024-06-11",
                         "nameservers":["a.nic.live","b.nic.live"],"whois_server":"whois.nic.live"})");
        // A default QJsonValue is null, which is not equal to the undefined value that a missing
        // key returns. The key must therefore be present and hold null.
        QCOMPARE(collect(QStringLiteral("nic.live")).value(QLatin1String("domain")), QJsonValue());
    }

    // The columns fetched here are added by AnswerKinds::addRows, so their names and types must
    // match the ones used there. The query goes to the collector because the same answer can mean
    // different things for different names, as the test above shows.
    void answerKinds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, answer);
        QFETCH(QString, status);
        QFETCH(QByteArray, facts);
        FactCollector collector(FactLabels::shipped());
        collector.setQuery(name);
        collector.addChunk({QStringLiteral("whois.example"), QString::fromUtf8(answer), AnswerVerdict::Answer, true});
        const QJsonObject json = FactsReport::json(collector.facts());
        // The status is compared on its own before the rest, so a wrong verdict stops the row here
        // and shows both words.
        QCOMPARE(json.value(QLatin1String("status")).toString(), status);
        verifySubset(json, facts.constData());
    }

    // The expected column is a QByteArray, and the rows wrap their JSON accordingly: Qt Test turns
    // a plain string literal into a QString, which would not match the column type. A null in the
    // JSON states that the answer gives no such fact.
    void domains_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("expected");

        // Several traps sit in one record: CRLF line ends, a final dot on one server, a status
        // followed by its link, and a registrar whose name starts with "RESERVED". The date of the
        // database's last update must not replace the domain's Updated Date, and the notice about
        // expiration dates is cut off in mid-sentence.
        QTest::newRow("RAA 2013 gTLD")
            << "Domain Name: EXAMPLE.COM\r\nRegistry Domain ID: 2336799_DOMAIN_COM-VRSN\r\n"
               "Registrar WHOIS Server: whois.registrar.example\r\n"
               "Updated Date: 2024-08-14T07:01:34Z\r\nCreation Date: 1995-08-14T04:00:00Z\r\n"
               "Registry Expiry Date: 2025-08-13T04:00:00Z\r\nRegistrar: RESERVED-Internet Assigned Numbers Authority\r\n"
               "Registrar IANA ID: 376\r\nRegistrar Abuse Contact Email: abuse@registrar.example\r\n"
               "Registrar Abuse Contact Phone: +1.5555551234\r\n"
               "Domain Status: clientDeleteProhibited https://icann.org/epp#clientDeleteProhibited\r\n"
               "Domain Status: clientTransferProhibited https://icann.org/epp#clientTransferProhibited\r\n"
               "Registrant Organization: Example Org\r\nRegistrant Country: us\r\n"
               "Name Server: A.IANA-SERVERS.NET.\r\nName Server: B.IANA-SERVERS.NET\r\n"
               "DNSSEC: signedDelegation\r\n>>> Last update of whois database: 2024-09-01T10:00:00Z <<<\r\n"
               "NOTICE: The expiration date displayed in this record is the date the registrar's\r\n"
            << QByteArray(R"({"domain":"example.com","status":"registered","registrar":"RESERVED-Internet Assigned Numbers Authority",
                "registrar_iana_id":"376","created":"1995-08-14T04:00:00Z","updated":"2024-08-14T07:01:34Z",
                "expires":"2025-08-13T04:00:00Z","nameservers":["a.iana-servers.net","b.iana-servers.net"],
                "dnssec":"signed","abuse_email":"abuse@registrar.example","registrant_org":"Example Org",
                "registrant_country":"US"})");
        // Two Changed lines compete. The one before the [Tech-C] section is the domain's, and
        // 21:44:25+01:00 becomes 20:44:25Z; the contact's later one is ignored. There is no DNSSEC
        // label, so "signed" has to come from the presence of a Dnskey line.
        QTest::newRow("DENIC, zone in the date")
            << "Domain: beispiel.de\nNserver: ns1.beispiel.de. 192.0.2.1\nNserver: ns2.example.net\n"
               "Dnskey: 257 3 8 AwEAAb...\nStatus: connect\nChanged: 2018-03-12T21:44:25+01:00\n\n"
               "[Tech-C]\nType: PERSON\nName: Hostmaster\nChanged: 2011-08-10T17:09:10+02:00\n"
            << QByteArray(R"({"domain":"beispiel.de","status":"registered","updated":"2018-03-12T20:44:25Z",
                "nameservers":["ns1.beispiel.de","ns2.example.net"],"dnssec":"signed","created":null})");
        // Values stand on the lines below their headings, so the indentation carries the meaning.
        // The tag in brackets is cut from the registrar and the addresses from the server. "before
        // Aug-1996" is a limit and not a date, so created stays null.
        QTest::newRow("Nominet, indented sections and a bound")
            << "\n    Domain name:\n        example.co.uk\n\n    Registrar:\n        Example Registrar Ltd [Tag = EXAMPLE]\n"
               "        URL: https://registrar.example\n\n    Relevant dates:\n        Registered on: before Aug-1996\n"
               "        Expiry date:  05-Dec-2030\n        Last updated:  23-Oct-2013\n\n"
               "    Name servers:\n        ns1.example.net\n        ns2.example.co.uk      192.0.2.1  2001:db8::1\n\n"
               "    WHOIS lookup made at 11:55:41 18-Apr-2019\n"
            << QByteArray(R"({"domain":"example.co.uk","registrar":"Example Registrar Ltd","created":null,
                "expires":"2030-12-05","updated":"2013-10-23","nameservers":["ns1.example.net","ns2.example.co.uk"],
                "status":"registered"})");
        // The objects after the first blank line describe the registrar and a contact. Their
        // country, registered and changed lines must not leak into the domain: created stays at
        // 2000 rather than 1999, and the registrant's country stays null. The fraction of the
        // last-update second is dropped.
        QTest::newRow("AFNIC, RPSL objects")
            << "%%\n%% This is the AFNIC Whois server.\n%%\n\ndomain:      exemple.fr\nstatus:      ACTIVE\n"
               "eppstatus:   serverUpdateProhibited\nholder-c:    ANO00-FRNIC\nregistrar:   EXAMPLE SAS\n"
               "Expiry Date: 2026-12-30T17:16:48Z\ncreated:     2000-07-26T22:00:00Z\n"
               "last-update: 2025-12-03T10:12:00.351952Z\nsource:      FRNIC\n\n"
               "registrar:   EXAMPLE SAS\ncountry:     FR\ne-mail:      contact@example.fr\n"
               "registered:  1999-01-07T00:00:00Z\n\nnic-hdl:     ANO00-FRNIC\ncontact:     Someone\n"
               "changed:     2024-06-11T20:04:33Z\n"
            << QByteArray(R"({"domain":"exemple.fr","registrar":"EXAMPLE SAS","created":"2000-07-26T22:00:00Z",
                "updated":"2025-12-03T10:12:00Z","expires":"2026-12-30T17:16:48Z","registrant_country":null})");
        // The label is what stands in the brackets, with or without a letter such as "a." before
        // it, while the bracketed first line is only a sentence. JST is nine hours ahead of UTC,
        // so 01:05:03 on 1 March becomes 16:05:03 on 28 February.
        QTest::newRow("JPRS, numbered bracket labels in Japanese")
            << QString::fromUtf8("[ JPRS database provides information on network administration. ]\n\n"
               "Domain Information: [ドメイン情報]\na. [ドメイン名]                 EXAMPLE.JP\n"
               "g. [組織名]                     株式会社例\np. [ネームサーバ]               ns1.example.jp\n"
               "p. [ネームサーバ]               ns2.example.jp\n[登録年月日]                   2001/02/03\n"
               "[有効期限]                     2026/02/28\n[状態]                         Active\n"
               "[最終更新]                     2025/03/01 01:05:03 (JST)\n")
            << QByteArray(R"({"domain":"example.jp","created":"2001-02-03","expires":"2026-02-28",
                "updated":"2025-02-28T16:05:03Z","nameservers":["ns1.example.jp","ns2.example.jp"],
                "status":"registered"})");
        // No line is labelled as an expiry here. The date in brackets behind the state supplies
        // it, and the word before the bracket still counts as registered.
        QTest::newRow("JPRS, a second-level name whose state gives its term")
            << "Domain Information:\na. [Domain Name]                EXAMPLE.CO.JP\n"
               "g. [Organization]               Example Corporation\np. [Name Server]                ns1.example.co.jp\n"
               "[State]                         Connected (2025/09/30)\n[Registered Date]               2019/09/27\n"
               "[Last Update]                   2024/10/01 01:00:44 (JST)\n"
            << QByteArray(R"({"domain":"example.co.jp","created":"2019-09-27","expires":"2025-09-30",
                "updated":"2024-09-30T16:00:44Z","status":"registered"})");
        // The full-width brackets are part of the registrar's name and are kept, unlike the ASCII
        // ones that hold a tag or a page in other rows. The times carry no zone and come out
        // unchanged with a Z.
        QTest::newRow("CNNIC")
            << QString::fromUtf8("Domain Name: example.cn\nROID: 20030311s10001s00000000-cn\n"
               "Domain Status: clientDeleteProhibited\nRegistrant: 例子有限公司\n"
               "Registrant Contact Email: someone@example.cn\nSponsoring Registrar: 阿里云计算有限公司（万网）\n"
               "Name Server: ns1.example.cn\nName Server: ns2.example.cn\n"
               "Registration Time: 2003-03-17 12:20:05\nExpiration Time: 2027-03-17 12:48:36\nDNSSEC: unsigned\n")
            << QByteArray(R"({"domain":"example.cn","registrar":"阿里云计算有限公司（万网）","created":"2003-03-17T12:20:05Z",
                "expires":"2027-03-17T12:48:36Z","dnssec":"unsigned","registrant_org":"例子有限公司"})");
        // Three layouts meet in one answer: dots between label and colon, a label in brackets, and
        // a sentence with no colon before its date. "Registar" is spelt this way in the sample and
        // has to be recognised as it stands.
        QTest::newRow("dot padding, bracket labels and a date without colon")
            << "Domain name.........: example.kz\nOrganization Name...: Example LLP\n"
               "[Created on]          2001/02/03\nRecord expires on 2027-11-09 (YYYY-MM-DD)\n"
               "Primary server......: ns1.example.net\nCurrent Registar: REG.KZ\n"
            << QByteArray(R"({"domain":"example.kz","registrant_org":"Example LLP","created":"2001-02-03",
                "expires":"2027-11-09","nameservers":["ns1.example.net"],"registrar":"REG.KZ"})");
        // A blank line directly after a heading does not end its section, so the servers below are
        // still found. The second company and its country belong to the administrative contact and
        // must not replace the registrant's. The country is taken from the code in brackets.
        QTest::newRow("heading, blank line, then servers; contacts stay out")
            << "Domain Name: example.hk\nRegistrant Contact Information:\n\nCompany English Name: Example Ltd\n"
               "Country: Hong Kong (HK)\n\nAdministrative Contact Information:\nCompany name: Other Ltd\n"
               "Country: US\n\nName Servers Information:\n\nNS1.EXAMPLE.NET\nNS2.EXAMPLE.NET\n\n"
               "Domain Name Commencement Date: 14-07-1998\nExpiry Date: 07-03-2030\n"
            << QByteArray(R"({"registrant_org":"Example Ltd","registrant_country":"HK","created":"1998-07-14",
                "expires":"2030-03-07","nameservers":["ns1.example.net","ns2.example.net"]})");
        QTest::newRow("Spanish labels with accents, bulleted servers")
            << QString::fromUtf8("   Nombre de Dominio: example.ve\n\n   Fecha de Vencimiento: 2028-03-06 00:00:00\n"
               "   Ultima Actualización: 2005-11-17 20:35:01\n   Fecha de Creación: 2003-03-06 00:00:00\n\n"
               "   Servidor(es) de Nombres de Dominio:\n\n   - ns1.example.net\n   - ns2.example.net\n")
            << QByteArray(R"({"domain":"example.ve","created":"2003-03-06T00:00:00Z","updated":"2005-11-17T20:35:01Z",
                "expires":"2028-03-06T00:00:00Z","nameservers":["ns1.example.net","ns2.example.net"]})");
        // EXAM-0002 is a handle, and the object that starts with it supplies the registrar's name.
        // The last object also mentions the handle but belongs to a contact, so its "Holder Ltd"
        // must not be taken.
        QTest::newRow("registrar by handle, its object further down")
            << "Domain:       example.sk\nRegistrant:   Example\nRegistrar:    EXAM-0002\nCreated:      2003-07-24\n\n"
               "Registrar:    EXAM-0002\nName:         Example Registrar s. r. o.\n"
               "Organization: Example Registrar s. r. o.\nCountry Code: SK\n\n"
               "Contact:      Example\nOrganization: Holder Ltd\nRegistrar:    EXAM-0002\n"
            << QByteArray(R"({"domain":"example.sk","registrar":"Example Registrar s. r. o.","created":"2003-07-24"})");
        // The domain's own block has no registrar line, only the handle under mnt-by. The offset
        // is given in hours alone: midnight at +02 is 22:00 UTC on the day before.
        QTest::newRow("registrar by handle in an object of its own")
            << "domain:       example.com.ua\nmnt-by:       ua.example\nnserver:      ns1.example.net\n"
               "created:      2002-12-04 00:00:00+02\n\n% Registrar:\n% ==========\nregistrar:    ua.example\n"
               "organization: Example Inc.\nurl:          http://example.com\n"
            << QByteArray(R"({"domain":"example.com.ua","registrar":"Example Inc.","created":"2002-12-03T22:00:00Z"})");
        // This limits the two rows above: a single word looks like a handle, but with no object to
        // resolve it the word itself is the registrar's name.
        QTest::newRow("a one-word registrar without an object stays")
            << "Domain Name: example.org\nRegistrar: Gandi\nCreation Date: 2001-02-03\n\nRegistrant Organization: X\n"
            << QByteArray(R"({"domain":"example.org","registrar":"Gandi"})");
        // The second server has no label and belongs to the list because of its indentation. Under
        // REGISTRAR the first line is the name, and the street after it must not be joined to it.
        QTest::newRow("NASK, servers continued on indented lines")
            << "DOMAIN NAME:           example.pl\nnameservers:           ns1.example.pl.\n"
               "                       ns2.example.pl.\ncreated:               2000.01.01 13:00:00\n"
               "renewal date:          2025.01.01 13:00:00\n\nREGISTRAR:\nExample Sp. z o.o.\nul. Prosta 1\n"
            << QByteArray(R"({"domain":"example.pl","nameservers":["ns1.example.pl","ns2.example.pl"],
                "created":"2000-01-01T13:00:00Z","expires":"2025-01-01T13:00:00Z","registrar":"Example Sp. z o.o."})");
        // Both dates are at midnight in UTC+8, so they move back eight hours to 16:00 on the
        // previous day, and here into the previous year.
        QTest::newRow("TWNIC, dates with a time and no colon after the label")
            << "Domain Name: example.tw\n   Domain Status: clientTransferProhibited\n   Registrant:\n      Example Inc.\n\n"
               "   Record expires on 2025-01-01 00:00:00 (UTC+8)\n   Record created on 2000-01-01 00:00:00 (UTC+8)\n\n"
               "   Domain servers in listed order:\n      ns1.example.tw\n      ns2.example.tw\n\n"
               "Registration Service Provider: Example Registrar\n"
            << QByteArray(R"({"domain":"example.tw","created":"1999-12-31T16:00:00Z","expires":"2024-12-31T16:00:00Z",
                "nameservers":["ns1.example.tw","ns2.example.tw"],"registrar":"Example Registrar"})");
        QTest::newRow("registrar with its page in brackets")
            << "domain:         example.at\nregistrar:      Example GmbH ( https://nic.at/registrar/123 )\n"
               "nserver:        ns1.example.at\nchanged:        20230101 10:00:00\n"
            << QByteArray(R"({"domain":"example.at","registrar":"Example GmbH","updated":"2023-01-01T10:00:00Z"})");
        // The stars before a heading are not part of its label. Within the registrar section the
        // organisation name is wanted and not the handle above it. The final dot after each date
        // has to be ignored.
        QTest::newRow("starred headings, registrar's organisation name")
            << "** Domain Name: example.com.tr\nDomain Status: Active\n\n** Registrar:\nNIC Handle\t\t: abc123\n"
               "Organization Name\t: Example Registrar A.S.\n\n** Domain Servers:\nns1.example.com.tr\n\n"
               "** Additional Info:\nCreated on..............: 2000-Jan-01.\nExpires on..............: 2025-Jan-01.\n"
            << QByteArray(R"({"domain":"example.com.tr","registrar":"Example Registrar A.S.","created":"2000-01-01",
                "expires":"2025-01-01","nameservers":["ns1.example.com.tr"]})");
        // The name stays in its ASCII form, in lower case. The sample has no status line, so
        // "registered" follows from the record itself.
        QTest::newRow("international name")
            << QString::fromUtf8("Domain Name: XN--BCHER-KVA.EXAMPLE\nCreation Date: 2020-01-02\n")
            << QByteArray(R"({"domain":"xn--bcher-kva.example","created":"2020-01-02","status":"registered"})");
    }

    void domains()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, expected);
        verifySubset(whois(answer), expected.constData());
    }

    // A pattern of the table that does not compile is left out; the others
    // still recognise their lines.
    void brokenTableEntryIsSkipped()
    {
        // The expected warning must be announced before the table is loaded, since loading is what
        // reports the broken pattern. Qt Test also fails the test if the announced message never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not compile.*\\[broken")));
        // Two layers of escaping apply: four backslashes here are two in the JSON and one in the
        // pattern, which gives \S+ and lets the rest of the line be one word.
        const FactLabels labels = FactLabels::fromJson(
            "{\"availability\": {\"available\": [\"No match\", \"[broken\", \"Not found: \\\\S+\"]}}");
        QVERIFY(labels.availableLine().isValid());
        // Neither the letter case nor the blanks around the phrase matter, although the table
        // entry has capitals and no blanks.
        QVERIFY(labels.availableLine().match(QStringLiteral("  no match  ")).hasMatch());
        QVERIFY(labels.availableLine().match(QStringLiteral("Not found: x.example")).hasMatch());
        // The broken entry is dropped altogether and not matched as literal text instead.
        QVERIFY(!labels.availableLine().match(QStringLiteral("[broken")).hasMatch());
    }

    // A date format is compiled when a value is first read with it: one
    // that does not compile is reported then, once, and the others still
    // read their dates.
    void brokenDateFormatIsReportedOnceAndSkipped()
    {
        // The first format lacks its closing bracket; the second is sound and stands after it, so
        // the date is read only if the reader carries on past the failure. The groups y, m and d
        // name the parts of the date.
        const FactLabels labels = FactLabels::fromJson(
            "{\"dates\": {\"formats\": [\"^(?<y>\\\\d{4}\","
            " \"^(?<y>\\\\d{4})-(?<m>\\\\d{2})-(?<d>\\\\d{2})$\"]}}");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("date format does not compile")));
        QCOMPARE(FactDate::normalise(QStringLiteral("2024-06-30"), labels), QStringLiteral("2024-06-30"));
        // The order matters: the first call must use up the announced warning before this line
        // makes a further one a failure. Moving it up, or announcing a second message, would lose
        // the check that the report comes once.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("date format")));
        QCOMPARE(FactDate::normalise(QStringLiteral("2024-07-01"), labels), QStringLiteral("2024-07-01"));
    }

    // The shipped formats are only compiled when used: each must compile.
    void shippedDateFormatsCompile()
    {
        const std::vector<FactLabels::DateFormat> &formats = FactLabels::shipped().dateFormats();
        // Without this check an empty list would pass, because the loop below would have nothing
        // to test.
        QVERIFY(!formats.empty());
        for (const FactLabels::DateFormat &format : formats)
            QVERIFY(format.compiled());
    }

    // The domains table checks the ASCII form through the JSON; this reads the fact structure
    // directly to see the decoded name beside it.
    void unicodeForm()
    {
        const AnswerFacts facts = WhoisFactReader::read(QStringLiteral("Domain Name: xn--bcher-kva.example\n"),
                                                        QString(), FactLabels::shipped());
        QCOMPARE(facts.domain.unicodeName, QString::fromUtf8("bücher.example"));
    }

    // An empty expected value means the text is refused as a date. A value with a time comes out
    // in UTC with a Z, and one without a time stays a plain day.
    void dates_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ISO with zone Z") << "2024-06-30T12:00:00Z" << "2024-06-30T12:00:00Z";
        // The offset is taken off, 14:00 at +02:00 being 12:00 UTC, and the fraction of the second
        // is dropped.
        QTest::newRow("ISO with fraction and offset") << "2024-06-30T14:00:00.123+02:00" << "2024-06-30T12:00:00Z";
        QTest::newRow("ISO day") << "2024-06-30" << "2024-06-30";
        QTest::newRow("no zone is taken as given") << "2024-06-30 12:00:00" << "2024-06-30T12:00:00Z";
        QTest::newRow("GMT offset in brackets") << "2001-02-03 04:05:06 (GMT+1:00)" << "2001-02-03T03:05:06Z";
        QTest::newRow("zone name") << "2025/03/01 01:05:03 (JST)" << "2025-02-28T16:05:03Z";
        // One o'clock at +0300 is 22:00 UTC on the day before, so the day, month and year must all
        // change with the hour.
        QTest::newRow("compact offset across midnight") << "2001-01-01T01:00:00+0300" << "2000-12-31T22:00:00Z";
        QTest::newRow("dd-Mon-yyyy") << "05-Dec-2030" << "2030-12-05";
        QTest::newRow("dd Month yyyy") << "5 December 2030" << "2030-12-05";
        QTest::newRow("dd.mm.yyyy with time") << "18.04.2002 18:00:00" << "2002-04-18T18:00:00Z";
        // The value could be read either way round, and the rule is day first: 3 February, not 2
        // March.
        QTest::newRow("dd/mm/yyyy is day first") << "03/02/2001" << "2001-02-03";
        QTest::newRow("yyyy/mm/dd") << "2001/02/03" << "2001-02-03";
        QTest::newRow("yyyy. mm. dd.") << "2001. 02. 03." << "2001-02-03";
        QTest::newRow("yyyy-Mon-dd.") << "2001-Aug-23." << "2001-08-23";
        QTest::newRow("yyyy Month dd with time") << "2001 August 23 10:00:00" << "2001-08-23T10:00:00Z";
        // Eight digits make a date even with a note behind them. The last row limits this: ten
        // digits in a run are refused, not cut down to the first eight.
        QTest::newRow("yyyymmdd with a note") << "19990518 #162310" << "1999-05-18";
        QTest::newRow("Feb 3 2001") << "Feb 3 2001" << "2001-02-03";
        QTest::newRow("Month d, yyyy") << "February 3, 2001" << "2001-02-03";
        QTest::newRow("ctime") << "Tue Feb 10 09:42:42 2004" << "2004-02-10T09:42:42Z";
        QTest::newRow("weekday, month name, day, year") << "Mon Jan 1 2000" << "2000-01-01";
        QTest::newRow("with a format note") << "2019-11-09 (YYYY-MM-DD)" << "2019-11-09";
        QTest::newRow("a bound is no date") << "before Aug-1996" << QString();
        // The text fits the form of a date, so only a check against the calendar can refuse it.
        QTest::newRow("impossible day") << "2023-02-30" << QString();
        QTest::newRow("words") << "see at www.register.bg" << QString();
        QTest::newRow("more digits than a date") << "2001020304" << QString();
    }

    void dates()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(FactDate::normalise(value, FactLabels::shipped()), expected);
    }

    void availability_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("status");
        // The answer holds a date and the words "expiration date", yet neither makes it a record.
        // The text also ends without a line break.
        QTest::newRow("Verisign") << "No match for \"NOSUCHNAME.COM\".\n>>> Last update of whois database: "
                                     "2024-06-01T10:00:00Z <<<\n\nNOTICE: The expiration date displayed in this record"
                                  << "available";
        QTest::newRow("ICANN RDDS") << "The queried object does not exist: DOMAIN NOT FOUND\n" << "available";
        // A domain line alone does not prove a registration: here it only repeats the query, and
        // the status beside it decides.
        QTest::newRow("DENIC") << "Domain: nosuchname.de\nStatus: free\n" << "available";
        QTest::newRow("EURid") << "Domain: nosuchname.eu\n\nStatus: AVAILABLE\n" << "available";
        // The verdict itself stands behind comment signs, so such lines cannot simply be skipped.
        // The row "not found inside a sentence" guards the other side, where a comment line merely
        // mentions the phrase.
        QTest::newRow("AFNIC") << "%%\n%% This is the AFNIC Whois server.\n%%\n\n%% NOT FOUND\n" << "available";
        QTest::newRow("TCI") << "% TCI Whois Service.\n\n% No entries found for the selected source(s).\n"
                             << "available";
        QTest::newRow("JPRS") << "[ JPRS database provides information on network administration. ]\n\nNo match!!\n"
                              << "available";
        QTest::newRow("CNNIC") << "No matching record.\n" << "available";
        QTest::newRow("registrar") << "nosuchname.example is available for registration\n" << "available";
        QTest::newRow("Hong Kong") << "The domain has not been registered.\n" << "available";
        QTest::newRow("reserved") << "Domain: nic.example\nStatus: reserved\n" << "reserved";
        // A refusal to answer must be told apart from an answer: "throttled" says nothing about
        // whether the name is taken.
        QTest::newRow("rate limit") << "%% Query rate limit exceeded. Try again later.\n" << "throttled";
        QTest::newRow("maximum allowable number")
            << "WHOIS LIMIT EXCEEDED - You have exceeded the maximum allowable number of WHOIS queries.\n"
            << "throttled";
        QTest::newRow("too many requests") << "Too many requests, please slow down\n" << "throttled";
        // Records that hold the words of the texts above stay registered.
        QTest::newRow("record with free and not found in it")
            << "Domain Name: example.com\nCreation Date: 2001-02-03\nRegistrant Street: 1 Free Street\n"
               "Remarks: not found\nStatus: free\nName Server: ns1.example.net\n"
            << "registered";
        // The terms use the wording of a refusal, but the answer names a domain with an expiry
        // date, so the record decides.
        QTest::newRow("record whose terms speak of query limits")
            << "Domain Name: example.org\nRegistry Expiry Date: 2030-01-01T00:00:00Z\n"
               "Terms: exceeding query rate or volume limits, or too many requests, may get you blocked.\n"
            << "registered";
        QTest::newRow("not found inside a sentence")
            << "% If the domain is not found, please check the spelling.\n" << "unknown";
        // These rows use the answer and status columns added above, so the call has to come after
        // them. The function is declared outside the private slots, which keeps Qt Test from
        // running it as a test.
        generalRuleRows();
    }

    void availability()
    {
        QFETCH(QString, answer);
        QFETCH(QString, status);
        QCOMPARE(whois(answer).value(QLatin1String("status")).toString(), status);
    }

    // The server is a column of its own because the facts can depend on it: the ARIN network row
    // expects a registry that its answer text does not name.
    void networksAndAs_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QByteArray>("expected");
        // The abuse address is found only in a comment line, so comments have to be read too. The
        // org line gives a handle, which the organisation object further down turns into "Example
        // NCC".
        QTest::newRow("RIPE inetnum")
            << "% Abuse contact for '193.0.0.0 - 193.0.7.255' is 'abuse@ripe.example'\n\n"
               "inetnum:        193.0.0.0 - 193.0.7.255\nnetname:        RIPE-NCC\ncountry:        NL\n"
               "org:            ORG-RIEN1-RIPE\nstatus:         ASSIGNED PA\ncreated:        2003-03-17T12:15:57Z\n"
               "source:         RIPE\n\norganisation:   ORG-RIEN1-RIPE\norg-name:       Example NCC\n"
            << "whois.ripe.net"
            << QByteArray(R"({"range":"193.0.0.0 - 193.0.7.255","name":"RIPE-NCC","country":"NL","organisation":"Example NCC",
                "abuse_email":"abuse@ripe.example","registry":"RIPE","allocated":"2003-03-17T12:15:57Z"})");
        QTest::newRow("ARIN, the most specific network last")
            << "NetRange:       8.0.0.0 - 8.127.255.255\nCIDR:           8.0.0.0/9\nNetName:        PARENT-8\n"
               "NetHandle:      NET-8-0-0-0-1\nOrganization:   Parent Networks (PN-1)\nRegDate:        1992-12-01\n\n"
               "NetRange:       8.8.8.0 - 8.8.8.255\nCIDR:           8.8.8.0/24\nNetName:        EXAMPLE\n"
               "NetHandle:      NET-8-8-8-0-2\nOrganization:   Example LLC (EX-1)\nRegDate:        2014-03-14\n\n"
               "OrgName:        Example LLC\nCountry:        US\nOrgAbuseEmail:  network-abuse@example.com\n"
            << "whois.arin.net"
            << QByteArray(R"({"range":"8.8.8.0 - 8.8.8.255","cidr":"8.8.8.0/24","name":"EXAMPLE","handle":"NET-8-8-8-0-2",
                "organisation":"Example LLC","country":"US","abuse_email":"network-abuse@example.com",
                "registry":"ARIN","allocated":"2014-03-14"})");
        // The inetnum is written as a prefix here, so it fills cidr, where the RIPE row's pair of
        // addresses fills range.
        QTest::newRow("LACNIC")
            << "inetnum:     200.7.84.0/24\nowner:       Example S.A.\nownerid:     BR-EXAM-LACNIC\n"
               "country:     BR\ncreated:     20000101\nsource:      LACNIC\n"
            << "whois.lacnic.net"
            << QByteArray(R"({"cidr":"200.7.84.0/24","organisation":"Example S.A.","country":"BR",
                "allocated":"2000-01-01","registry":"LACNIC"})");
        // An aut-num line inside a network's object does not turn the answer into one about an AS.
        // The answer names no registry and the server is a bare address, so the registry stays
        // null.
        QTest::newRow("NIC.br inetnum naming its AS, asked by address")
            << "inetnum:     200.160.0.0/20\naut-num:     AS22548\nowner:       Example BR\ncountry:     BR\n"
               "created:     19981104\n"
            << "127.0.0.1"
            << QByteArray(R"({"cidr":"200.160.0.0/20","organisation":"Example BR","country":"BR",
                "allocated":"1998-11-04","registry":null})");
        // The reverse of the row above: the object begins with the AS number, and the network
        // listed after it must not take over the answer.
        QTest::newRow("aut-num listing its owner's inetnums")
            << "aut-num:     AS22548\nowner:       Example BR\ncountry:     BR\n\ninetnum:     200.160.0.0/20\n"
            << "whois.registro.br"
            << QByteArray(R"({"asn":"AS22548","organisation":"Example BR","country":"BR"})");
        QTest::newRow("RIPE aut-num")
            << "% Abuse contact for 'AS3333' is 'abuse@ripe.example'\n\naut-num:        AS3333\n"
               "as-name:        RIPE-NCC-AS\norg:            ORG-RIEN1-RIPE\n\norganisation:   ORG-RIEN1-RIPE\n"
               "org-name:       Example NCC\ncountry:        NL\n"
            << "whois.ripe.net"
            << QByteArray(R"({"asn":"AS3333","as_name":"RIPE-NCC-AS","organisation":"Example NCC","country":"NL",
                "abuse_email":"abuse@ripe.example"})");
        // The number is given without a prefix and comes out as AS15169, in the same form as the
        // numbers from the other registries.
        QTest::newRow("ARIN ASNumber")
            << "ASNumber:       15169\nASName:         EXAMPLE\nASHandle:       AS15169\n\n"
               "OrgName:        Example LLC\nCountry:        US\nOrgAbuseEmail:  abuse@example.com\n"
            << "whois.arin.net"
            << QByteArray(R"({"asn":"AS15169","as_name":"EXAMPLE","organisation":"Example LLC","country":"US",
                "abuse_email":"abuse@example.com"})");
    }

    void networksAndAs()
    {
        QFETCH(QString, answer);
        QFETCH(QString, server);
        QFETCH(QByteArray, expected);
        verifySubset(whois(answer, server), expected.constData());
    }

    // What a server sends is hostile: a long answer of label lines, lines
    // without end and one enormous line are read in bounded time and lists.
    void hostileAnswersStayBounded()
    {
        // The number makes each server and each status distinct, so dropping duplicates could not
        // shorten the lists: 20000 of each have to be held to 32 by a limit. The single arg call
        // fills both places marked %1.
        QString many;
        for (int i = 0; i < 20000; ++i)
            many += QStringLiteral("Name Server: ns%1.example.net\nStatus: ok%1\n").arg(i);
        const AnswerFacts facts = WhoisFactReader::read(many, QString(), FactLabels::shipped());
        QVERIFY(facts.domain.nameServers.size() <= 32);
        QVERIFY(facts.domain.statuses.size() <= 32);

        // An oversized name has to be refused and not cut to fit, since a shortened name would be
        // a different domain. Hence the empty result.
        const QString longLine = QStringLiteral("Domain Name: ") + QString(1000000, QLatin1Char('a'));
        QCOMPARE(WhoisFactReader::read(longLine, QString(), FactLabels::shipped()).domain.name, QString());
        // Each colon could be taken for the end of a label, which makes this line costly for a
        // reader that tries them all. There is neither a label nor a value in it, so no kind of
        // answer is found.
        const QString colons(200000, QLatin1Char(':'));
        QCOMPARE(WhoisFactReader::read(colons, QString(), FactLabels::shipped()).kind, AnswerFacts::Kind::None);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it is included below, where the full class is already known.
KESTOVA_TEST_MAIN(TestWhoisFacts)
#include "tst_whoisfacts.moc"
