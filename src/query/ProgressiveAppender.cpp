// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/ProgressiveAppender.h"

#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// Time spent filling the view per turn of the event loop.
constexpr qint64 sliceMs = 15;
} // namespace

ProgressiveAppender::ProgressiveAppender(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ProgressiveAppender::feed);
}

void ProgressiveAppender::append(const QString &html)
{
    append([html](QTextCursor &cursor) { cursor.insertHtml(html); });
}

void ProgressiveAppender::append(Writer piece)
{
    if (m_pending.empty()) {
        // Unlike QTextEdit::append, the view stays where it is: an answer
        // is read from its top, which a view showing its (empty) end would
        // scroll away.
        insertParagraph(piece);
        return;
    }
    appendLater(std::move(piece));
}

void ProgressiveAppender::appendLater(Writer piece)
{
    m_pending.push_back(std::move(piece));
    if (!m_timer.isActive())
        m_timer.start();
}

void ProgressiveAppender::flush()
{
    m_timer.stop();
    while (!m_pending.empty()) {
        const Writer piece = std::move(m_pending.front());
        m_pending.pop_front();
        insertParagraph(piece);
    }
    m_layout.release();
}

void ProgressiveAppender::clear()
{
    m_timer.stop();
    m_pending.clear();
    m_layout.release();
}

void ProgressiveAppender::feed()
{
    QElapsedTimer slice;
    slice.start();
    m_layout.hold();
    while (!m_pending.empty() && slice.elapsed() < sliceMs) {
        const Writer piece = std::move(m_pending.front());
        m_pending.pop_front();
        insertParagraph(piece);
    }
    if (!m_pending.empty())
        m_timer.start();
    else
        m_layout.release();
}

// As QTextEdit::append, without scrolling to the end: scrolling makes the view
// lay out the whole document after every piece.
void ProgressiveAppender::insertParagraph(const Writer &piece)
{
    QTextDocument *document = m_view->document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty())
        cursor.insertBlock(m_view->textCursor().blockFormat(), m_view->currentCharFormat());
    else
        cursor.setCharFormat(m_view->currentCharFormat());
    piece(cursor);
    cursor.endEditBlock();
}
