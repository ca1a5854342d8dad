#include <QGuiApplication>

#include "TestMain.h"
#include "engine/whoisThread.h"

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
        QTest::newRow("path without scheme") << "www.example.com/dir/page" << "www.example.com/dir/page";
        QTest::newRow("spaces kept") << " example.com " << " example.com ";
    }

    void stripUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(whoisThread::stripUrl(text), expected);
    }

    void rightDomainTruncate_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one label") << "www.example.com" << 1 << "www.example";
        QTest::newRow("two labels") << "a.b.example.com" << 2 << "a.b";
        QTest::newRow("more than dots") << "www.example.com" << 5 << "www";
        QTest::newRow("none set") << "www.example.com" << -1 << "www.example.com";
        QTest::newRow("zero") << "www.example.com" << 0 << "www.example.com";
        QTest::newRow("no dot") << "localhost" << 1 << "localhost";
    }

    void rightDomainTruncate()
    {
        QFETCH(QString, domain);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(whoisThread::rightDomainTruncate(domain, count), expected);
    }

    void preStripWithoutMatchKeepsLines()
    {
        const QStringList original{"<html>", "<body>nothing to see</body>", "</html>", ""};
        QStringList lines = original;
        whoisThread::preStrip(lines, QRegularExpression(QStringLiteral("<pre>.*</pre>")));
        QCOMPARE(lines, original);
    }

    void preStripKeepsOnlyTheMatchAsHtml()
    {
        QStringList lines{"<html><body>header junk", "<pre>Domain: example.com",
                          "Registrar: Example</pre>", "footer junk</body></html>"};
        const QRegularExpression pattern(QStringLiteral("<pre>.*</pre>"),
                                         QRegularExpression::DotMatchesEverythingOption);
        whoisThread::preStrip(lines, pattern);
        const QString html = lines.join(QLatin1Char('\n'));
        QVERIFY(html.contains(QLatin1String("<html>")));
        QVERIFY(html.contains(QLatin1String("Domain: example.com")));
        QVERIFY(!html.contains(QLatin1String("header junk")));
        QVERIFY(!html.contains(QLatin1String("footer junk")));
    }

    void stripHTML_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("simple: tags go, entities stay")
            << QStringList{"<b>word</b> &amp; more", "<p class=\"x\">next"} << true
            << QStringList{"word &amp; more", "next"};
        QTest::newRow("simple: tag across lines")
            << QStringList{"a<span", "style=\"x\">b</span>"} << true << QStringList{"ab"};
        QTest::newRow("rendered: entities and paragraphs")
            << QStringList{"<p>Tom &amp; Jerry</p><p>second</p>"} << false
            << QStringList{"Tom & Jerry", "second"};
        QTest::newRow("rendered: non-breaking space and layout white space")
            << QStringList{"<div>a&nbsp;b", "   c</div>"} << false << QStringList{"a b c"};
        QTest::newRow("rendered: line break") << QStringList{"one<br>two"} << false
                                              << QStringList{"one", "two"};
    }

    void stripHTML()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, simple);
        QFETCH(QStringList, expected);
        whoisThread::stripHTML(lines, simple);
        QCOMPARE(lines, expected);
    }

    void markupNeverLoadsLocalFiles()
    {
        // /dev/zero as a style sheet or image would never finish loading.
        QStringList lines{"<style>@import url(/dev/zero);</style>",
                          "<img src=\"/dev/zero\"><img src=\"file:///dev/zero\">record text"};
        whoisThread::stripHTML(lines, false);
        QVERIFY(lines.join(QString()).contains(QLatin1String("record text")));

        QStringList page{"<div><style>@import url(/dev/zero);</style>",
                         "<img src=\"/dev/zero\">rec</div>"};
        whoisThread::preStrip(page, QRegularExpression(QStringLiteral("<div>.*</div>"),
                                                       QRegularExpression::DotMatchesEverythingOption));
        QVERIFY(page.join(QString()).contains(QLatin1String("rec")));
    }
};

// Rendering HTML needs the GUI application's fonts.
KESTOVA_GUIAPP_TEST_MAIN(TestResponseFilters)
#include "tst_responsefilters.moc"
