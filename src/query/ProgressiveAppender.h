#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

class QTextEdit;

// Appends HTML paragraphs to a text view. A long answer is handed over as many
// pieces, which go in a few at a time from the event loop, so the window stays
// responsive while it fills. Pieces always reach the view in the order given.
class ProgressiveAppender : public QObject
{
    Q_OBJECT
public:
    // Builds the HTML of a piece when its turn comes.
    using Builder = std::function<QString()>;

    explicit ProgressiveAppender(QObject *parent = nullptr);

    void setView(QTextEdit *view) { m_view = view; }
    // Appended at once as a new paragraph when nothing is waiting, else queued.
    void append(const QString &html);
    // Always queued; the view gets it on a later turn of the event loop.
    void appendLater(Builder piece);
    // Appends everything still waiting, now.
    void flush();
    // Drops everything still waiting.
    void clear();
    bool isIdle() const { return m_pending.empty(); }

private:
    void feed();
    void insertParagraph(const QString &html);

    QTextEdit *m_view = nullptr;
    std::deque<Builder> m_pending;
    QTimer m_timer;
};
