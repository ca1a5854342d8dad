// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/DeferredLayout.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

class QTextCursor;
class QTextEdit;

// Appends paragraphs to a text view. A long answer is handed over as many
// pieces, which go in a few at a time from the event loop, so the window stays
// responsive while it fills. Pieces always reach the view in the order given.
// Queued pieces go in without being laid out; once the last is in, Qt lays
// the document out in the background, starting with what is on screen. (A
// first piece laid out at once made the held ones several times slower.)
class ProgressiveAppender : public QObject
{
    Q_OBJECT
public:
    // Writes a piece at the cursor, which sits in a new empty paragraph at
    // the end of the view's document, when the piece's turn comes.
    using Writer = std::function<void(QTextCursor &)>;

    explicit ProgressiveAppender(QObject *parent = nullptr);

    void setView(QTextEdit *view)
    {
        m_view = view;
        m_layout.setView(view);
    }
    // Appended at once as a new paragraph when nothing is waiting, else queued.
    void append(const QString &html);
    void append(Writer piece);
    // Always queued; the view gets it on a later turn of the event loop.
    void appendLater(Writer piece);
    // Appends everything still waiting, now.
    void flush();
    // Drops everything still waiting.
    void clear();
    bool isIdle() const { return m_pending.empty(); }

private:
    void feed();
    void insertParagraph(const Writer &piece);

    QTextEdit *m_view = nullptr;
    DeferredLayout m_layout;
    std::deque<Writer> m_pending;
    QTimer m_timer;
};
