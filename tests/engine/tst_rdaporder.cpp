// SPDX-License-Identifier: GPL-3.0-or-later
// What smart resolution decides before it sends anything in the RDAP era: the
// registered domain of a host name, whether an answer is a refusal rather
// than an answer, and which protocol is asked first.

#include <QDir>
#include <QFile>

#include "TestMain.h"
#include "config/RdapBootstrap.h"
#include "engine/ProtocolOrder.h"
#include "engine/InputClassifier.h"
#include "engine/RefusalAnswer.h"
#include "engine/RegisteredDomain.h"

namespace {

RdapBootstrap bootstrap()
{
    const auto file = [](const QByteArray &entries) {
        return "{\"version\":\"1.0\",\"services\":[[" + entries + ",[\"https://rdap.example.net/\"]]]}";
    };
    RdapBootstrap b;
    b.read(RdapBootstrap::Dns, file("[\"dev\",\"de\",\"xn--p1ai\"]"));
    b.read(RdapBootstrap::Ipv4, file("[\"192.0.2.0/24\"]"));
    b.read(RdapBootstrap::Asn, file("[\"64496-64511\"]"));
    return b;
}

} // namespace

class TestRdapOrder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void registeredDomain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("registered");
        QTest::addColumn<bool>("privateSuffix");
        QTest::newRow("host under a gTLD") << "www.example.dev" << "example.dev" << false;
        QTest::newRow("deep host, upper case") << "A.B.Example.COM" << "example.com" << false;
        QTest::newRow("two-label suffix") << "www.example.co.uk" << "example.co.uk" << false;
        QTest::newRow("already registered") << "example.co.uk" << "example.co.uk" << false;
        QTest::newRow("trailing dot") << "www.example.de." << "example.de" << false;
        QTest::newRow("IDN suffix in ACE") << "www.xn--e1afmkfd.xn--p1ai" << "xn--e1afmkfd.xn--p1ai" << false;
        QTest::newRow("private suffix") << "www.example.uk.com" << "example.uk.com" << true;
        QTest::newRow("public suffix itself") << "co.uk" << "" << false;
        QTest::newRow("top-level domain") << "com" << "" << false;
        QTest::newRow("unknown top-level domain") << "www.example.zz" << "" << false;
        QTest::newRow("empty label") << "www..example.com" << "" << false;
    }
    void registeredDomain()
    {
        QFETCH(QString, name);
        QFETCH(QString, registered);
        QFETCH(bool, privateSuffix);
        const RegisteredDomain::Found found = RegisteredDomain::of(name);
        QCOMPARE(found.domain, registered);
        QCOMPARE(found.privateSuffix, privateSuffix);
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("line");
        QTest::newRow("TLD not supported") << "TLD is not supported.\r\n" << "TLD is not supported.";
        QTest::newRow("discontinued, with comments")
            << "% whois.example\n%\nThis service has been discontinued. Please use RDAP.\n"
            << "This service has been discontinued. Please use RDAP.";
        QTest::newRow("no longer available") << "The WHOIS service is no longer available\n"
                                             << "The WHOIS service is no longer available";
        QTest::newRow("general rule") << "\n  Port 43 whois for .foo has been retired; see rdap.foo  \n"
                                      << "Port 43 whois for .foo has been retired; see rdap.foo";
        QTest::newRow("table line") << "Unsupported TLD\n" << "Unsupported TLD";
        QTest::newRow("no match is no refusal") << "No match for \"X.COM\".\n" << "";
        QTest::newRow("rate limit is no refusal") << "Query rate limit exceeded\n" << "";
        QTest::newRow("a record's notice") << "Domain Name: X.FOO\nRegistrar: R\n"
                                              "NOTICE: the port 43 service is no longer supported\n"
                                           << "";
        QTest::newRow("long answer") << QString(2000, QLatin1Char('x')) + "\nTLD is not supported\n" << "";
    }
    void refusal()
    {
        QFETCH(QString, answer);
        QFETCH(QString, line);
        QCOMPARE(RefusalAnswer::refusingLine(answer), line);
    }

    // A table that cannot be read matches nothing rather than everything.
    void refusalTableDamaged()
    {
        for (const QByteArray &json : {QByteArray("not json"), QByteArray("{\"lines\":[\"(\"]}"), QByteArray("{}")}) {
            const QRegularExpression table = RefusalAnswer::tableLines(json);
            QVERIFY(table.isValid());
            QVERIFY(!table.match(QStringLiteral("TLD is not supported")).hasMatch());
            QVERIFY(!table.match(QString()).hasMatch());
        }
    }

    // The shipped overrides name services for TLDs the DNS registry in use
    // leaves out, and never take the place of one it names.
    void bootstrapOverrides()
    {
        const QString userFile = QDir(RdapBootstrap::userFolder()).filePath(RdapBootstrap::fileName(RdapBootstrap::Dns));
        const auto dnsFile = [](const QByteArray &tld) {
            return "{\"version\":\"1.0\",\"services\":[[[\"" + tld + "\"],[\"https://rdap.refreshed.example/\"]]]}";
        };
        QVERIFY(RdapBootstrap::store(RdapBootstrap::Dns, dnsFile("dev")));
        RdapBootstrap loaded = RdapBootstrap::load();
        QCOMPARE(loaded.forDomain(QStringLiteral("x.dev")).value(0).toString(), QStringLiteral("https://rdap.refreshed.example/"));
        QCOMPARE(loaded.forDomain(QStringLiteral("x.de")).value(0).toString(), QStringLiteral("https://rdap.denic.de/"));
        QVERIFY(RdapBootstrap::store(RdapBootstrap::Dns, dnsFile("de")));
        loaded = RdapBootstrap::load();
        QCOMPARE(loaded.forDomain(QStringLiteral("x.de")).value(0).toString(), QStringLiteral("https://rdap.refreshed.example/"));
        QVERIFY(!loaded.addDomains("{\"services\":7}"));
        QCOMPARE(loaded.forDomain(QStringLiteral("x.de")).value(0).toString(), QStringLiteral("https://rdap.refreshed.example/"));
        QVERIFY(QFile::remove(userFile));
    }

    void order_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("rdapAllowed");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("reason");
        const int whois = int(ProtocolOrder::First::Whois);
        const int rdap = int(ProtocolOrder::First::Rdap);
        QTest::newRow("gTLD with a service") << "auto" << true << "example.dev" << rdap << "generic";
        QTest::newRow("gTLD without one") << "auto" << true << "example.zz0" << whois << "";
        QTest::newRow("ccTLD with a service") << "auto" << true << "example.de" << whois << "country-code";
        QTest::newRow("IDN ccTLD") << "auto" << true << "xn--e1afmkfd.xn--p1ai" << whois << "country-code";
        QTest::newRow("address of a registry") << "auto" << true << "192.0.2.7" << rdap << "regional";
        QTest::newRow("address of none") << "auto" << true << "198.51.100.7" << whois << "";
        QTest::newRow("AS number") << "auto" << true << "AS64500" << rdap << "regional";
        QTest::newRow("handle") << "auto" << true << "ABC-EXAMPLE" << whois << "";
        QTest::newRow("RDAP turned off") << "auto" << false << "example.dev" << whois << "";
        QTest::newRow("whois") << "WHOIS" << true << "example.dev" << whois << "";
        QTest::newRow("rdap") << "rdap" << false << "example.de" << int(ProtocolOrder::First::RdapOnly) << "only";
    }
    void order()
    {
        QFETCH(QString, choice);
        QFETCH(bool, rdapAllowed);
        QFETCH(QString, query);
        QFETCH(int, first);
        QFETCH(QString, reason);
        const std::optional<ProtocolOrder::Choice> chosen = ProtocolOrder::fromName(choice);
        QVERIFY(chosen);
        const ProtocolOrder::Decision decision =
            ProtocolOrder::decide(*chosen, rdapAllowed, InputClassifier::classify(query), bootstrap());
        QCOMPARE(int(decision.first), first);
        QVERIFY2(reason.isEmpty() ? decision.reason.isEmpty() : decision.reason.contains(reason),
                 qPrintable(decision.reason));
        QVERIFY(!ProtocolOrder::fromName(QStringLiteral("gopher")));
    }
};

KESTOVA_TEST_MAIN(TestRdapOrder)
#include "tst_rdaporder.moc"
