// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QTest>

#include "TestMain.h"
#include "gui/SynopsisBrowser.h"

namespace {

// Stands in for the desktop's handlers of web and mail links.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Shared by all tests of the run, so otherLinks() clears it before each row.
    QList<QUrl> opened;
public slots:
    // Qt invokes this slot by the name given to setUrlHandler(), so renaming it means changing
    // that string too.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class tst_SynopsisBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scriptRunsAfterTheClick();
    void otherLinks_data();
    void otherLinks();
    void resourcesAreOursOnly_data();
    void resourcesAreOursOnly();
    void synopsisPicturesLoad();

private:
    // QDesktopServices keeps a pointer to this object, so cleanupTestCase() must unset the
    // handlers before it is destroyed.
    UrlRecorder desktop;
};

void tst_SynopsisBrowser::initTestCase()
{
    // file and ftp are caught too, although the browser must not pass them on: if it did, the
    // recorder would show it and nothing would really open.
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "open");
}

void tst_SynopsisBrowser::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void tst_SynopsisBrowser::scriptRunsAfterTheClick()
{
    SynopsisBrowser browser;
    browser.setHtml("<a href=\"execscript.fun?name=changedns&idx=1\">x</a>");
    QSignalSpy spy(&browser, &SynopsisBrowser::pageLinkActivated);

    emit browser.anchorClicked(QUrl("execscript.fun?name=changedns&idx=1"));
    // Nothing yet: the slot may rebuild this very document once the click is done.
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    // The link's name and idx arrive already parsed: changedns with idx=1 becomes ShowAddress with
    // 1.
    QCOMPARE(spy.at(0).at(0).value<SynopsisLink>(), SynopsisLink(SynopsisLink::Action::ShowAddress, 1));
    // Nothing is cleared first: this test is declared ahead of otherLinks(), and Qt Test runs
    // slots in that order.
    QVERIFY(desktop.opened.isEmpty());
    QVERIFY(browser.toPlainText().contains('x'));
}

void tst_SynopsisBrowser::otherLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("toDesktop");
    QTest::newRow("map page") << "http://www.kestova.com/map/?rec=a&ip=1" << true;
    QTest::newRow("https") << "https://example.com/" << true;
    QTest::newRow("mail") << "mailto:hostmaster@example.com" << true;
    QTest::newRow("script link without name") << "execscript.fun?idx=1" << false;
    // Well formed, with a name and an index, but the name is no known action, so no signal may
    // come of it.
    QTest::newRow("unknown page action") << "execscript.fun?name=format&idx=0" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("other scheme") << "ftp://example.com/x" << false;
}

void tst_SynopsisBrowser::otherLinks()
{
    QFETCH(QString, href);
    QFETCH(bool, toDesktop);

    SynopsisBrowser browser;
    browser.setHtml("<p>page</p>");
    QSignalSpy spy(&browser, &SynopsisBrowser::pageLinkActivated);
    desktop.opened.clear();

    emit browser.anchorClicked(QUrl(href));
    // Page links are signalled after the click, so without this a count of zero could just mean
    // not yet.
    QCoreApplication::processEvents();

    QCOMPARE(spy.count(), 0);
    QCOMPARE(desktop.opened, toDesktop ? QList<QUrl> {QUrl(href)} : QList<QUrl> {});
    // The browser never follows a link itself.
    QCOMPARE(browser.toPlainText(), QString("page"));
    // setHtml() leaves the source empty, so a URL here would mean that the browser had navigated.
    QVERIFY(browser.source().isEmpty());
}

void tst_SynopsisBrowser::resourcesAreOursOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("absolute path") << "/etc/passwd";
    QTest::newRow("file url") << "file:///etc/hostname";
    // Reading this device never reaches an end, so an attempt to load it whole would not simply
    // fail.
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("data url") << "data:image/png;base64,iVBORw0KGgo=";
    QTest::newRow("other resource") << ":/orvalis/Resources/print.png";
    // Begins with the permitted folder but leaves it through "..", so comparing the start of the
    // path is not enough.
    QTest::newRow("escape from our folder") << ":/SynRes/../orvalis/Resources/print.png";
}

void tst_SynopsisBrowser::resourcesAreOursOnly()
{
    QFETCH(QString, name);
    SynopsisBrowser browser;
    const QVariant image = browser.loadResource(QTextDocument::ImageResource, QUrl(name));
    // A refused picture is a real image of one pixel; a null QImage would report 0 by 0 and fail
    // here.
    QCOMPARE(image.value<QImage>().size(), QSize(1, 1));
    const QVariant sheet = browser.loadResource(QTextDocument::StyleSheetResource, QUrl(name));
    QVERIFY(!sheet.isNull());
    QVERIFY(!sheet.toString().contains(QLatin1Char('{'))); // a style sheet without rules

    // The same through markup.
    browser.setHtml("<img src=\"" + name + "\"><link rel=\"stylesheet\" href=\"" + name + "\">");
    // The document fetches the picture through the browser, so the refusal has to hold on this
    // path as well as for a direct call.
    const QVariant loaded = browser.document()->resource(QTextDocument::ImageResource, QUrl(name));
    QCOMPARE(loaded.value<QImage>().size(), QSize(1, 1));
}

void tst_SynopsisBrowser::synopsisPicturesLoad()
{
    // Without the pictures in the build, the sizes below could not hold.
    if (!QFile::exists(":/SynRes/left.png"))
        QSKIP("the synopsis pictures are not compiled in");
    SynopsisBrowser browser;
    const QImage corner = browser.loadResource(QTextDocument::ImageResource, QUrl(":/SynRes/eml_lt.png"))
                              .value<QImage>();
    QCOMPARE(corner.size(), QSize(10, 32));
    // The qrc: form of a path must be accepted just like the form that starts with a colon.
    const QImage viaQrc = browser.loadResource(QTextDocument::ImageResource, QUrl("qrc:/SynRes/lb.png"))
                              .value<QImage>();
    QCOMPARE(viaQrc.size(), QSize(10, 20));
}

KESTOVA_GUI_TEST_MAIN(tst_SynopsisBrowser)
#include "tst_synopsisbrowser.moc"
