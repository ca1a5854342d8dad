// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/AnswerBodyWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The reference: a paragraph with a link, a line break between paragraphs,
// and a second paragraph.
const QString &referenceText()
{
    static const QString text = QStringLiteral("x http://r.example y\n\n\nz");
    return text;
}

// A text starting with a paragraph break starts with an empty paragraph,
// which the importer merges into the next one.
const QString &mergeReferenceText()
{
    static const QString text = QStringLiteral("\n\nz");
    return text;
}

QTextTable *onlyTable(QTextDocument &document)
{
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    if (frames.size() != 1)
        return nullptr;
    auto *table = qobject_cast<QTextTable *>(frames.first());
    if (!table || table->rows() != 1 || table->columns() != 1)
        return nullptr;
    return table;
}

QList<QTextBlock> cellBlocks(QTextTable *table)
{
    QList<QTextBlock> blocks;
    const QTextTableCell cell = table->cellAt(0, 0);
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            return {};
        blocks << it.currentBlock();
    }
    return blocks;
}

QList<QTextFragment> fragments(const QTextBlock &block)
{
    QList<QTextFragment> list;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        list << it.fragment();
    return list;
}

// Characters the importer and the cursor may treat differently (controls,
// frame and object markers); a text holding one goes through the importer.
bool needsImporter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0xfdd0 || u == 0xfdd1 || u == 0xfffc
        || u == 0x2028 || u == 0x2029 || u == 0xfeff;
}

} // namespace

struct AnswerBodyWriter::Op
{
    enum Kind { Open, Text, Link, Break } kind;
    QString text;
    QString href;
};

AnswerBodyWriter::AnswerBodyWriter(const TableHtml &tableHtml, const QString &openTag)
    : m_openTag(openTag)
{
    m_usable = learn(tableHtml);
}

bool AnswerBodyWriter::learn(const TableHtml &tableHtml)
{
    QTextDocument reference;
    QTextCursor(&reference).insertHtml(tableHtml(referenceText()));
    QTextTable *table = onlyTable(reference);
    if (!table)
        return false;
    const QList<QTextBlock> blocks = cellBlocks(table);
    if (blocks.size() != 3 || blocks.at(0).text() != QStringLiteral("x\u00a0http://r.example\u00a0y")
        || blocks.at(1).text() != QString(QChar::LineSeparator) || blocks.at(2).text() != QLatin1String("z"))
        return false;
    const QList<QTextFragment> first = fragments(blocks.at(0));
    const QList<QTextFragment> breaks = fragments(blocks.at(1));
    if (first.size() != 3 || breaks.size() != 1 || first.at(0).charFormat() != first.at(2).charFormat()
        || breaks.at(0).charFormat() != first.at(0).charFormat()
        || fragments(blocks.at(2)).value(0).charFormat() != first.at(0).charFormat()
        || first.at(1).charFormat().anchorHref() != QLatin1String("http://r.example"))
        return false;

    m_tableFormat = table->format();
    m_cellFormat = table->cellAt(0, 0).format();
    m_firstBlockFormat = blocks.at(0).blockFormat();
    m_breakBlockFormat = blocks.at(1).blockFormat();
    m_breakBlockCharFormat = blocks.at(1).charFormat();
    m_paragraphFormat = blocks.at(2).blockFormat();
    m_paragraphCharFormat = blocks.at(2).charFormat();
    m_textFormat = first.at(0).charFormat();
    m_anchorFormat = first.at(1).charFormat();

    QTextDocument merged;
    QTextCursor(&merged).insertHtml(tableHtml(mergeReferenceText()));
    QTextTable *mergedTable = onlyTable(merged);
    if (!mergedTable)
        return false;
    const QList<QTextBlock> mergedBlocks = cellBlocks(mergedTable);
    if (mergedBlocks.size() != 1 || mergedBlocks.at(0).text() != QLatin1String("z"))
        return false;
    m_mergedBlockFormat = mergedBlocks.at(0).blockFormat();
    return true;
}

