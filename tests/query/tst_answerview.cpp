// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include "common/AppSettings.h"
#include "gui/GuiSettings.h"
#include "common/SignalHub.h"
#include "query/ExportDialogs.h"
#include "gui/SafeTextBrowser.h"
#include "query/LookupForm.h"
#include "TestMain.h"

#include <unistd.h>

// Records the links handed to the desktop.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    // Links in the order they were opened; the tests look at the count.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this by its name, "open", so it has to remain a slot taking a QUrl.
    void open(const QUrl &url) { opened << url; }
};

namespace {

// Lists only the tables directly under the root frame, not nested ones. A plain-text chunk adds
// two, header then body, and the tests index the list on that basis.
QList<QTextTable *> tablesOf(QTextDocument *document)
{
    QList<QTextTable *> tables;
    for (QTextFrame *frame : document->rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables << table;
    }
    return tables;
}

// Joins the paragraphs of the first cell with line feeds. Line breaks inside a paragraph stay as
// U+2028, and empty paragraphs at the start add nothing.
QString cellText(QTextTable *table)
{
    const QTextTableCell cell = table->cellAt(0, 0);
    QString text;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += it.currentBlock().text();
    }
    return text;
}

// A file that cannot be opened reads as an empty string, so the comparison in the calling test
// fails.
QString readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Drives LookupForm through its public calls and looks at the documents in its text views.
// Handlers set in ExportDialogs stand in for the save, print and warning dialogs, so no test waits
// for a user, and what the form asked for is recorded in the members below.
class TestAnswerView : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests of this class and removed with the test object.
    QTemporaryDir dir;
    // Paths and captions of the save dialogs, one entry in each list per call of the handler, so
    // the same index refers to the same save.
    QStringList suggested;
    QStringList captions;
    // The file name the next save dialog returns. Empty stands for a cancelled dialog.
    QString answerName;
    // Warning boxes as "title|text".
    QStringList warnings;

    QTextBrowser *browser(LookupForm &form, const char *name)
    {
        return form.findChild<QTextBrowser *>(QLatin1String(name));
    }
    void answerSaveWith(const QString &name)
    {
        answerName = name;
        // The handler reads answerName when it is called, not when it is set. It is a member
        // because the handler outlives this call.
        ExportDialogs::setSaveFileNameHandler(
            [this](QWidget *, const QString &caption, const QString &path, const QString &) {
                captions << caption;
                suggested << path;
                return answerName;
            });
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test runs init() before every test function and every data row. Clearing the settings
        // keeps a saved folder or colour from reaching the next one.
        QSettings().clear();
        suggested.clear();
        captions.clear();
        warnings.clear();
        ExportDialogs::setWarningHandler([this](QWidget *, const QString &title, const QString &text) {
            warnings << title + QLatin1Char('|') + text;
        });
    }

    // The settings keep the folder of the last file for every window; the
    // process's working folder stays as it was.
    void saveStartsWhereTheLastFileWent()
    {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // The folder expected when none is remembered: the desktop if it exists, otherwise the
        // home folder.
        const QString start = QDir(QFileInfo(desktop).isDir() ? desktop : QDir::homePath()).absolutePath();
        const QString workingFolder = QDir::currentPath();
        QDir(dir.path()).mkpath("sub");
        {
            LookupForm form;
            // The dialog is cancelled, but the path it was offered has already been recorded as
            // entry 0.
            answerSaveWith(QString());
            form.saveAnswer();
            QCOMPARE(suggested.value(0), start + "/whoisResult.html");
            answerSaveWith(dir.filePath("sub/first.html"));
            form.saveAnswer();
        }
        QCOMPARE(AppSettings::stringValue(AppSettings::SaveFolder), dir.filePath("sub"));
        QCOMPARE(QDir::currentPath(), workingFolder);

        // The first form is gone by now, so the second can know the folder only from the settings.
        LookupForm other;
        other.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
        answerSaveWith(QString());
        other.saveAnswer();
        // Index 2, because the first form has already asked twice.
        QCOMPARE(suggested.value(2), dir.filePath("sub") + "/rawResult.txt");
        QCOMPARE(captions.value(2), QStringLiteral("Save raw WhoIs Result As"));

        // A folder that is gone is no place to start.
        QVERIFY(QDir(dir.filePath("sub")).removeRecursively());
        // The handler still answers with an empty name, so this only records which folder is
        // offered.
        other.saveAnswer();
        QCOMPARE(suggested.value(3), start + "/rawResult.txt");
        QVERIFY(warnings.isEmpty());
    }

    void defaultChunkHeaderAndBody()
    {
        LookupForm form;
        form.whoisAnswerChunk("whois.example.net:43", "Domain: ex.com\nOwner: A & B <x>");
        QTextDocument *doc = browser(form, "answerTextBrowser")->document();
        const QList<QTextTable *> tables = tablesOf(doc);
        QCOMPARE(tables.size(), 2);

        QTextTable *header = tables.at(0);
        // Colours nobody chose come from the palette.
        const QPalette palette = QApplication::palette();
        QCOMPARE(header->format().background().color(), palette.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(header->format().width(), QTextLength(QTextLength::PercentageLength, 100));
        QCOMPARE(cellText(header), QStringLiteral("whois.example.net:43"));
        const QTextBlock headerBlock = header->cellAt(0, 0).firstCursorPosition().block();
        QCOMPARE(headerBlock.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(headerBlock.begin().fragment().charFormat().foreground().color(),
                 palette.color(QPalette::Active, QPalette::HighlightedText));

        QTextTable *body = tables.at(1);
        QCOMPARE(body->format().background().color(), palette.color(QPalette::Active, QPalette::Base));
        // In a plain-text body each space becomes a no-break space and each line feed a line
        // separator within one paragraph. The & and <x> must arrive as typed.
        QCOMPARE(cellText(body), QString("Domain: ex.com\u2028Owner: A & B <x>").replace(' ', QChar(0xA0)));
    }

    void emptyAndRichChunks()
    {
        LookupForm form;
        QTextDocument *doc = browser(form, "answerTextBrowser")->document();
        form.whoisAnswerChunk("empty", QString());
        // An empty answer still gets its body table, with nothing in the cell.
        QCOMPARE(tablesOf(doc).size(), 2);
        QCOMPARE(cellText(tablesOf(doc).at(1)), QString());

        form.whoisAnswerChunk("rich", QString("<b>bold</b> text"));
        // Three tables, not four: an answer with markup gets a header table, but its content
        // follows as ordinary rich text without a body table.
        QCOMPARE(tablesOf(doc).size(), 3);
        QVERIFY(doc->toPlainText().endsWith("bold text"));
        QCOMPARE(doc->lastBlock().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    }

    void serverNameInHeaderIsText()
    {
        // Names reach the header from referrals in answers.
        LookupForm form;
        form.whoisAnswerChunk("<b>evil</b>", QString("x"));
        QTextDocument *doc = browser(form, "answerTextBrowser")->document();
        // Had the name been read as markup, the cell would hold just "evil", without the tags.
        QCOMPARE(cellText(tablesOf(doc).at(0)), QStringLiteral("<b>evil</b>"));
    }

    void colourChangeReachesOnlyLaterChunks()
    {
        LookupForm form;
        QTextDocument *doc = browser(form, "answerTextBrowser")->document();
        form.whoisAnswerChunk("first", QString("one"));
        GuiSettings::setColour(AppSettings::ChunkHeaderBG, QColor(0x12, 0x34, 0x56));
        GuiSettings::setColour(AppSettings::ChunkContentFG, QColor(0xab, 0xcd, 0xef));
        // The signal comes from a temporary hub that the form was never given, so it has to reach
        // the form's own connection. No turn of the event loop follows before the next chunk, so
        // the new colours must apply at once.
        SignalHub().emitColoursChanged();
        form.whoisAnswerChunk("second", QString("two"));

        const QList<QTextTable *> tables = tablesOf(doc);
        QCOMPARE(tables.size(), 4);
        // Tables 0 and 1 belong to the first chunk and must keep the palette's colours. Tables 2
        // and 3 belong to the second.
        QCOMPARE(tables.at(0)->format().background().color(),
                 QApplication::palette().color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(tables.at(2)->format().background().color(), QColor(0x12, 0x34, 0x56));
        // Reads the colour of the first run of text in the cell, so it needs a body that is not
        // empty.
        const auto bodyColour = [](QTextTable *table) {
            return table->cellAt(0, 0).firstCursorPosition().block().begin().fragment()
                .charFormat().foreground().color();
        };
        QCOMPARE(bodyColour(tables.at(1)), QApplication::palette().color(QPalette::Active, QPalette::Text));
        QCOMPARE(bodyColour(tables.at(3)), QColor(0xab, 0xcd, 0xef));
    }

    // A long answer goes in as several body tables over a few turns of the
    // event loop, in order, before anything that arrives after it.
    void longAnswerGoesInPiecesInOrder()
    {
        QStringList lines;
        // Every tenth line is empty, which leaves 5400 numbered lines with paragraph breaks
        // between them.
        for (int i = 0; i < 6000; ++i)
            lines << (i % 10 == 9 ? QString() : QStringLiteral("line %1 of a long answer, x@ex.com").arg(i));
        LookupForm form;
        QTextDocument *doc = browser(form, "answerTextBrowser")->document();
        form.whoisAnswerChunk("big", lines.join(QLatin1Char('\n')));
        QVERIFY(form.isRenderingAnswer());
        // Arrives while the long answer is still going in, and has to wait its turn.
        form.whoisAnswerChunk("small", QString("after"));
        QTRY_VERIFY(!form.isRenderingAnswer());

        const QList<QTextTable *> tables = tablesOf(doc);
        // The long answer's header and the short answer's two tables make three. More than four in
        // all means the long body was split into at least two.
        QVERIFY(tables.size() > 4);
        QCOMPARE(cellText(tables.first()), QStringLiteral("big"));
        QCOMPARE(cellText(tables.at(tables.size() - 2)), QStringLiteral("small"));
        QCOMPARE(cellText(tables.last()), QStringLiteral("after"));
        QString body;
        // Skips the first header and the last two tables, leaving just the pieces of the long
        // body.
        for (qsizetype t = 1; t < tables.size() - 2; ++t) {
            QCOMPARE(tables.at(t)->format().background().color(), QColor(Qt::white));
            body += cellText(tables.at(t)) + QLatin1Char('\n');
        }
        // Undoes the replacements made for plain text, so that the original lines can be searched
        // for.
        body.replace(QChar(0xA0), QLatin1Char(' ')).replace(QChar(0x2028), QLatin1Char('\n'));
        qsizetype at = 0;
        for (int i = 0; i < 6000; ++i) {
            if (i % 10 == 9)
                continue;
            const qsizetype found = body.indexOf(QStringLiteral("line %1 of").arg(i), at);
            QVERIFY2(found >= at, qPrintable(QString::number(i)));
            at = found;
        }
    }

    // The pieces after the first go in with the layout held; once they are in,
    // or dropped, the view lays out the whole answer again, links and all.
    void longAnswerIsLaidOutOnceIn()
    {
        QStringList lines;
        for (int i = 0; i < 6000; ++i)
            lines << QStringLiteral("line %1 owner-%1@ex.com").arg(i);
        LookupForm form;
        form.resize(600, 600);
        // The form has to be shown, because the checks below need a viewport with its real width.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTextBrowser *view = browser(form, "answerTextBrowser");
        QTextDocument *doc = view->document();
        // Held, the page has no width; the view's scroll bar narrows it.
        const auto pageWidth = [doc] { return doc->pageSize().width(); };
        form.whoisAnswerChunk("big", lines.join(QLatin1Char('\n')));
        QTRY_VERIFY(!form.isRenderingAnswer());
        QCOMPARE(pageWidth(), qreal(view->viewport()->width()));
        // Qt lays out a long document in steps, so the last block may get its lines only after
        // further turns of the event loop.
        QTRY_VERIFY(doc->lastBlock().layout()->lineCount() > 0);
        QTextCursor last = doc->find(QStringLiteral("owner-5999@ex.com"));
        QCOMPARE(last.charFormat().anchorHref(), QStringLiteral("mailto:owner-5999@ex.com"));
        // A scroll range of more than fifty viewport heights shows that the layout covers the long
        // answer and not just its beginning.
        QVERIFY(view->verticalScrollBar()->maximum() > 50 * view->viewport()->height());

        form.whoisAnswerChunk("big", lines.join(QLatin1Char('\n')));
        QVERIFY(form.isRenderingAnswer());
        // Gives pending pieces a chance to go in, so that clearing happens in the middle of the
        // work. The page width must come back even though the answer was never completed.
        QCoreApplication::processEvents();
        form.clearAnswer();
        QCOMPARE(pageWidth(), qreal(view->viewport()->width()));
    }

    void pendingAnswerIsDroppedByClearAndCompletedBySave()
    {
        const QStringList lines(4000, QStringLiteral("a line of a long answer that goes on"));
        LookupForm form;
        form.whoisAnswerChunk("big", lines.join(QLatin1Char('\n')));
        form.clearAnswer();
        QVERIFY(!form.isRenderingAnswer());
        // A piece still scheduled after the clear would run here and leave text in the view.
        QCoreApplication::processEvents();
        QVERIFY(browser(form, "answerTextBrowser")->toPlainText().isEmpty());

        form.whoisAnswerChunk("big", (lines + QStringList{"the last line"}).join(QLatin1Char('\n')));
        QVERIFY(form.isRenderingAnswer());
        QTemporaryDir out;
        answerSaveWith(out.filePath("long.txt"));
        // The test runs no event loop between the chunk and the save, so saveAnswer() itself has
        // to put in the remaining pieces before it writes.
        form.saveAnswer();
        QVERIFY(readFile(out.filePath("long.txt")).trimmed().endsWith("the last line"));
    }

    void rawTextIsAppendedAsPlainText()
    {
        LookupForm form;
        form.whoisRawChunk("<b>one</b>\n");
        form.whoisRawChunk("two");
        form.whoisRawChunk(" three\n");
        // Chunks follow each other with nothing added between them, so "two" and " three" share a
        // line, and tags stay as characters.
        QCOMPARE(browser(form, "rawTextBrowser")->toPlainText(), QStringLiteral("<b>one</b>\ntwo three\n"));
    }

    // Markup in an answer names local files, a device and a data: image; none
    // may be read. A picture that was read would make the document as tall as
    // the picture; a style sheet that was read would colour the text.
    void answerMarkupLoadsNoResources()
    {
        // At 900 pixels the picture is three times the height limit checked below, so loading it
        // even once would show.
        QImage tall(20, 900, QImage::Format_RGB32);
        tall.fill(Qt::red);
        const QString picture = dir.filePath("tall.png");
        QVERIFY(tall.save(picture));
        const QString sheet = dir.filePath("evil.css");
        {
            QFile css(sheet);
            QVERIFY(css.open(QIODevice::WriteOnly));
            css.write("span { color: #ff0000; }");
        }
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            tall.save(&buffer, "PNG");
        }
        // The markup tries a style sheet, the picture as a plain path, a file URL and a data: URL,
        // and /dev/zero as both picture and background. Reading that device would never come to an
        // end.
        const QString markup =
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + sheet + "\"></head><body>"
            "<span>x</span><img src=\"" + picture + "\"><img src=\"file://" + picture + "\">"
            "<img src=\"/dev/zero\"><img src=\"data:image/png;base64," + QString::fromLatin1(png.toBase64()) +
            "\"><table style=\"background-image: url(/dev/zero)\"><tr><td>y</td></tr></table></body></html>";

        // Each view is paired with the tab that shows it, since it has to be visible to be
        // painted.
        const QList<QPair<const char *, int>> views = {
            {"answerTextBrowser", 0}, {"rawTextBrowser", 1}, {"logTextBrowser", 0}};
        for (const auto &[name, tab] : views) {
            LookupForm form;
            form.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
            form.resize(600, 600);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTextBrowser *view = browser(form, name);
            QVERIFY(qobject_cast<SafeTextBrowser *>(view));
            // Answers take the form's own route. The other views get the markup by setHtml(),
            // because whoisRawChunk() would insert it as plain text.
            if (QByteArray(name) == "answerTextBrowser")
                form.whoisAnswerChunk("server", QString(markup));
            else
                view->setHtml(markup);
            // Painting makes the document lay itself out and ask for its pictures, so the height
            // is measured only afterwards.
            view->grab();
            QVERIFY2(view->document()->documentLayout()->documentSize().height() < 300, name);
            // The first "x" in the document is the text of the span that the style sheet would
            // turn red.
            QTextCursor cursor = view->document()->find("x");
            QVERIFY(!cursor.isNull());
            QVERIFY2(cursor.charFormat().foreground().color() != QColor(0xff, 0, 0), name);
        }
    }

    void ownResourcesStillLoad()
    {
        SafeTextBrowser view;
        const QVariant own = view.loadResource(QTextDocument::ImageResource,
                                               QUrl("qrc:/qt-project.org/styles/commonstyle/images/file-16.png"));
        QCOMPARE(own.value<QImage>().size(), QSize(16, 16));
        const QVariant other = view.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile("/etc/hostname"));
        // A refused picture comes back as an image of one pixel by one, not as an empty value.
        QCOMPARE(other.value<QImage>().size(), QSize(1, 1));
    }

    void linksOpenOnlyForWebAndMail_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << "http://ex.com/" << true;
        QTest::newRow("https") << "https://ex.com/" << true;
        QTest::newRow("mailto") << "mailto:me@ex.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("relative") << "/etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://ex.com/" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "smb://host/share" << false;
    }

    void linksOpenOnlyForWebAndMail()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        LinkRecorder recorder;
        const QStringList schemes = {"http", "https", "mailto", "file", "ftp", "javascript", "smb"};
        // The schemes that must not open get the recorder too. A link opened by mistake is then
        // counted and does not start a program on the desktop.
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");

        LookupForm form;
        QTextBrowser *answer = browser(form, "answerTextBrowser");
        form.whoisAnswerChunk("server", QString("<p><a href=\"" + link + "\">link</a></p>"));
        // QTextBrowser can follow a clicked link itself and replace its content. The unchanged
        // HTML and the empty source show that the answer stays in place.
        const QString before = answer->toHtml();
        emit answer->anchorClicked(QUrl(link));
        QCOMPARE(recorder.opened.size(), opens ? 1 : 0);
        QCOMPARE(answer->toHtml(), before);
        QVERIFY(answer->source().isEmpty());

        // The log and raw views open nothing.
        emit browser(form, "logTextBrowser")->anchorClicked(QUrl(link));
        QCOMPARE(recorder.opened.size(), opens ? 1 : 0);

        // The handlers point at the local recorder, so they have to be removed before it goes out
        // of scope.
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // On the WhoIs tab .html and .htm in any case give HTML. Other names give text and gain .txt
    // unless they already end in it, so e.doc becomes e.doc.txt. The raw tab writes text even for
    // f.html, and the synopsis tab writes HTML under the name as chosen.
    void saveByTabAndName_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("html");
        QTest::newRow("WhoIs .html") << 0 << "a.html" << "a.html" << true;
        QTest::newRow("WhoIs upper-case .HTM") << 0 << "b.HTM" << "b.HTM" << true;
        QTest::newRow("WhoIs no extension") << 0 << "c" << "c.txt" << false;
        QTest::newRow("WhoIs .txt") << 0 << "d.txt" << "d.txt" << false;
        QTest::newRow("WhoIs other extension") << 0 << "e.doc" << "e.doc.txt" << false;
        QTest::newRow("Raw .html") << 1 << "f.html" << "f.html.txt" << false;
        QTest::newRow("Raw .TXT") << 1 << "g.TXT" << "g.TXT" << false;
        QTest::newRow("Synopsis no extension") << 2 << "h" << "h" << true;
    }

    void saveByTabAndName()
    {
        QFETCH(int, tab);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, html);

        LookupForm form;
        // Holds a no-break space and a double space, to show how each kind of file writes the
        // spaces that the body changed.
        form.whoisAnswerChunk("srv", QString("answer\u00a0text  two"));
        // Written as UTF-8, whatever the locale's encoding.
        form.whoisRawChunk("raw answer \u00e9\u4e2d\n");
        form.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
        QTemporaryDir out;
        answerSaveWith(out.filePath(chosen));
        form.saveAnswer();

        // Comparing the whole listing also catches a second file, such as one left under the name
        // before .txt was added.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{written});
        const QString content = readFile(out.filePath(written));
        QCOMPARE(content.contains("<html"), html);
        QVERIFY(!content.contains(QChar(0xA0)));
        if (tab == 0 && html)
            QVERIFY(content.contains("answer&nbsp;text&nbsp;&nbsp;two"));
        // simplified() folds line breaks and repeated spaces into one space, so this checks the
        // words and their order, not the spacing.
        if (tab == 0 && !html)
            QCOMPARE(content.simplified(), QStringLiteral("srv answer text two"));
        if (tab == 1)
            QCOMPARE(content, QStringLiteral("raw answer \u00e9\u4e2d\n"));
        QCOMPARE(QFileInfo(out.filePath(written)).ownerId(), uint(getuid()));
        QCOMPARE(AppSettings::stringValue(AppSettings::SaveFolder), QDir(out.path()).absolutePath());
        QVERIFY(warnings.isEmpty());
    }

    void cancelledSaveWritesNothingAndASavedFileIsReplaced()
    {
        LookupForm form;
        form.whoisAnswerChunk("srv", QString("answer"));
        QTemporaryDir out;
        AppSettings::setValue(AppSettings::SaveFolder, out.path());
        answerSaveWith(QString());
        form.saveAnswer();
        // Folders are listed as well as files, so nothing at all may have been created.
        QVERIFY(QDir(out.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(warnings.isEmpty());

        // An existing file is truncated, not appended to.
        QFile old(out.filePath("old.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Far longer than the new answer, so any old bytes left behind it would show in the
        // comparison.
        old.write(QByteArray(5000, 'z'));
        old.close();
        answerSaveWith(out.filePath("old.txt"));
        form.saveAnswer();
        QCOMPARE(readFile(out.filePath("old.txt")).simplified(), QStringLiteral("srv answer"));
    }

    // The tabs are chosen so that the name stays as given. The synopsis tab adds no extension,
    // whereas the other two would turn /dev/full into /dev/full.txt. That device can be opened but
    // refuses every write as if the disk were full, so the error appears only after opening.
    void failedSaveSaysWhy_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name"); // in a fresh folder, or absolute
        QTest::newRow("folder missing") << 0 << "missing/folder/x.html";
        QTest::newRow("a folder of that name") << 1 << "taken.txt";
        QTest::newRow("device full") << 2 << "/dev/full";
    }

    void failedSaveSaysWhy()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        if (name == QLatin1String("/dev/full") && !QFile::exists(name))
            QSKIP("no /dev/full here");
        LookupForm form;
        form.whoisAnswerChunk("srv", QString("answer"));
        form.whoisRawChunk("raw answer\n");
        form.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
        QTemporaryDir out;
        // A folder in the place of the file makes opening fail. Its name ends in .txt, so the raw
        // tab tries exactly this path.
        QVERIFY(QDir(out.path()).mkdir("taken.txt"));
        // filePath() returns an absolute name unchanged, so /dev/full does not end up under the
        // temporary folder.
        const QString path = QDir(out.path()).filePath(name);
        answerSaveWith(path);
        form.saveAnswer();

        QCOMPARE(warnings.size(), 1);
        const QString title = warnings.first().section(QLatin1Char('|'), 0, 0);
        // Takes everything after the first bar, so a bar within the message is kept.
        const QString text = warnings.first().section(QLatin1Char('|'), 1);
        QCOMPARE(title, QStringLiteral("Save Failed"));
        const QString opening = QStringLiteral("The file %1 could not be saved:\n");
        QVERIFY2(text.startsWith(opening.arg(QDir::toNativeSeparators(path))), qPrintable(text));
        // The reason follows the name.
        QVERIFY2(!text.section(QLatin1Char('\n'), 1).trimmed().isEmpty(), qPrintable(text));
        // Only the folder made above may remain, so a failed save leaves no partial file behind.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"taken.txt"});
        // Nowhere the next save should start.
        QVERIFY(AppSettings::stringValue(AppSettings::SaveFolder).isEmpty());
    }

    void printsTheCurrentTabWhenAccepted()
    {
        LookupForm form;
        form.whoisAnswerChunk("srv", QString("answer"));
        form.whoisRawChunk("raw");
        QTemporaryDir out;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);

        bool accept = false;
        // The handler refers to `accept` and reads it at each call, so changing the variable later
        // is enough to accept.
        ExportDialogs::setPrintHandler([&accept](QWidget *, QPrinter *) { return accept; });
        printer.setOutputFileName(out.filePath("cancelled.pdf"));
        form.print(&printer);
        // The output name was already set, so a missing file shows that nothing was printed after
        // the refusal.
        QVERIFY(!QFile::exists(out.filePath("cancelled.pdf")));

        accept = true;
        for (int tab : {0, 1}) {
            form.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
            const QString name = out.filePath(QString("tab%1.pdf").arg(tab));
            printer.setOutputFileName(name);
            form.print(&printer);
            // size() is 0 for a missing file as well, so this covers both a file that was never
            // made and an empty one.
            QVERIFY(QFileInfo(name).size() > 0);
        }
        // The handler refers to the local `accept` and must not stay set after this function
        // returns.
        ExportDialogs::setPrintHandler({});
    }
};

KESTOVA_GUI_TEST_MAIN(TestAnswerView)
#include "tst_answerview.moc"
