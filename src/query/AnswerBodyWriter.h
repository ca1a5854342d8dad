// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableFormat>

#include <functional>
#include <vector>

class QTextCursor;

// Writes the body table of a plain-text answer into a document through the
// cursor, giving the same blocks, formats and links as inserting the table's
// HTML would, without Qt's HTML parser: for a long answer parsing costs about
// as much as laying the text out.
//
// The formats are not guessed: they are read from a small reference table
// that Qt imports from the same template, colours and style, so they follow
// whatever the importer makes of the style.
class AnswerBodyWriter
{
public:
    // Gives the HTML of the whole body table for a plain text.
    using TableHtml = std::function<QString(const QString &plain)>;

    // `openTag` is the paragraph tag the conversion writes.
    AnswerBodyWriter(const TableHtml &tableHtml, const QString &openTag);

    // False when the reference did not come out as expected; write() then
    // refuses everything.
    bool isUsable() const { return m_usable; }

    // Writes the table for `html` (output of the plain-text conversion with
    // this writer's paragraph tag) at `cursor`, which sits in an empty block.
    // Returns false, writing nothing, for text it does not know how to render
    // exactly like the importer; the caller then inserts the HTML itself.
    bool write(QTextCursor &cursor, const QString &html) const;

private:
    struct Op;
    bool parse(const QString &html, std::vector<Op> &ops) const;
    bool learn(const TableHtml &tableHtml);

    bool m_usable = false;
    QString m_openTag;
    QTextTableFormat m_tableFormat;
    QTextCharFormat m_cellFormat;
    QTextBlockFormat m_firstBlockFormat;
    QTextBlockFormat m_mergedBlockFormat;
    QTextBlockFormat m_paragraphFormat;
    QTextCharFormat m_paragraphCharFormat;
    QTextBlockFormat m_breakBlockFormat;
    QTextCharFormat m_breakBlockCharFormat;
    QTextCharFormat m_textFormat;
    QTextCharFormat m_anchorFormat;
};
