// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "query/AnswerBodyWriter.h"
#include "query/AnswerView.h"
#include "TestMain.h"

namespace {

// Builds the one-cell table that both routes start from. `style` must be empty or end in a
// semicolon, because the colour declaration follows it directly.
QString tableHtml(const QString &style, const QString &content)
{
    // All four values go in through one arg() call. With chained calls, a "%1" inside the answer
    // text would be taken for a place marker and replaced.
    return QStringLiteral("<table width=\"100%\" bgcolor=\"%1\" style=\"%2 color: %3;\"><tr><td>%4</td></tr></table>")
        .arg(QStringLiteral("#fafbfc"), style, QStringLiteral("#102030"), content);
}

// Gives a format as "key=value" pairs with hexadecimal keys, for example 821=#ff102030 for a text
// colour. The map is sorted by key, so equal formats give equal strings.
QString properties(const QTextFormat &format)
{
    QStringList list;
    const QMap<int, QVariant> map = format.properties();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QString value;
        // A brush has no string form of its own, so toString() would give nothing and two
        // different colours would look equal. The name with alpha tells them apart.
        if (it.value().canConvert<QBrush>() && it.value().metaType().id() == QMetaType::QBrush)
            value = it.value().value<QBrush>().color().name(QColor::HexArgb);
        else
            value = it.value().toString();
        list << QStringLiteral("%1=%2").arg(it.key(), 0, 16).arg(value);
    }
    return list.join(QLatin1Char(','));
}

// Everything about a document's structure that shows: frames and their
// formats, blocks with their formats, and the formatted runs of text.
void describe(QTextFrame *frame, QStringList &out)
{
    // The class name separates a QTextTable from a plain QTextFrame.
    out << QStringLiteral("frame %1 {%2}").arg(QLatin1String(frame->metaObject()->className()),
                                               properties(frame->format()));
    // One cell is enough here, since the tables under test have only one. Its format is kept apart
    // from the table's own format.
    if (auto *table = qobject_cast<QTextTable *>(frame))
        out << QStringLiteral("cell {%1}").arg(properties(table->cellAt(0, 0).format()));
    // The iterator stops at either a child frame or a block. Descending into the child at once
    // keeps the output in document order.
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            describe(child, out);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        // The block's character format is listed as well because an empty paragraph has no
        // fragments that would show it.
        out << QStringLiteral("block {%1} {%2}").arg(properties(block.blockFormat()), properties(block.charFormat()));
        for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f)
            out << QStringLiteral("  '%1' {%2}").arg(f.fragment().text(), properties(f.fragment().charFormat()));
    }
}

QStringList describe(QTextDocument &document)
{
    QStringList out;
    describe(document.rootFrame(), out);
    return out;
}

