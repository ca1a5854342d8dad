// SPDX-License-Identifier: GPL-3.0-or-later
// What counts as a change between two snapshots of a watched name.

#include <QJsonArray>
#include <QJsonDocument>

#include "TestMain.h"
#include "watch/SnapshotDiff.h"

namespace {

// JSON written with single quotes, so the tables stay readable.
QByteArray q(const char *text)
{
    // Replaces every single quote, so a value in the tables cannot contain an apostrophe.
    return QByteArray(text).replace('\'', '"');
}

WatchSnapshot snapshot(const QString &status, const QByteArray &facts)
{
    // Name and time are the same in all snapshots made here, so two of them differ only in status
    // and facts.
    WatchSnapshot s;
    s.name = QStringLiteral("example.com");
    s.takenMs = 1000;
    s.status = status;
    // Text that is not valid JSON gives an empty object rather than an error, so a typing mistake
    // in a table shows up only as missing facts.
    s.facts = QJsonDocument::fromJson(facts).object();
    return s;
}

// The registered state that each row starts from. Rows edit a copy with replace(), which changes
// nothing when its search text is not found, so a new value here must be carried over to the rows
// that search for the old one.
const QByteArray base = q("{'registrar':'Alpha','expires':'2030-01-02T03:04:05Z','updated':'2024-01-01',"
                          "'nameservers':['ns1.example.net','ns2.example.net'],'dnssec':'unsigned',"
                          "'registrant_org':'Holder Ltd','redacted':[]}");

} // namespace

class TestSnapshotDiff : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changes_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("facts");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("same") << "registered" << base << QStringList();
        // The "updated" field is not compared: a new date there alone is no change.
        QTest::newRow("updated date alone") << "registered" << QByteArray(base).replace("2024-01-01", "2025-05-05")
                                            << QStringList();
        QTest::newRow("registrar") << "registered" << QByteArray(base).replace("Alpha", "Beta")
                                   << QStringList{QStringLiteral("registrar: Alpha -> Beta")};
        // Registrar names are compared without regard to case.
        QTest::newRow("registrar case only") << "registered" << QByteArray(base).replace("Alpha", "ALPHA")
                                             << QStringList();
        // The day moved by a year, so this is a change. The report shows both values as they were
        // given, one with its time and one without.
        QTest::newRow("renewal") << "registered" << QByteArray(base).replace("2030-01-02T03:04:05Z", "2031-01-02")
                                 << QStringList{QStringLiteral("expires: 2030-01-02T03:04:05Z -> 2031-01-02")};
        // Expiry is compared by day: both values mean 2 January 2030, so a server that leaves out
        // the time causes no report.
        QTest::newRow("expiry without its time") << "registered"
                                                 << QByteArray(base).replace("2030-01-02T03:04:05Z", "2030-01-02")
                                                 << QStringList();
        // Name servers are compared as a set without regard to case, so neither the new order nor
        // "NS2" counts.
        QTest::newRow("name servers reordered")
            << "registered" << QByteArray(base).replace(q("['ns1.example.net','ns2.example.net']"),
                                                        q("['NS2.example.net','ns1.example.net']"))
            << QStringList();
        QTest::newRow("name server replaced")
            << "registered" << QByteArray(base).replace("ns2.example.net", "ns9.evil.example")
            << QStringList{QStringLiteral("nameservers: ns1.example.net, ns2.example.net -> ns1.example.net, ns9.evil.example")};
        QTest::newRow("dnssec") << "registered" << QByteArray(base).replace("unsigned", "signed")
                                << QStringList{QStringLiteral("dnssec: unsigned -> signed")};
        // The quotes belong to the search text, so the string becomes a bare JSON null. A holder
        // that is no longer shown is not reported as a new holder.
        QTest::newRow("registrant no longer shown")
            << "registered" << QByteArray(base).replace(q("'Holder Ltd'"), "null") << QStringList();
        // Here the value is empty and the field is listed under "redacted", which again says
        // nothing about a new holder.
        QTest::newRow("registrant withheld")
            << "registered"
            << QByteArray(base).replace("Holder Ltd", "").replace(q("'redacted':[]"), q("'redacted':['registrant_org']"))
            << QStringList();
        QTest::newRow("registrant") << "registered" << QByteArray(base).replace("Holder Ltd", "Taker Inc")
                                    << QStringList{QStringLiteral("registrant_org: Holder Ltd -> Taker Inc")};
        // A lapse is one change, not one per field that went with it.
        QTest::newRow("deleted") << "available" << QByteArray("{}")
                                 << QStringList{QStringLiteral("status: registered -> available")};
        // The order counts as well: registrar comes before dnssec in the list.
        QTest::newRow("two fields") << "registered"
                                    << QByteArray(base).replace("Alpha", "Beta").replace("unsigned", "signed")
                                    << QStringList{QStringLiteral("registrar: Alpha -> Beta"),
                                                   QStringLiteral("dnssec: unsigned -> signed")};
    }

    void changes()
    {
        QFETCH(QString, status);
        QFETCH(QByteArray, facts);
        QFETCH(QStringList, expected);
        QStringList found;
        // The older snapshot goes first. The three texts are passed to one arg() call, so a "%1"
        // inside a value is not filled in a second time.
        for (const SnapshotDiff::Change &change :
             SnapshotDiff::changes(snapshot(QStringLiteral("registered"), base), snapshot(status, facts)))
            found << QStringLiteral("%1: %2 -> %3").arg(change.field, change.before, change.after);
        QCOMPARE(found, expected);
    }

    void firstSnapshotIsABaseline()
    {
        // A default-made snapshot stands for "not checked yet". Without this rule every fact of a
        // newly watched name would be reported as a change.
        QVERIFY(SnapshotDiff::changes(WatchSnapshot(), snapshot(QStringLiteral("registered"), base)).isEmpty());
    }

    // Values come from servers: a report line stays one line.
    void valuesLoseControlCharacters()
    {
        // The JSON parser turns the escapes into a real line break and a real escape character.
        // Together they leave one space, and the printable "[2J" stays.
        const WatchSnapshot hostile =
            snapshot(QStringLiteral("registered"), q("{'registrar':'Evil\\n\\u001b[2JRegistrar'}"));
        QCOMPARE(SnapshotDiff::value(hostile, QStringLiteral("registrar")), QStringLiteral("Evil [2JRegistrar"));
        // Only the day is kept: "2030-01-02T03:04:05Z" gives 2030-01-02.
        QCOMPARE(SnapshotDiff::expiry(snapshot(QStringLiteral("registered"), base)), QDate(2030, 1, 2));
        // Text that is no date gives an invalid QDate, which callers have to test for.
        QVERIFY(!SnapshotDiff::expiry(snapshot(QStringLiteral("registered"), q("{'expires':'soon'}"))).isValid());
    }
};

KESTOVA_TEST_MAIN(TestSnapshotDiff)
#include "tst_snapshotdiff.moc"
