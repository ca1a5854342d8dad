// SPDX-License-Identifier: GPL-3.0-or-later
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "LookupReport.h"
#include "TestMain.h"

// kestova-whois --json: RDAP answers come along as the JSON they are.
class TestRdapJsonReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rdapDocumentsCarried()
    {
        LookupReport report;
        report.addRaw(QStringLiteral("Domain Name: EXAMPLE.COM\r\nRegistrar: X\r\n"));
        // Of the three raw texts only this one is a whole JSON document: the first is plain WHOIS
        // text and the next breaks off after its colon. The array must therefore hold exactly one
        // entry, neither a null nor an empty object standing in for the others.
        report.addRaw(QStringLiteral("{\"objectClassName\":\"domain\",\"ldhName\":\"EXAMPLE.TEST\"}"));
        report.addRaw(QStringLiteral("{\"objectClassName\":"));
        report.addChunk(QStringLiteral("rdap.example"), {QStringLiteral("Domain Name: EXAMPLE.TEST")});
        // The flag governs the raw member alone; the parsed answers come along either way.
        for (bool withRaw : {false, true}) {
            const QJsonObject o = QJsonDocument::fromJson(report.json(QStringLiteral("example.test"), withRaw)).object();
            const QJsonArray rdap = o.value(QStringLiteral("rdap")).toArray();
            QCOMPARE(rdap.size(), 1);
            QCOMPARE(rdap.at(0).toObject().value(QStringLiteral("ldhName")).toString(), QStringLiteral("EXAMPLE.TEST"));
            QCOMPARE(o.contains(QStringLiteral("raw")), withRaw);
        }
    }

    void noRdapNoMember()
    {
        LookupReport report;
        report.addRaw(QStringLiteral("Domain Name: EXAMPLE.COM\n"));
        const QJsonObject o = QJsonDocument::fromJson(report.json(QStringLiteral("example.com"), false)).object();
        // Tested with contains(), since toArray() on a missing member gives an empty array too and
        // could not tell the two apart.
        QVERIFY(!o.contains(QStringLiteral("rdap")));
    }
};

KESTOVA_TEST_MAIN(TestRdapJsonReport)
#include "tst_rdapjsonreport.moc"
