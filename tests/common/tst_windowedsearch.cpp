// SPDX-License-Identifier: GPL-3.0-or-later
// A search a window at a time must find what one search of the whole text
// finds: the same match, or none, wherever the windows end.

#include "TestMain.h"
#include "common/WindowedSearch.h"

// Runs each pattern over the same text twice, once as a plain QRegularExpression match and once
// through WindowedSearch, and demands the same outcome and the same bounds. The rows put matches,
// anchors, look-behinds and long runs where a search that sees only part of the text could stop
// short or match too early. The other two slots cover a search that runs out of time and text that
// is not valid UTF-16.
class TestWindowedSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameMatchAsOneSearch_data()
    {
        // Several windows' worth of lines, none of them a match.
        const QString filler = QStringLiteral("Name: x\n").repeated(WindowedSearch::windowChars / 8 * 3);
        const qsizetype edge = WindowedSearch::windowChars - 2; // a match across the first window's end
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("end of text, after several windows") << "(a|aa)+$" << filler + "aaaa";
        // Without the multiline option $ holds only at the end of the text or before its final
        // line feed. The text goes on after aaaa, so there is no match, and a window's end must
        // not pass for the text's end.
        QTest::newRow("end of line is not end of text") << "aaa$" << filler.left(edge) + "aaaa" + filler;
        QTest::newRow("greedy run across a window's end") << "x\\n(Z+)" << filler.left(edge - 1) + "ZZZZZZ";
        // The lazy match stops at the first place where the look-ahead holds, so a window's end
        // taken for \Z would cut the notice off there.
        QTest::newRow("lazy notice to a blank line")
            << "(?s)NOTICE.*?(?=\\n[ \\t]*\\n|\\Z)" << filler.left(1000) + "NOTICE " + filler + "\n\nrest";
        QTest::newRow("lazy notice to the end of text")
            << "(?s)NOTICE.*?(?=\\n[ \\t]*\\n|\\Z)" << filler.left(1000) + "NOTICE " + filler;
        QTest::newRow("start of text only") << "^Name: y" << filler + "Name: y";
        QTest::newRow("start of a line") << "(?m)^Name: y$" << filler + "Name: y\n" + filler;
        QTest::newRow("look-behind across a window's start")
            << "(?<=Name: x\\n)Q" << filler.left(WindowedSearch::windowChars) + "Q" + filler;
        // The one match is the last x, at offset 39999 before the space. A window ending inside
        // the run must not count as a word boundary.
        QTest::newRow("word boundary at the end") << "x\\b" << QString(40000, QLatin1Char('x')) + " ";
        QTest::newRow("possessive run longer than a window") << "a++b" << QString(40000, QLatin1Char('a')) + "b";
        QTest::newRow("atomic group longer than a window") << "(?>a+)c" << QString(40000, QLatin1Char('a')) + "b";
        QTest::newRow("no match anywhere") << "zzz" << filler;
        QTest::newRow("\\z before a final line feed") << "x\\z" << filler + "x\n";
        // One code unit is left in the first window, so its end falls between the two halves of
        // the pair.
        QTest::newRow("surrogate pair at a window's end")
            << "\\x{1F600}!" << filler.left(WindowedSearch::windowChars - 1) + QStringLiteral("\U0001F600!");
    }

    void sameMatchAsOneSearch()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        const QRegularExpression re(pattern);
        QVERIFY(re.isValid());
        const QRegularExpressionMatch whole = re.match(text);
        // Running out of time would compare as no match below, so the deadline is a generous
        // minute.
        const WindowedSearch::Result found = WindowedSearch(text, QDeadlineTimer(60000)).next(re, 0);
        QCOMPARE(found.outcome == WindowedSearch::Outcome::Match, whole.hasMatch());
        if (whole.hasMatch()) {
            QCOMPARE(found.match.capturedStart(), whole.capturedStart());
            QCOMPARE(found.match.capturedEnd(), whole.capturedEnd());
        }
    }

    void deadlineEndsTheSearch()
    {
        const QString text = QString(21, QLatin1Char('a')).append(QLatin1Char('\n')).repeated(20000);
        // A run of a's splits into ones and twos in very many ways, and before the last line each
        // of them fails at $. LIMIT_MATCH caps the work of a single match call, so that none runs
        // far past the 100 ms.
        const QRegularExpression slow(QStringLiteral("(*LIMIT_MATCH=50000)(a|aa)+$"));
        const WindowedSearch search(text, QDeadlineTimer(100));
        QCOMPARE(search.next(slow, 0).outcome, WindowedSearch::Outcome::OutOfTime);
    }

    void invalidTextMatchesNothing()
    {
        QString text = QStringLiteral("abc");
        text[1] = QChar(0xD800); // a lone half of a surrogate pair
        const WindowedSearch search(text, QDeadlineTimer(1000));
        QCOMPARE(search.next(QRegularExpression(QStringLiteral("a")), 0).outcome,
                 WindowedSearch::Outcome::NoMatch);
    }
};

KESTOVA_TEST_MAIN(TestWindowedSearch)
#include "tst_windowedsearch.moc"
