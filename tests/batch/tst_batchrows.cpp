// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a batch: CSV quoted where it must be, JSON Lines with the keys
// of the facts, one line per row whatever a server sent, and rows read back.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "TestMain.h"
#include "batch/BatchRowFormat.h"

namespace {

// An answered lookup whose registrar holds quotes, a comma and a line break at once, so that one
// value puts all the CSV quoting to the test. Facts the server did not give are present as null,
// not left out.
BatchItemResult domainRow()
{
    BatchItemResult result;
    result.item = {0, QStringLiteral("example.com"), QString()};
    result.result.status = LookupStatus::Answered;
    result.result.server = QStringLiteral("whois.example.net");
    result.result.facts = QJsonObject{
        {QStringLiteral("domain"), QStringLiteral("example.com")},
        {QStringLiteral("status"), QStringLiteral("registered")},
        {QStringLiteral("registrar"), QStringLiteral("Example \"Names\", Inc.\r\nSecond line")},
        {QStringLiteral("registrar_iana_id"), QStringLiteral("9999")},
        {QStringLiteral("created"), QStringLiteral("2001-02-03")},
        {QStringLiteral("updated"), QJsonValue::Null},
        {QStringLiteral("expires"), QStringLiteral("2030-01-02T03:04:05Z")},
        {QStringLiteral("nameservers"), QJsonArray{QStringLiteral("ns1.example.net"), QStringLiteral("ns2.example.net")}},
        {QStringLiteral("dnssec"), QStringLiteral("unsigned")},
        {QStringLiteral("abuse_email"), QJsonValue::Null},
        {QStringLiteral("registrant_org"), QJsonValue::Null},
        {QStringLiteral("registrant_country"), QJsonValue::Null},
    };
    return result;
}

// The query has a comma and outer spaces, so it must be quoted to survive a round trip through
// CSV. The error stands in both the item and the result, as invalidLinesSendNothing() in the
// runner's tests expects.
BatchItemResult invalidRow()
{
    BatchItemResult result;
    result.item = {1, QStringLiteral(" a,b "), QStringLiteral("the line holds control characters")};
    result.result.status = LookupStatus::Refused;
    result.result.error = result.item.error;
    return result;
}

} // namespace

class TestBatchRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void csv()
    {
        QCOMPARE(BatchRowFormat::header(BatchRowFormat::Kind::Csv),
                 QByteArray("query,status,server,registrar,created,updated,expires,nameservers,error\n"));
        // The line break in the registrar becomes one space, its quotes are doubled and the whole
        // field is quoted. The null "updated" leaves an empty field, the name servers are joined
        // by a space, and the empty error still gets its comma.
        QCOMPARE(BatchRowFormat::row(BatchRowFormat::Kind::Csv, domainRow()),
                 QByteArray("example.com,registered,whois.example.net,\"Example \"\"Names\"\", Inc. Second line\","
                            "2001-02-03,,2030-01-02T03:04:05Z,ns1.example.net ns2.example.net,\n"));
        // Six empty fields stand between the status and the error, so an invalid row has the same
        // nine columns as the header.
        QCOMPARE(BatchRowFormat::row(BatchRowFormat::Kind::Csv, invalidRow()),
                 QByteArray("\" a,b \",invalid,,,,,,,the line holds control characters\n"));
    }

    void jsonLines()
    {
        const QByteArray line = BatchRowFormat::row(BatchRowFormat::Kind::JsonLines, domainRow());
        QVERIFY(line.endsWith('\n'));
        // The registrar holds a line break of its own, which has to be escaped inside the JSON
        // string. A raw one would split the row in two for a reader that goes line by line.
        QCOMPARE(line.count('\n'), 1);
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        QStringList keys = object.keys();
        keys.sort();
        // The twelve facts plus query, server and error make fifteen keys, the null facts among
        // them. The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(keys, (QStringList{"abuse_email", "created", "dnssec", "domain", "error", "expires",
                                    "nameservers", "query", "registrant_country", "registrant_org",
                                    "registrar", "registrar_iana_id", "server", "status", "updated"}));
        QCOMPARE(object.value(QStringLiteral("query")).toString(), QStringLiteral("example.com"));
        // A missing key would give an undefined value, for which isNull() is false, so this also
        // proves that the key is there.
        QVERIFY(object.value(QStringLiteral("error")).isNull());
        // The name servers stay an array here, while CSV joins them into one field.
        QCOMPARE(object.value(QStringLiteral("nameservers")).toArray().size(), 2);
    }

    // A row is read back to its query and status; anything else is no row.
    void readBack_data()
    {
        // The kind travels as an int, and readBack() casts it back to the enum.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("status");
        const int csv = int(BatchRowFormat::Kind::Csv);
        const int json = int(BatchRowFormat::Kind::JsonLines);
        // chopped(1) takes off the newline, so read() is given the bare line.
        QTest::newRow("csv") << csv << BatchRowFormat::row(BatchRowFormat::Kind::Csv, domainRow()).chopped(1)
                             << "example.com" << "registered";
        QTest::newRow("csv quoted query") << csv << BatchRowFormat::row(BatchRowFormat::Kind::Csv, invalidRow()).chopped(1)
                                          << " a,b " << "invalid";
        QTest::newRow("jsonl") << json << BatchRowFormat::row(BatchRowFormat::Kind::JsonLines, domainRow()).chopped(1)
                               << "example.com" << "registered";
        // A null query and status mean that no row is expected. This line ends in its third field
        // of nine.
        QTest::newRow("csv row cut short") << csv << QByteArray("example.com,registered,whois.ex") << QString() << QString();
        // The quote is never closed, so the commas after it belong to the first field and the
        // other columns are missing.
        QTest::newRow("csv quote left open") << csv << QByteArray("\"example.com,registered,,,,,,,") << QString() << QString();
        QTest::newRow("jsonl cut short") << json << QByteArray("{\"query\":\"example.com\",\"sta") << QString() << QString();
        // This is sound JSON, yet without a query the row cannot be matched to an item.
        QTest::newRow("jsonl without query") << json << QByteArray("{\"status\":\"registered\"}") << QString() << QString();
    }

    void readBack()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, line);
        QFETCH(QString, query);
        QFETCH(QString, status);
        const std::optional<BatchRowFormat::Row> row = BatchRowFormat::read(BatchRowFormat::Kind(kind), line);
        // The test is for null, not for empty: a row expected to have an empty query would need ""
        // in the table rather than QString().
        QCOMPARE(row.has_value(), !query.isNull());
        if (row) {
            QCOMPARE(row->query, query);
            QCOMPARE(row->status, status);
        }
    }
};

KESTOVA_TEST_MAIN(TestBatchRows)
#include "tst_batchrows.moc"
