// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar file of renewals: line ends, folding, escaping, the events.

#include "TestMain.h"
#include "watch/CalendarWriter.h"

// Feeds CalendarWriter's static functions with fixed texts and dates and examines the text that
// comes out. The two tables take escaped() and folded() one by one; events() then looks for whole
// lines in a calendar made by write(). The time stamp is passed in, so no result depends on the
// clock.
class TestCalendarWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "example.com expires" << "example.com expires";
        // An iCalendar reader takes a bare comma or semicolon as a separator, so both get a
        // backslash, and a backslash in the text is doubled.
        QTest::newRow("specials") << "a,b;c\\d" << "a\\,b\\;c\\\\d";
        // A CR LF pair counts as one break and gives one "\n", not two.
        QTest::newRow("line breaks") << "one\r\ntwo\nthree" << "one\\ntwo\\nthree";
        QTest::newRow("controls") << QStringLiteral("x\x1b[2Jy") << "x[2Jy";
    }
    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CalendarWriter::escaped(text), expected);
    }

    // Folded lines hold at most 75 octets, never split a UTF-8 sequence, and
    // unfold to the line.
    void folding_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("short") << QStringLiteral("SUMMARY:x");
        // "SUMMARY:" has 8 octets, and with 67 more the line just reaches 75.
        QTest::newRow("exactly 75") << QStringLiteral("SUMMARY:") + QString(67, u'a');
        QTest::newRow("long ASCII") << QStringLiteral("DESCRIPTION:") + QString(300, u'b');
        // 148 characters, but 8 + 200 + 120 = 328 octets in UTF-8, so counting characters would
        // make the lines too long.
        QTest::newRow("multibyte") << QStringLiteral("SUMMARY:") + QString(100, QChar(0x00E9)) + QString(40, QChar(0x4E2D));
    }
    void folding()
    {
        QFETCH(QString, line);
        const QByteArray folded = CalendarWriter::folded(line);
        QVERIFY(folded.endsWith("\r\n"));
        // Without the final line end, a split at LF leaves a CR on every part but the last.
        const QList<QByteArray> parts = folded.chopped(2).split('\n');
        QByteArray unfolded;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QByteArray part = parts.at(i);
            if (i + 1 < parts.size()) {
                QVERIFY(part.endsWith('\r'));
                part.chop(1);
            }
            // Measured with the leading space of a continuation line, which counts towards the 75.
            QVERIFY2(part.size() <= 75, part.constData());
            if (i > 0) {
                QVERIFY(part.startsWith(' '));
                part.remove(0, 1);
            }
            // A cut sequence would decode to replacement characters and not come back as the same
            // bytes.
            QVERIFY(QString::fromUtf8(part).toUtf8() == part); // whole characters
            unfolded += part;
        }
        QCOMPARE(QString::fromUtf8(unfolded), line);
    }

    void events()
    {
        const QDateTime stamp(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
        const QByteArray calendar = CalendarWriter::write(
            {{QStringLiteral("example.com"), QDate(2027, 12, 31), QStringLiteral("Registrar, Inc.")},
             {QStringLiteral("unknown.net"), QDate(), QString()}},
            14, stamp);
        // Two names went in, but the one without a valid date gets no event.
        QCOMPARE(calendar.count("BEGIN:VEVENT"), 1);
        // DTEND is exclusive, so an event on 31 December 2027 ends on 1 January 2028.
        for (const char *line : {"UID:watch-example.com@", "DTSTAMP:20260304T050607Z\r\n",
                                 "DTSTART;VALUE=DATE:20271231\r\n", "DTEND;VALUE=DATE:20280101\r\n",
                                 "SUMMARY:example.com expires\r\n", "DESCRIPTION:Registrar: Registrar\\, Inc.\r\n",
                                 "TRIGGER:-P14D\r\n", "BEGIN:VALARM\r\n"})
            QVERIFY2(calendar.contains(line), line);
        // The same name gets the same UID at every export.
        const QByteArray again = CalendarWriter::write(
            {{QStringLiteral("example.com"), QDate(2028, 12, 31), QString()}}, 14, stamp.addDays(1));
        const auto uidOf = [](const QByteArray &text) {
            const qsizetype at = text.indexOf("UID:");
            return text.mid(at, text.indexOf("\r\n", at) - at);
        };
        // Expiry, registrar and time stamp all differ between the two exports, so the UID may
        // depend on none of them.
        QCOMPARE(uidOf(again), uidOf(calendar));
    }
};

KESTOVA_TEST_MAIN(TestCalendarWriter)
#include "tst_calendarwriter.moc"
