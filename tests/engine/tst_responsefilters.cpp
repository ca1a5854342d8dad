// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"
#include "engine/ResponseFilters.h"

// Runs tables of sample input through the filters that trim a query or a server's page, and
// compares the text that comes out. Each slot ending in _data fills a table, and Qt Test calls the
// slot of the same name without that suffix once per row. QFETCH picks up the columns by name and
// type there, so the two slots have to change together. stripUrl and rightDomainTruncate return
// their result, while preStrip and stripHTML edit the page they are given, which is why those
// tests compare the variable after the call.
class TestResponseFilters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stripUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("web address") << "http://www.example.com/some/page.html?x=1"
                                     << "www.example.com";
        QTest::newRow("web address with port") << "https://www.example.com:8443/" << "www.example.com";
        QTest::newRow("name:port") << "whois.example.net:43" << "whois.example.net";
        QTest::newRow("address:port") << "192.0.2.1:4321" << "192.0.2.1";
        QTest::newRow("e-mail address") << "hostmaster@example.org" << "example.org";
        QTest::newRow("mailto") << "mailto:someone@example.org" << "example.org";
        QTest::newRow("plain domain") << "example.com" << "example.com";
        QTest::newRow("handle") << "NET-192-0-2-0-1" << "NET-192-0-2-0-1";
        QTest::newRow("AS number") << "AS64500" << "AS64500";
        // Without a scheme, a slash is not taken as the start of a path, so the text comes back
        // whole, unlike in the first row.
        QTest::newRow("path without scheme") << "www.example.com/dir/page" << "www.example.com/dir/page";
        QTest::newRow("spaces kept") << " example.com " << " example.com ";
    }

    void stripUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ResponseFilters::stripUrl(text), expected);
    }

    void rightDomainTruncate_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one label") << "www.example.com" << 1 << "www.example";
        QTest::newRow("two labels") << "a.b.example.com" << 2 << "a.b";
        // The name has only two dots, so a count of 5 stops at the first label instead of leaving
        // an empty string.
        QTest::newRow("more than dots") << "www.example.com" << 5 << "www";
        // A negative count and zero both mean that nothing is cut.
        QTest::newRow("none set") << "www.example.com" << -1 << "www.example.com";
        QTest::newRow("zero") << "www.example.com" << 0 << "www.example.com";
        QTest::newRow("no dot") << "localhost" << 1 << "localhost";
    }

    void rightDomainTruncate()
    {
        QFETCH(QString, domain);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(ResponseFilters::rightDomainTruncate(domain, count), expected);
    }

    void preStripWithoutMatchKeepsThePage()
    {
        const QString original = QStringLiteral("<html>\n<body>nothing to see</body>\n</html>\n");
        QString page = original;
        ResponseFilters::preStrip(page, QRegularExpression(QStringLiteral("<pre>.*</pre>")), 5000);
        QCOMPARE(page, original);
    }

    void preStripKeepsOnlyTheMatch()
    {
        QString page = QStringLiteral("<html><body>header junk\n<pre>Domain: example.com\n"
                                      "Registrar: Example</pre>\nfooter junk</body></html>");
        // The block spans two lines, and a dot does not match a line feed by default. Without this
        // option the pattern would miss and the page would be kept whole, as in the test above.
        const QRegularExpression pattern(QStringLiteral("<pre>.*</pre>"),
                                         QRegularExpression::DotMatchesEverythingOption);
        ResponseFilters::preStrip(page, pattern, 5000);
        QCOMPARE(page, QStringLiteral("<pre>Domain: example.com\nRegistrar: Example</pre>"));
    }

    void stripHTML_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<QString>("expected");
        // The line break in the result comes from the source text; in simple mode the paragraph
        // tag adds none.
        QTest::newRow("simple: tags go, entities stay")
            << "<b>word</b> &amp; more\n<p class=\"x\">next" << true << "word &amp; more\nnext";
        QTest::newRow("simple: tag across lines") << "a<span\nstyle=\"x\">b</span>" << true << "ab";
        QTest::newRow("read: entities and paragraphs")
            << "<p>Tom &amp; Jerry</p><p>second</p>" << false << "Tom & Jerry\nsecond";
        QTest::newRow("read: non-breaking space and layout white space")
            << "<div>a&nbsp;b\n   c</div>" << false << "a b c";
        QTest::newRow("read: line break") << "one<br>two" << false << "one\ntwo";
        // The end of a cell breaks the line, but closing the row and the table adds neither a
        // blank line nor a trailing one.
        QTest::newRow("read: rows and cells end lines")
            << "<table><tr><td>Domain:</td><td>example.test</td></tr></table>" << false
            << "Domain:\nexample.test";
        QTest::newRow("read: preformatted text keeps its lines")
            << "<pre>a  b\n c</pre>after" << false << "a  b\n c\nafter";
        // The less-than sign inside the script must not open a tag, or real text after it could be
        // swallowed.
        QTest::newRow("read: script, style, head and comments are no text")
            << "<head><title>T</title></head><script>x<y</script><style>p{}</style><!-- c -->text"
            << false << "text";
        // The doubly escaped ampersand loses one layer only, and the b in decoded angle brackets
        // must not be taken for a tag afterwards.
        QTest::newRow("read: references decode once")
            << "&lt;b&gt; &amp;amp; &#x41;&#66;" << false << "<b> &amp; AB";
        QTest::newRow("read: an unclosed tag is text") << "a < b" << false << "a < b";
    }

    void stripHTML()
    {
        QFETCH(QString, page);
        QFETCH(bool, simple);
        QFETCH(QString, expected);
        ResponseFilters::stripHTML(page, simple);
        QCOMPARE(page, expected);
    }

    // Markup read without a document loads nothing it names, and deep
    // nesting costs one pass.
    void hostileMarkupIsReadInOnePass()
    {
        QString page = QStringLiteral("<style>@import url(/dev/zero);</style>"
                                      "<img src=\"/dev/zero\"><img src=\"file:///dev/zero\">record text");
        ResponseFilters::stripHTML(page, false);
        QCOMPARE(page, QStringLiteral("record text"));

        // 200,000 unclosed tags of 5 characters put a million characters of nesting before the
        // text. The elements are empty, so they must leave no line breaks either.
        QString deep = QStringLiteral("<div>").repeated(200000) + QStringLiteral("rec");
        ResponseFilters::stripHTML(deep, false);
        QCOMPARE(deep, QStringLiteral("rec"));
    }
};

KESTOVA_TEST_MAIN(TestResponseFilters)
#include "tst_responsefilters.moc"