// Reads the little HTML the plain-text conversion writes: paragraph tags,
// line breaks, links, four entities and text. Anything else is refused.
bool AnswerBodyWriter::parse(const QString &html, std::vector<Op> &ops) const
{
    const qsizetype size = html.size();
    QString text;
    const auto flushText = [&ops, &text] {
        if (!text.isEmpty()) {
            ops.push_back({Op::Text, text, {}});
            text.clear();
        }
    };
    const QStringView view(html);
    bool inParagraph = false;
    for (qsizetype i = 0; i < size;) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const QStringView rest = view.sliced(i);
            if (!rest.startsWith(u"<br>") || !inParagraph)
                flushText();
            if (rest.startsWith(m_openTag)) {
                ops.push_back({Op::Open, {}, {}});
                inParagraph = true;
                i += m_openTag.size();
            } else if (rest.startsWith(u"</p>")) {
                inParagraph = false;
                i += 4;
            } else if (rest.startsWith(u"<br>")) {
                // Inside a paragraph a line break is a character of the text.
                if (inParagraph)
                    text += QChar(QChar::LineSeparator);
                else
                    ops.push_back({Op::Break, {}, {}});
                i += 4;
            } else if (rest.startsWith(u"<a href=\"") && inParagraph) {
                const qsizetype hrefStart = i + 9;
                const qsizetype hrefEnd = html.indexOf(QLatin1Char('"'), hrefStart);
                if (hrefEnd < 0 || hrefEnd + 1 >= size || html.at(hrefEnd + 1) != QLatin1Char('>'))
                    return false;
                const qsizetype close = html.indexOf(QLatin1String("</a>"), hrefEnd + 2);
                if (close < 0)
                    return false;
                const QString linkText = html.mid(hrefEnd + 2, close - hrefEnd - 2);
                // Link texts are names and addresses: no markup or entities.
                for (const QChar l : linkText) {
                    if (l == QLatin1Char('<') || l == QLatin1Char('&') || needsImporter(l))
                        return false;
                }
                if (linkText.isEmpty())
                    return false;
                ops.push_back({Op::Link, linkText, html.mid(hrefStart, hrefEnd - hrefStart)});
                i = close + 4;
            } else {
                return false;
            }
        } else if (c == QLatin1Char('\n') && !inParagraph) {
            // Written after a paragraph end or a line break between
            // paragraphs, where the importer drops it as white space.
            ++i;
        } else if (!inParagraph) {
            // The conversion writes text only inside paragraphs.
            return false;
        } else if (c == QLatin1Char('&')) {
            const QStringView rest = view.sliced(i);
            if (rest.startsWith(u"&nbsp;")) {
                text += QChar(QChar::Nbsp);
                i += 6;
            } else if (rest.startsWith(u"&lt;")) {
                text += QLatin1Char('<');
                i += 4;
            } else if (rest.startsWith(u"&gt;")) {
                text += QLatin1Char('>');
                i += 4;
            } else if (rest.startsWith(u"&amp;")) {
                text += QLatin1Char('&');
                i += 5;
            } else {
                return false;
            }
        } else if (c == QLatin1Char('\n')) {
            // Only ever written after a line break, where the importer drops
            // it as white space.
            ++i;
        } else {
            // A run of ordinary characters goes in at once.
            qsizetype end = i;
            while (end < size) {
                const QChar e = html.at(end);
                if (e == QLatin1Char('<') || e == QLatin1Char('&') || e == QLatin1Char('\n'))
                    break;
                if (needsImporter(e))
                    return false;
                ++end;
            }
            text += view.sliced(i, end - i);
            i = end;
        }
    }
    flushText();
    return true;
}

bool AnswerBodyWriter::write(QTextCursor &cursor, const QString &html) const
{
    if (!m_usable)
        return false;
    std::vector<Op> ops;
    if (!parse(html, ops) || ops.empty() || ops.front().kind != Op::Open)
        return false;

    enum class Block { Fresh, Paragraph, Breaks };
    QTextTable *table = cursor.insertTable(1, 1, m_tableFormat);
    table->cellAt(0, 0).setFormat(m_cellFormat);
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    Block block = Block::Fresh;
    bool blockEmpty = true;
    QTextCharFormat linkFormat = m_anchorFormat;
    for (const Op &op : ops) {
        switch (op.kind) {
        case Op::Open:
            if (block == Block::Fresh) {
                cell.setBlockFormat(m_firstBlockFormat);
            } else if (block == Block::Paragraph && blockEmpty) {
                cell.setBlockFormat(m_mergedBlockFormat);
            } else {
                cell.insertBlock(m_paragraphFormat, m_paragraphCharFormat);
            }
            block = Block::Paragraph;
            blockEmpty = true;
            break;
        case Op::Break:
            // Line breaks between paragraphs share a block of their own.
            if (block != Block::Breaks) {
                cell.insertBlock(m_breakBlockFormat, m_breakBlockCharFormat);
                block = Block::Breaks;
            }
            cell.insertText(QString(QChar::LineSeparator), m_textFormat);
            blockEmpty = false;
            break;
        case Op::Text:
            cell.insertText(op.text, m_textFormat);
            blockEmpty = false;
            break;
        case Op::Link:
            linkFormat.setAnchorHref(op.href);
            cell.insertText(op.text, linkFormat);
            blockEmpty = false;
            break;
        }
    }
    cursor.setPosition(table->lastPosition() + 1);
    return true;
}
