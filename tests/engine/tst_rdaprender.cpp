// SPDX-License-Identifier: GPL-3.0-or-later
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "TestMain.h"
#include "engine/RdapRenderer.h"

namespace {

// A thin registry's domain answer, shortened from the shape real ones have.
const QByteArray domainAnswer = "{\n"
"  \"objectClassName\": \"domain\", \"handle\": \"2336799_DOMAIN_COM-VRSN\", \"ldhName\": \"EXAMPLE.COM\",\n"
"  \"status\": [\"client delete prohibited\", \"client transfer prohibited\"],\n"
"  \"events\": [{\"eventAction\": \"registration\", \"eventDate\": \"1995-08-14T04:00:00Z\"},\n"
"             {\"eventAction\": \"expiration\", \"eventDate\": \"2027-08-13T04:00:00Z\"},\n"
"             {\"eventAction\": \"last update of RDAP database\", \"eventDate\": \"2026-12-15T10:00:00Z\"}],\n"
"  \"nameservers\": [{\"objectClassName\": \"nameserver\", \"ldhName\": \"A.IANA-SERVERS.NET\"},\n"
"                  {\"objectClassName\": \"nameserver\", \"ldhName\": \"B.IANA-SERVERS.NET\",\n"
"                   \"ipAddresses\": {\"v6\": [\"2001:db8::53\"]}}],\n"
"  \"secureDNS\": {\"delegationSigned\": true},\n"
"  \"links\": [{\"rel\": \"related\", \"href\": \"https://rdap.registrar.test/domain/EXAMPLE.COM\",\n"
"             \"type\": \"application/rdap+json\"}],\n"
"  \"entities\": [{\"objectClassName\": \"entity\", \"handle\": \"376\", \"roles\": [\"registrar\"],\n"
"    \"publicIds\": [{\"type\": \"IANA Registrar ID\", \"identifier\": \"376\"}],\n"
"    \"vcardArray\": [\"vcard\", [[\"version\", {}, \"text\", \"4.0\"], [\"fn\", {}, \"text\", \"Example Registrar, Inc.\"]]],\n"
"    \"entities\": [{\"objectClassName\": \"entity\", \"roles\": [\"abuse\"],\n"
"      \"vcardArray\": [\"vcard\", [[\"fn\", {}, \"text\", \"Abuse Desk\"],\n"
"                               [\"tel\", {\"type\": \"voice\"}, \"uri\", \"tel:+1.5555550100\"],\n"
"                               [\"tel\", {\"type\": [\"fax\"]}, \"uri\", \"tel:+1.5555550199\"],\n"
"                               [\"email\", {}, \"text\", \"abuse@registrar.test\"]]]}]}],\n"
"  \"remarks\": [{\"title\": \"Status codes\", \"description\": [\"See the registry's page.\"]}],\n"
"  \"notices\": [{\"title\": \"Terms of Use\", \"description\": [\"Service subject to terms.\"],\n"
"               \"links\": [{\"href\": \"https://www.registry.test/terms\"}]}]\n"
"}";

} // namespace

