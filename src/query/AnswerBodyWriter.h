// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableFormat>

#include <functional>

class QTextCursor;

// Writes the body table of a plain-text answer into a document through the
// cursor, giving the same blocks, formats and links as inserting the table's
// HTML would, straight from the text: for a long answer converting it to HTML
// and parsing that back costs more than writing the document.
//
// The formats are not guessed: they are read from a small reference table
// that Qt imports from the same template, colours and style, so they follow
// whatever the importer makes of the style.
class AnswerBodyWriter
{
public:
    // Gives the HTML of the whole body table for a plain text.
    using TableHtml = std::function<QString(const QString &plain)>;

    explicit AnswerBodyWriter(const TableHtml &tableHtml);

    // False when the reference did not come out as expected; write() then
    // refuses everything.
    bool isUsable() const { return m_usable; }

    // Writes the table for `plain` at `cursor`, which sits in an empty block.
    // Returns false, writing nothing, for text holding characters the importer
    // treats in its own way (controls, object markers); the caller then
    // inserts the HTML itself.
    bool write(QTextCursor &cursor, const QString &plain) const;

private:
    class CellWriter;
    bool learn(const TableHtml &tableHtml);

    bool m_usable = false;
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
