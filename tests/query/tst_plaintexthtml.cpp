// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "query/AnswerLinks.h"
#include "query/AnswerView.h"
#include "TestMain.h"

// Checks how a plain answer becomes HTML. The table fixes the exact output for single cases, among
// them ones that look odd but are relied on as they are. Two randomised tests then compare the
// links with those that regular expressions make on the same text, and the last test feeds input
// that such expressions are slow on. The seeds are fixed, so a failing text comes up again on the
// next run.
class TestPlainTextHtml : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void convert_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("html");

        const QString nb8 = QStringLiteral("&nbsp;").repeated(8);
        const QString nb7 = QStringLiteral("&nbsp;").repeated(7);

        // The closing tag is written just when text follows the last line break, so an empty text
        // leaves the paragraph open, as do the two rows with a trailing break.
        QTest::newRow("empty text") << "" << "" << "<p>";
        QTest::newRow("one line, spaces between words") << "a b  c" << ""
                                                        << "<p>a&nbsp;b&nbsp;&nbsp;c</p>";
        QTest::newRow("escapes") << "<b>&amp;\"'" << ""
                                 << "<p>&lt;b&gt;&amp;amp;\"'</p>";
        QTest::newRow("carriage return is a space") << "a\r\nb" << "" << "<p>a&nbsp;<br>\nb</p>";
        QTest::newRow("one line break") << "a\nb" << "" << "<p>a<br>\nb</p>";
        QTest::newRow("two line breaks") << "a\n\nb" << "" << "<p>a</p>\n<p>b</p>";
        // Two breaks end the paragraph, and each one beyond them adds a <br> line: three breaks
        // give one, four give two.
        QTest::newRow("three line breaks") << "a\n\n\nb" << "" << "<p>a</p>\n<br>\n<p>b</p>";
        QTest::newRow("four line breaks") << "a\n\n\n\nb" << ""
                                          << "<p>a</p>\n<br>\n<br>\n<p>b</p>";
        QTest::newRow("trailing line feed") << "a\n" << "" << "<p>a<br>\n";
        QTest::newRow("trailing paragraph break") << "a\n\n" << "" << "<p>a</p>\n<p>";
        QTest::newRow("style on every paragraph")
            << "a\n\nb" << "color: red;"
            << "<p style=\"color: red;\">a</p>\n<p style=\"color: red;\">b</p>";
        QTest::newRow("tab at column 0") << "\tx" << "" << "<p>" + nb8 + "x</p>";
        // A tab fills up to the next multiple of eight, here 8 - 1 = 7. In the row below, the
        // first tab at column 7 adds one space and leaves the counter at 7 + 1 + 1 = 9, so the
        // second adds 7 and not 8.
        QTest::newRow("tab at column 1") << "a\tx" << "" << "<p>a" + nb7 + "x</p>";
        // The counter also counts the tab itself, so a second tab falls short.
        QTest::newRow("tab at column 7, then a tab")
            << "1234567\t\tx" << "" << "<p>1234567&nbsp;" + nb7 + "x</p>";
        QTest::newRow("column restarts after a line break")
            << "abc\n\tx" << "" << "<p>abc<br>\n" + nb8 + "x</p>";
        QTest::newRow("web link stops at the path")
            << "see http://ex.com/path x" << ""
            << "<p>see&nbsp;<a href=\"http://ex.com\">http://ex.com</a>/path&nbsp;x</p>";
        QTest::newRow("https is not linked") << "https://ex.com" << "" << "<p>https://ex.com</p>";
        // The link needs whitespace before www, and the line feed serves as that. It is replaced
        // along with the match, so no line feed is left after the <br>.
        QTest::newRow("www after a line break")
            << "a\nwww.ex.com" << ""
            << "<p>a<br><a href=\"http://www.ex.com\">www.ex.com</a></p>";
        QTest::newRow("www in the middle of a line")
            << "a www.ex.com" << "" << "<p>a&nbsp;www.ex.com</p>";
        QTest::newRow("www at the start of the text") << "www.ex.com" << "" << "<p>www.ex.com</p>";
        QTest::newRow("www after a paragraph break")
            << "a\n\nwww.ex.com" << "" << "<p>a</p>\n<p>www.ex.com</p>";
        QTest::newRow("mail in a line")
            << "mail me@ex.com now" << ""
            << "<p>mail&nbsp;<a href=\"mailto:me@ex.com\">me@ex.com</a>&nbsp;now</p>";
        QTest::newRow("mail with mailto")
            << "(mailto:me@ex.com)" << ""
            << "<p>(<a href=\"mailto:me@ex.com\">mailto:me@ex.com</a>)</p>";
        // The x stays outside because the colon is not a name character: no address can begin at
        // x, but one with its prefix begins at m.
        QTest::newRow("mailto inside a word")
            << "xmailto:a@b" << "" << "<p>x<a href=\"mailto:a@b\">mailto:a@b</a></p>";
        QTest::newRow("two mail addresses")
            << "a@b.c,d@e.f" << ""
            << "<p><a href=\"mailto:a@b.c\">a@b.c</a>,<a href=\"mailto:d@e.f\">d@e.f</a></p>";
        QTest::newRow("markup in the answer cannot open a link")
            << "<a href=\"javascript:x\">y</a>" << ""
            << "<p>&lt;a&nbsp;href=\"javascript:x\"&gt;y&lt;/a&gt;</p>";
    }

    void convert()
    {
        QFETCH(QString, plain);
        QFETCH(QString, style);
        QFETCH(QString, html);
        QCOMPARE(AnswerView::htmlOfPlainText(plain, style), html);
    }

    // The mail links must be exactly those of the pattern
    // "((mailto:)?([a-zA-Z0-9._-]+@[a-zA-Z0-9._-]+))". Characters of this
    // alphabet pass the character rules unchanged, so the pattern applied to
    // the text gives the expected output.
    void mailLinksMatchThePlainPattern()
    {
        static const QRegularExpression plainPattern(
            QStringLiteral("((mailto:)?([a-zA-Z0-9._-]+@[a-zA-Z0-9._-]+))"));
        // Mixes whole parts of an address with near misses, such as mailto without its colon and a
        // doubled at sign.
        const QStringList pieces = {"a", "b", "m", "mailto:", "mailto", "@", "@@", ":", ".", "-",
                                    "_", ",", "x9", "("};
        QRandomGenerator rng(4711);
        for (int round = 0; round < 5000; ++round) {
            QString text;
            // Gives 1 to 12 pieces. An empty text must not occur, as it converts to a bare <p>
            // without the closing tag expected below.
            const int count = 1 + int(rng.bounded(12));
            for (int i = 0; i < count; ++i)
                text += pieces.at(int(rng.bounded(qsizetype(pieces.size()))));
            QString expected = text;
            // Group 3 is the address alone and group 1 includes a typed mailto:, so the target has
            // the prefix once while the text stays as written.
            expected.replace(plainPattern, QStringLiteral("<a href=\"mailto:\\3\">\\1</a>"));
            QCOMPARE(AnswerView::htmlOfPlainText(text, QString()),
                     "<p>" + expected + "</p>");
        }
    }

    // The links are exactly those of the three patterns applied in turn, on
    // text made of the pieces that matter to them.
    void linksMatchThePatterns()
    {
        static const QRegularExpression webLink(QStringLiteral("(http://[a-zA-Z0-9._-]+)"));
        static const QRegularExpression wwwLink(QStringLiteral("\\s(www\\.[a-zA-Z0-9._-]+)"));
        static const QRegularExpression mailLink(QStringLiteral("((mailto:)?([a-zA-Z0-9._-]+@[a-zA-Z0-9._-]+))"));
        // AnswerLinks::added takes text that is already HTML, hence the <br> and &nbsp; pieces.
        // The é lies outside the patterns' character class and must end a link.
        const QStringList pieces = {"http://", "http:/", "www.", "ww", "mailto:", "a", "Z", "9", ".", "-", "_",
                                    "@", " ", "\n", "\t", "\x0b", ":", "/", "<br>", "&nbsp;", "\"", "é", "m", "h"};
        QRandomGenerator rng(20261216);
        for (int round = 0; round < 20000; ++round) {
            QString text;
            const int count = 1 + int(rng.bounded(14));
            for (int i = 0; i < count; ++i)
                text += pieces.at(int(rng.bounded(qsizetype(pieces.size()))));
            QString expected = text;
            expected.replace(webLink, QStringLiteral("<a href=\"\\1\">\\1</a>"));
            expected.replace(wwwLink, QStringLiteral("<a href=\"http://\\1\">\\1</a>"));
            expected.replace(mailLink, QStringLiteral("<a href=\"mailto:\\3\">\\1</a>"));
            QCOMPARE(AnswerLinks::added(text), expected);
        }
    }

    // A hostile answer of one long word with an at sign at its end, which the
    // plain pattern takes quadratic time on, converts at once.
    void longRunOfNameCharactersIsLinear()
    {
        // Nothing follows the at sign, so there is no link. A pattern that tries again from each
        // of the 200000 letters would take in the order of 20 billion steps to find that out.
        const QString text = QString(200000, QLatin1Char('a')) + "@";
        const QString html = AnswerView::htmlOfPlainText(text, QString());
        QCOMPARE(html, "<p>" + text + "</p>");
    }
};

KESTOVA_GUI_TEST_MAIN(TestPlainTextHtml)
#include "tst_plaintexthtml.moc"
