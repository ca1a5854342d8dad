// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/AnswerBodyWriter.h"

#include "query/AnswerLinks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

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
// Line feeds, tabs and spaces are not among them: the HTML writes them as
// line breaks and no-break spaces.
bool needsImporter(QChar c)
{
    const char16_t u = c.unicode();
    if (u == '\n' || u == '\t' || c.isSpace())
        return false;
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0xfdd0 || u == 0xfdd1 || u == 0xfffc || u == 0xfeff;
}

// Characters the plain-text conversion writes as something else than
// themselves in the document.
bool isRewritten(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\t') || c.isSpace();
}

} // namespace

// Writes the paragraphs and line breaks of the table's one cell as the
// importer makes them of the HTML's paragraphs, line breaks and links.
class AnswerBodyWriter::CellWriter
{
public:
    CellWriter(const AnswerBodyWriter &formats, QTextCursor cell)
        : m_formats(formats)
        , m_cell(std::move(cell))
        , m_linkFormat(formats.m_anchorFormat)
    {
    }

    // A paragraph starts: an empty one before it merges into it.
    void openParagraph()
    {
        flush();
        if (m_block == Block::Fresh)
            m_cell.setBlockFormat(m_formats.m_firstBlockFormat);
        else if (m_block == Block::Paragraph && m_blockEmpty)
            m_cell.setBlockFormat(m_formats.m_mergedBlockFormat);
        else
            m_cell.insertBlock(m_formats.m_paragraphFormat, m_formats.m_paragraphCharFormat);
        m_block = Block::Paragraph;
        m_blockEmpty = true;
    }

    // Line breaks between paragraphs share a block of their own.
    void breakBetweenParagraphs()
    {
        flush();
        if (m_block != Block::Breaks) {
            m_cell.insertBlock(m_formats.m_breakBlockFormat, m_formats.m_breakBlockCharFormat);
            m_block = Block::Breaks;
        }
        m_cell.insertText(QString(QChar::LineSeparator), m_formats.m_textFormat);
        m_blockEmpty = false;
    }

    void addText(QStringView text)
    {
        m_text += text;
        m_blockEmpty = false;
    }

    void addText(QChar c, qsizetype count = 1)
    {
        m_text.append(QString(count, c));
        m_blockEmpty = false;
    }

    void addLink(QStringView text, const QString &href)
    {
        flush();
        m_linkFormat.setAnchorHref(href);
        m_cell.insertText(text.toString(), m_linkFormat);
        m_blockEmpty = false;
    }

    // Text of one format goes in as one piece.
    void flush()
    {
        if (m_text.isEmpty())
            return;
        m_cell.insertText(m_text, m_formats.m_textFormat);
        m_text.resize(0);
    }

private:
    enum class Block { Fresh, Paragraph, Breaks };

    const AnswerBodyWriter &m_formats;
    QTextCursor m_cell;
    QTextCharFormat m_linkFormat;
    QString m_text;
    Block m_block = Block::Fresh;
    bool m_blockEmpty = true;
};

AnswerBodyWriter::AnswerBodyWriter(const TableHtml &tableHtml)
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

// Follows the plain-text conversion character by character: a single line
// feed breaks the line, two end the paragraph and every further one adds a
// line break between paragraphs; tabs and spaces become no-break spaces, a
// tab up to the next stop of its column counter.
bool AnswerBodyWriter::write(QTextCursor &cursor, const QString &plain) const
{
    if (!m_usable || std::any_of(plain.cbegin(), plain.cend(), needsImporter))
        return false;
    const std::vector<AnswerLinks::Link> links = AnswerLinks::inPlainText(plain);
    auto link = links.cbegin();

    QTextTable *table = cursor.insertTable(1, 1, m_tableFormat);
    table->cellAt(0, 0).setFormat(m_cellFormat);
    CellWriter cell(*this, table->cellAt(0, 0).firstCursorPosition());
    cell.openParagraph();
    const QStringView text(plain);
    const qsizetype size = plain.size();
    qsizetype column = 0;
    for (qsizetype i = 0; i < size;) {
        if (link != links.cend() && link->start == i) {
            cell.addLink(text.mid(i, link->length), link->href);
            column += link->length;
            i += link->length;
            ++link;
            continue;
        }
        const QChar c = plain.at(i);
        if (c == QLatin1Char('\n')) {
            qsizetype feeds = 0;
            for (; i < size && plain.at(i) == QLatin1Char('\n'); ++i)
                ++feeds;
            if (feeds == 1) {
                cell.addText(QChar(QChar::LineSeparator));
            } else {
                for (qsizetype k = 0; k < feeds - 2; ++k)
                    cell.breakBetweenParagraphs();
                cell.openParagraph();
            }
            column = 0;
        } else if (c == QLatin1Char('\t')) {
            // The conversion's counter also counts the tab itself.
            const qsizetype spaces = 8 - column % 8;
            cell.addText(QChar(QChar::Nbsp), spaces);
            column += spaces + 1;
            ++i;
        } else if (c.isSpace()) {
            cell.addText(QChar(QChar::Nbsp));
            ++column;
            ++i;
        } else {
            // A run of characters that stand for themselves goes over at once.
            const qsizetype limit = link != links.cend() ? link->start : size;
            qsizetype end = i + 1;
            while (end < limit && !isRewritten(plain.at(end)))
                ++end;
            cell.addText(text.mid(i, end - i));
            column += end - i;
            i = end;
        }
    }
    cell.flush();
    cursor.setPosition(table->lastPosition() + 1);
    return true;
}