// The document as a narrow view shows it, long lines wrapped.
QImage picture(QTextDocument &document)
{
    // The width must be set before size() is read, since the height depends on how the lines wrap.
    document.setTextWidth(240);
    QImage image(document.size().toSize(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Without the fill, equal documents could give unequal
    // pictures.
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    return image;
}

// A document as the answer view holds it: a header, then the body in a new
// paragraph, then whatever comes next.
void startDocument(QTextDocument &document, QTextCursor &cursor)
{
    // compare() passes the same cursor for its second document, so it has to be tied to the new
    // one here.
    cursor = QTextCursor(&document);
    cursor.insertHtml(QStringLiteral("<table><tr><td>header</td></tr></table>"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
}

// Adds a paragraph after the body, so formatting that leaks out of the body shows up in the
// comparison. Moving to the end first makes this independent of where the body left the cursor.
void finishDocument(QTextCursor &cursor)
{
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("next"));
}

} // namespace

// Holds AnswerBodyWriter to the result of Qt's HTML importer. Each text goes into two documents,
// once by each route, and the two must agree in structure, exported HTML and painted pixels.
class TestAnswerBody : public QObject
{
    Q_OBJECT
private:
    // Writes `plain` both ways and compares; returns whether the writer took it.
    bool compare(const QString &plain, const QString &style)
    {
        const QString html = AnswerView::htmlOfPlainText(plain, style);
        QTextDocument expected;
        QTextCursor cursor;
        startDocument(expected, cursor);
        cursor.insertHtml(tableHtml(style, html));
        finishDocument(cursor);

        // The writer gets the very markup that the expected document was built from. The lambda
        // refers to `style`, which outlives this local writer.
        const AnswerBodyWriter writer([&style](const QString &text) {
            return tableHtml(style, AnswerView::htmlOfPlainText(text, style));
        });
        // QVERIFY and QCOMPARE leave the enclosing function with a bare return, which a function
        // returning bool does not allow, so they run inside a void lambda. A failure ends only the
        // lambda, and callers therefore ask currentTestFailed().
        [&] { QVERIFY(writer.isUsable()); }();
        QTextDocument written;
        startDocument(written, cursor);
        const bool taken = writer.write(cursor, plain);
        // A refused text takes the importer's route at the same cursor. This matches the expected
        // document only if write() left the document untouched when it returned false.
        if (!taken)
            cursor.insertHtml(tableHtml(style, html));
        finishDocument(cursor);

        const QStringList want = describe(expected);
        const QStringList got = describe(written);
        // value() gives an empty string past the end, so a list that is too short also shows up as
        // a difference. Only the first one is printed, with control characters percent-encoded.
        for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
            if (want.value(i) != got.value(i)) {
                qWarning().noquote() << "text:" << plain.toUtf8().toPercentEncoding(" ") << "\nline" << i
                                     << "\nwant:" << want.value(i) << "\ngot: " << got.value(i);
                break;
            }
        }
        [&] {
            QCOMPARE(got, want);
            QCOMPARE(written.toHtml(), expected.toHtml());
            QCOMPARE(picture(written), picture(expected));
        }();
        return taken;
    }

private Q_SLOTS:
    // `direct` says whether the writer must take the text itself. The documents have to match in
    // either case.
    void sameDocumentAsTheImporter_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<bool>("direct");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("one line with spaces and escapes") << "a  b <x> & \"y\"" << true;
        QTest::newRow("line breaks and paragraphs") << "a\nb\n\nc\n\n\nd\n\n\n\ne" << true;
        QTest::newRow("leading line feeds") << "\na" << true;
        QTest::newRow("leading paragraph break") << "\n\na" << true;
        QTest::newRow("leading three line feeds") << "\n\n\na" << true;
        QTest::newRow("trailing line feeds") << "a\n\n\n\n" << true;
        QTest::newRow("only line feeds") << "\n\n\n" << true;
        QTest::newRow("tabs") << "\tx\ty\t\tz" << true;
        QTest::newRow("links") << "see http://ex.com/p, me@ex.com (mailto:a@b.c)\nwww.ex.org x www.no" << true;
        QTest::newRow("link before a line break") << "http://a.b\nx@y.z\n\nwww.c.d" << true;
        QTest::newRow("link after a line break") << "a\nhttp://a.b" << true;
        QTest::newRow("no-break space, other spaces") << "a\u00a0b\u2003c\u3000d\re\vf\fg" << true;
        QTest::newRow("non-Latin text") << "\u0434\u043e\u043c\u0435\u043d \u4f8b\u3048 \u0645\u062b\u0627\u0644 \U0001F600" << true;
        QTest::newRow("line and paragraph separators") << "a\u2028b\u2029c" << true;
        QTest::newRow("lines wider than the band")
            << QString("Registrant Organization: " + QString(60, 'x') + "\n" + QString(40, 'y') + " z@ex.com") << true;
        // The literals are split because a hex escape takes in every hex digit that follows:
        // "\x01b" would be the single character 0x1b.
        QTest::newRow("control characters") << QString("a\x01" "b\x7f" "c\x1b[0m") << false;
        // Qt's text documents use U+FDD0 and U+FDD1 to mark the start and end of a frame, and
        // U+FFFC for an inline object, so they cannot stand as ordinary text.
        QTest::newRow("frame markers") << "a\ufdd0b\ufdd1c\ufffcd" << false;
        QTest::newRow("nul") << QString(QChar(0)) + "x" << false;
    }

    void sameDocumentAsTheImporter()
    {
        QFETCH(QString, plain);
        QFETCH(bool, direct);
        for (const QString &style : {QString(), QStringLiteral("font-family: 'DejaVu Serif'; font-size: 15pt;"),
                                     QStringLiteral("font-family: 'Sans'; font-size: 9pt; font-weight: bold; "
                                                    "font-style: italic; text-decoration: underline;")}) {
            QCOMPARE(compare(plain, style), direct);
            // A mismatch inside compare() does not stop this function, so it is checked after each
            // style.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Random answers made of the pieces that matter to the rules: line feeds,
    // tabs, spaces, escapes, link starts and name characters.
    void randomAnswersGiveTheSameDocument()
    {
        const QStringList pieces = {"\n", "\n\n", "\n\n\n", "\t", " ", "  ", "<", ">", "&", "a", "Bc", "9",
                                    ".", "-", "_", "@", "x@y.z", "http://", "http://h.x/p", "www.", "www.w.x",
                                    "mailto:", "mailto:m@n.o", ":", "/", "\u00e9", "\u00a0", "\r\n", "\""};
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator rng(20261215);
        const QString style = QStringLiteral("font-family: 'DejaVu Sans'; font-size: 11pt;");
        for (int round = 0; round < 400; ++round) {
            QString text;
            // The count runs from 0 to 39, so an empty answer can occur too.
            const int count = int(rng.bounded(40));
            for (int i = 0; i < count; ++i)
                text += pieces.at(int(rng.bounded(qsizetype(pieces.size()))));
            QVERIFY(compare(text, style));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A style the importer does not make a plain paragraph of leaves the
    // writer unusable, so every body goes through the importer.
    void unexpectedReferenceIsRefused()
    {
        const AnswerBodyWriter writer([](const QString &) { return QStringLiteral("<p>not a table</p>"); });
        QVERIFY(!writer.isUsable());
        QTextDocument document;
        QTextCursor cursor(&document);
        // A refusal must return false and write nothing, which is what the fallback in compare()
        // relies on.
        QVERIFY(!writer.write(cursor, QStringLiteral("x")));
        QVERIFY(document.isEmpty());
    }
};

KESTOVA_GUI_TEST_MAIN(TestAnswerBody)
#include "tst_answerbody.moc"