class TestRdapRender : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void domainAnswerAsText()
    {
        const RdapRenderer::Result r = RdapRenderer::render(domainAnswer);
        QVERIFY(r.ok);
        QCOMPARE(r.objectClass, QStringLiteral("domain"));
        const QStringList expected{
            "Domain Name: EXAMPLE.COM",
            "Registrar: Example Registrar, Inc. (IANA ID 376)",
            "Status: client delete prohibited",
            "Registered: 1995-08-14T04:00:00Z",
            "Expires: 2027-08-13T04:00:00Z",
            "Name Server: A.IANA-SERVERS.NET",
            "  Address: 2001:db8::53",
            "DNSSEC: signed",
            "Entity (registrar): 376",
            "  Name: Example Registrar, Inc.",
            "  IANA Registrar ID: 376",
            "  Entity (abuse):",
            "    Name: Abuse Desk",
            "    Phone: +1.5555550100",
            "    Fax: +1.5555550199",
            "    E-mail: abuse@registrar.test",
            "Remark: Status codes",
            "  See the registry's page.",
            "Notice: Terms of Use",
            "  Service subject to terms.",
            "  Link: https://www.registry.test/terms",
        };
        // In this order, other lines between them allowed.
        qsizetype at = 0;
        for (const QString &line : expected) {
            const qsizetype found = r.lines.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(line + "\n--- got:\n" + r.lines.join('\n')));
            at = found + 1;
        }
        QCOMPARE(RdapRenderer::relatedLink(r.object),
                 QUrl("https://rdap.registrar.test/domain/EXAMPLE.COM"));
    }

    void otherObjects_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ip network") << QByteArray("{\"objectClassName\":\"ip network\",\"handle\":\"NET-192-0-2-0-1\",\n"
"            \"startAddress\":\"192.0.2.0\",\"endAddress\":\"192.0.2.255\",\"name\":\"TEST-NET-1\",\"type\":\"ASSIGNMENT\",\n"
"            \"country\":\"US\",\"cidr0_cidrs\":[{\"v4prefix\":\"192.0.2.0\",\"length\":24}]}")
            << QStringList{"Network: 192.0.2.0 - 192.0.2.255", "CIDR: 192.0.2.0/24", "Name: TEST-NET-1", "Country: US"};
        QTest::newRow("autnum") << QByteArray("{\"objectClassName\":\"autnum\",\"handle\":\"AS64500\",\"startAutnum\":64500,\n"
"            \"endAutnum\":64500,\"name\":\"DOC-AS\"}") << QStringList{"AS Number: 64500", "Name: DOC-AS"};
        QTest::newRow("entity with address") << QByteArray("{\"objectClassName\":\"entity\",\"handle\":\"XYZ-RIPE\",\n"
"            \"roles\":[\"technical\"],\"vcardArray\":[\"vcard\",[[\"fn\",{},\"text\",\"Net Ops\"],\n"
"            [\"adr\",{\"label\":\"1 Main St\\nTown\"},\"text\",[\"\",\"\",\"\",\"\",\"\",\"\",\"\"]],[\"org\",{},\"text\",\"Example Org\"]]]}")
            << QStringList{"Entity (technical): XYZ-RIPE", "  Name: Net Ops", "  Address: 1 Main St Town",
                           "  Organization: Example Org"};
        QTest::newRow("error response") << QByteArray("{\"errorCode\":400,\"title\":\"Bad request\",\n"
"            \"description\":[\"The query was not understood.\"]}")
            << QStringList{"Error: 400", "Title: Bad request", "  The query was not understood."};
        QTest::newRow("search results") << QByteArray("{\"domainSearchResults\":[\n"
"            {\"objectClassName\":\"domain\",\"ldhName\":\"A.TEST\"},{\"objectClassName\":\"domain\",\"ldhName\":\"B.TEST\"}]}")
            << QStringList{"Domain Name: A.TEST", "", "Domain Name: B.TEST"};
        QTest::newRow("redactions (RFC 9537)") << QByteArray("{\"objectClassName\":\"domain\",\"ldhName\":\"R.TEST\",\n"
"            \"redacted\":[{\"name\":{\"type\":\"Registrant Organization\"},\"reason\":{\"description\":\"Server policy\"},\n"
"            \"prePath\":\"$.entities[?(@.roles[0]=='registrant')]\",\"method\":\"removal\"},\n"
"            {\"name\":{\"description\":\"Tech Email\"},\"method\":\"replacementValue\"},{\"name\":{}}]}")
            << QStringList{"Redacted: Registrant Organization (reason: Server policy) [removal]",
                           "Redacted: Tech Email [replacementValue]"};
    }
    void otherObjects()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        const RdapRenderer::Result r = RdapRenderer::render(json);
        QVERIFY(r.ok);
        for (const QString &line : expected)
            QVERIFY2(r.lines.contains(line), qPrintable(line + "\n--- got:\n" + r.lines.join('\n')));
    }

    // What a hostile or broken server may send gives an error text or bounded
    // text, never a crash.
    void hostileAnswers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("not JSON") << QByteArray("<html>rate limited</html>") << false
                                  << "Malformed RDAP answer";
        QTest::newRow("cut off") << QByteArray(domainAnswer.left(300)) << false << "Malformed RDAP answer";
        QTest::newRow("array") << QByteArray("[1,2,3]") << false << "Malformed RDAP answer: not a JSON object";
        QTest::newRow("empty") << QByteArray() << false << "Malformed RDAP answer";
        QTest::newRow("no class") << QByteArray("{\"foo\":1}") << false << "Malformed RDAP answer";
        QTest::newRow("wrong types") << QByteArray("{\"objectClassName\":\"domain\",\"ldhName\":[\"x\"],\n"
"            \"status\":{\"a\":1},\"events\":\"never\",\"entities\":[1,\"x\",null],\"nameservers\":7,\n"
"            \"vcardArray\":3,\"notices\":[{\"description\":5}]}") << true << QString();
        QTest::newRow("control characters") << QByteArray("{\"objectClassName\":\"domain\",\"ldhName\":"
                                                          "\"EVIL\\r\\nRegistrar: Fake\\u2028X\"}")
                                            << true << "Domain Name: EVIL  Registrar: Fake X";
    }
    void hostileAnswers()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(QString, firstLine);
        const RdapRenderer::Result r = RdapRenderer::render(json);
        QCOMPARE(r.ok, ok);
        QVERIFY(!r.lines.isEmpty() || ok);
        if (!firstLine.isEmpty())
            QVERIFY2(r.lines.value(0).startsWith(firstLine), qPrintable(r.lines.value(0)));
        for (const QString &line : r.lines)
            QVERIFY(!line.contains('\n') && !line.contains('\r'));
    }

    void rdapDocumentsAmongRawAnswers_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("rdap");
        QTest::newRow("domain object") << QString::fromUtf8(domainAnswer) << true;
        QTest::newRow("error object") << "{\"errorCode\":404}" << true;
        QTest::newRow("conformance only") << "  {\"rdapConformance\":[\"rdap_level_0\"]}\n" << true;
        QTest::newRow("other JSON") << "{\"a\":1}" << false;
        QTest::newRow("WHOIS text") << "Domain Name: EXAMPLE.COM\nRegistrar: X" << false;
        QTest::newRow("broken") << "{\"objectClassName\":" << false;
    }
    void rdapDocumentsAmongRawAnswers()
    {
        QFETCH(QString, raw);
        QFETCH(bool, rdap);
        QJsonObject object;
        QCOMPARE(RdapRenderer::isRdapDocument(raw, &object), rdap);
        QCOMPARE(object.isEmpty(), !rdap);
    }

    void boundsHold()
    {
        // Entities nested 50 deep, a 100 000-character name and 10 000 name servers.
        QByteArray nested = "{\"objectClassName\":\"entity\",\"handle\":\"deep\"}";
        for (int i = 0; i < 50; ++i)
            nested = "{\"objectClassName\":\"entity\",\"roles\":[\"r\"],\"entities\":[" + nested + "]}";
        QByteArray servers;
        for (int i = 0; i < 10000; ++i)
            servers += (i ? "," : "") + QByteArray("{\"ldhName\":\"NS.TEST\"}");
        const QByteArray json = "{\"objectClassName\":\"domain\",\"ldhName\":\"" + QByteArray(100000, 'A')
            + "\",\"nameservers\":[" + servers + "],\"entities\":[" + nested + "]}";
        const RdapRenderer::Result r = RdapRenderer::render(json);
        QVERIFY(r.ok);
        QVERIFY(r.lines.size() < 400);
        QCOMPARE(r.lines.count("Name Server: NS.TEST"), RdapRenderer::maxListItems);
        QVERIFY(r.lines.first().size() <= RdapRenderer::maxValueLength + 20);
        QVERIFY(r.lines.filter("further entities not shown").size() == 1);
        QVERIFY(!r.lines.join('\n').contains("deep"));
    }
};

KESTOVA_TEST_MAIN(TestRdapRender)
#include "tst_rdaprender.moc"
