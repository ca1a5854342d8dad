// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>

#include "TestMain.h"
#include "engine/LogEventText.h"
#include "query/LogLineHtml.h"

// Lets a QVariant hold the kind, which the data table needs: addColumn sets up the "kind" column
// with this type and QFETCH reads it back as the same type.
Q_DECLARE_METATYPE(LogEvent::Kind)

// The log's two forms come from one template per kind: the window's HTML
// escapes what servers and users wrote, the plain text keeps it as it was.
class TestLogEventText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first row, so the shared marker is loaded before a line is formatted
    // with it.
    void initTestCase() { marker.reload(); }

    void bothForms_data()
    {
        using K = LogEvent::Kind;
        QTest::addColumn<LogEvent::Kind>("kind");
        QTest::addColumn<QStringList>("args");
        // A count of -1 goes with the lines that show no number.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");
        QTest::newRow("markup in arguments") << K::QueryChanged << QStringList{"a&b", "<x>"} << -1
                                             << "> Query a&amp;b was changed to &lt;x&gt;"
                                             << "> Query a&b was changed to <x>";
        QTest::newRow("bold line") << K::SmartStarted << QStringList{"\"q\""} << -1
                                   << "> <b>Starting smart whois request: query=&quot;q&quot;</b>"
                                   << "> Starting smart whois request: query=\"q\"";
        QTest::newRow("request") << K::RequestStarted << QStringList{"WHOIS", "h", "43", "q&a"} << -1
                                 << "> <i>Starting WHOIS request: host=h, port=43, query=q&amp;a</i>"
                                 << "> Starting WHOIS request: host=h, port=43, query=q&a";
        // The span's style attribute is the line's style text, a space and the colour. The style
        // is empty here, so the attribute opens with the bare space.
        QTest::newRow("marked error") << K::SocketError << QStringList{"x & y"} << -1
                                      << "> <span style=\" color: #ff0000;\">Socket error: x &amp; y</span>"
                                      << "> Socket error: x & y";
        QTest::newRow("marked, no argument") << K::NoRecords << QStringList{} << -1
                                             << "> <span style=\" color: #0000ff;\">No records found.</span>"
                                             << "> No records found.";
        // The 8 comes from the count; the arguments hold just the server.
        QTest::newRow("plural") << K::ReferralLimit << QStringList{"a:43"} << 8
                                << "> <span style=\" color: #0000ff;\">Referral to a:43 not followed: a request "
                                   "follows at most 8 referrals</span>"
                                << "> Referral to a:43 not followed: a request follows at most 8 referrals";
        // The value itself holds text shaped like place markers. A second substitution pass over
        // the filled line would take %1 or %2 for places of its own and change the URL.
        QTest::newRow("place markers in a value stay") << K::RdapRedirect << QStringList{"http://x/%41%1%2"} << -1
                                                       << "> RDAP redirect to http://x/%41%1%2"
                                                       << "> RDAP redirect to http://x/%41%1%2";
    }

    void bothForms()
    {
        QFETCH(LogEvent::Kind, kind);
        QFETCH(QStringList, args);
        QFETCH(int, count);
        const LogEvent event{kind, args, count};
        // QTEST compares with the named column of the current row, which is why html and plain are
        // not fetched above.
        QTEST(LogLineHtml::of(event, marker), "html");
        QTEST(LogEventText::plain(event), "plain");
    }

    // Every kind has words of its own, and its plain form keeps no markup and
    // no unfilled place marker.
    void everyKindHasPlainWords()
    {
        // The arguments A to D hold no percent sign, so a match can only be left over from the
        // template.
        static const QRegularExpression unfilled(QStringLiteral("%[0-9n]"));
        // Walks the kinds by number, from 0 up to RdapPlainHttp. A kind declared after that one is
        // not reached, so the bound has to move with the end of the enum.
        for (int k = 0; k <= int(LogEvent::Kind::RdapPlainHttp); ++k) {
            // Four arguments are as many as RequestStarted is given above; kinds that use fewer
            // must cope with the surplus.
            const LogEvent event{LogEvent::Kind(k), {"A", "B", "C", "D"}, 2};
            const QString plain = LogEventText::plain(event);
            QVERIFY2(plain.startsWith(QLatin1String("> ")) && plain.size() > 2, qPrintable(plain));
            QVERIFY2(!plain.contains(QLatin1Char('<')), qPrintable(plain));
            QVERIFY2(!plain.contains(unfilled), qPrintable(plain));
        }
    }

    // The age of a stored answer: its largest whole unit.
    void ageInWords_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("words");
        QTest::newRow("a clock set back") << qint64(-5) << "0 seconds";
        QTest::newRow("one second") << qint64(1) << "1 second";
        QTest::newRow("under a minute") << qint64(59) << "59 seconds";
        QTest::newRow("one minute") << qint64(119) << "1 minute";
        QTest::newRow("under an hour") << qint64(3599) << "59 minutes";
        QTest::newRow("one hour") << qint64(3600) << "1 hour";
        // 172799 seconds are 47 whole hours. The words stay with hours until two full days have
        // passed, so this is not "1 day".
        QTest::newRow("under two days") << qint64(2 * 86400 - 1) << "47 hours";
        QTest::newRow("days") << qint64(9 * 86400 + 5) << "9 days";
    }

    void ageInWords()
    {
        QFETCH(qint64, seconds);
        QTEST(LogEventText::age(seconds), "words");
    }

private:
    LogLineMarker marker;
};

KESTOVA_TEST_MAIN(TestLogEventText)
#include "tst_logeventtext.moc"
