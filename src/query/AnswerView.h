// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <memory>

#include "query/ProgressiveAppender.h"

class AnswerBodyWriter;
class QTextBrowser;

// The "WhoIs" view of a query window: each answer under a header naming its
// server, in the colours and styles of the settings. Plain text becomes HTML
// paragraphs with links; long answers go in piece by piece without freezing
// the window; markup too costly for Qt's HTML reader is shown as text.
class AnswerView
{
public:
    explicit AnswerView(QTextBrowser *view);
    ~AnswerView();
    AnswerView(const AnswerView &) = delete;
    AnswerView &operator=(const AnswerView &) = delete;

    // One answer, headed by the server's name (shown as text).
    void append(const QString &server, const QString &text);
    // Empties the view, dropping pieces not yet in.
    void clear();
    // Puts every piece still waiting into the view now.
    void flush();
    // False while a long answer is still going in.
    bool isIdle() const { return m_appender.isIdle(); }
    // Re-reads the colours and styles; answers from now on take them.
    void reloadColours();

    // Plain text to HTML paragraphs with escaped characters, kept line breaks
    // and tabs, and links for web and mail addresses.
    static QString htmlOfPlainText(const QString &plain, const QString &style);

private:
    ProgressiveAppender::Writer bodyTable(const QString &plain);
    static QString paragraphTag(const QString &style);

    ProgressiveAppender m_appender;
    QColor m_headerBackground;
    QColor m_headerForeground;
    QString m_headerStyle;
    QColor m_bodyBackground;
    QColor m_bodyForeground;
    QString m_bodyStyle;
    // Formats of the body tables for the colours and styles above.
    std::shared_ptr<const AnswerBodyWriter> m_bodyWriter;
};
