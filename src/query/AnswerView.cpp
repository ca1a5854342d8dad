// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/AnswerView.h"

#include <QTextBrowser>
#include <QTextCursor>

#include "common/AppSettings.h"
#include "query/AnswerBodyWriter.h"
#include "query/AnswerLinks.h"
#include "gui/GuiSettings.h"
#include "query/MarkupBudget.h"

namespace {

// Plain text of a long answer is shown as several body tables of about this
// size, appended one after another: Qt lays out a table in one go, so one
// table holding a whole long answer would freeze the window.
constexpr qsizetype answerPieceSize = 32 * 1024;

// Cuts at a paragraph break (exactly two line feeds, which the HTML turns into
// a paragraph end anyway), else at a line break, else anywhere.
QStringList splitLongAnswer(const QString &text)
{
    QStringList pieces;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (size - start > 2 * answerPieceSize) {
        const qsizetype from = start + answerPieceSize;
        const qsizetype limit = start + 2 * answerPieceSize;
        qsizetype cut = -1;
        qsizetype next = -1;
        // Searched within the window only, so a text without breaks stays linear.
        const QStringView window = QStringView(text).mid(from, limit - from);
        for (qsizetype found = window.indexOf(u"\n\n"); found >= 0;
             found = window.indexOf(u"\n\n", found + 1)) {
            const qsizetype at = from + found;
            const bool alone = (at + 2 >= size || text.at(at + 2) != QLatin1Char('\n'))
                && text.at(at - 1) != QLatin1Char('\n');
            if (alone) {
                cut = at;
                next = at + 2;
                break;
            }
        }
        if (cut < 0) {
            const qsizetype line = window.indexOf(QLatin1Char('\n'));
            if (line >= 0) {
                cut = from + line;
                next = cut + 1;
            } else {
                cut = next = from;
            }
        }
        pieces << text.mid(start, cut - start);
        start = next;
    }
    pieces << text.mid(start);
    return pieces;
}

} // namespace

AnswerView::AnswerView(QTextBrowser *view)
{
    m_appender.setView(view);
    reloadColours();
}

AnswerView::~AnswerView() = default;

void AnswerView::append(const QString &server, const QString &text)
{
    m_appender.append(
        QStringLiteral("<table width=\"100%\" bgcolor=\"%1\" style=\"%2 color: %3;\"><tr><td align=\"center\">%4</td></tr></table>")
            .arg(m_headerBackground.name(), m_headerStyle, m_headerForeground.name(), server.toHtmlEscaped()));
    // Markup too deep or too large for the HTML reader is shown as text.
    if (Qt::mightBeRichText(text) && MarkupBudget::fitsRendering(text)) {
        m_appender.append(text);
        return;
    }
    if (text.size() <= 2 * answerPieceSize) {
        m_appender.append(bodyTable(text));
        return;
    }
    // All pieces go in with the layout held, the view staying where it is.
    for (const QString &piece : splitLongAnswer(text))
        m_appender.appendLater(bodyTable(piece));
}

void AnswerView::clear()
{
    m_appender.clear();
}

void AnswerView::flush()
{
    m_appender.flush();
}

void AnswerView::reloadColours()
{
    m_headerBackground = GuiSettings::colour(AppSettings::ChunkHeaderBG);
    m_headerForeground = GuiSettings::colour(AppSettings::ChunkHeaderFG);
    m_headerStyle = AppSettings::stringValue(AppSettings::ChunkHeaderFont);
    m_bodyBackground = GuiSettings::colour(AppSettings::ChunkContentBG);
    m_bodyForeground = GuiSettings::colour(AppSettings::ChunkContentFG);
    m_bodyStyle = AppSettings::stringValue(AppSettings::ChunkContentFont);
    m_bodyWriter.reset();
}

// Tables are written straight into the document; the colours and styles are
// those of now, not of when the piece goes in.
ProgressiveAppender::Writer AnswerView::bodyTable(const QString &plain)
{
    const QString style = m_bodyStyle;
    const QString bg = m_bodyBackground.name();
    const QString fg = m_bodyForeground.name();
    const auto tableHtml = [style, bg, fg](const QString &html) {
        return QStringLiteral("<table width=\"100%\" bgcolor=\"%1\" style=\"%2 color: %3;\"><tr><td>%4</td></tr></table>")
            .arg(bg, style, fg, html);
    };
    if (!m_bodyWriter) {
        m_bodyWriter = std::make_shared<const AnswerBodyWriter>(
            [tableHtml, style](const QString &text) { return tableHtml(htmlOfPlainText(text, style)); });
    }
    return [writer = m_bodyWriter, tableHtml, style, plain](QTextCursor &cursor) {
        if (!writer->write(cursor, plain))
            cursor.insertHtml(tableHtml(htmlOfPlainText(plain, style)));
    };
}

QString AnswerView::paragraphTag(const QString &style)
{
    return style.isEmpty() ? QStringLiteral("<p>") : QStringLiteral("<p style=\"%1\">").arg(style);
}

namespace {

// Characters the plain-text conversion writes as something else.
bool needsRewriting(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('<') || c == QLatin1Char('>')
        || c == QLatin1Char('&') || c.isSpace();
}

} // namespace

QString AnswerView::htmlOfPlainText(const QString &plain, const QString &style)
{
    const QString openTag = paragraphTag(style);
    QString html;
    html.reserve(plain.size() * 2 + openTag.size() + 8);
    html += openTag;
    qsizetype col = 0;
    const qsizetype size = plain.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = plain.at(i);
        if (c == QLatin1Char('\n')) {
            qsizetype n = 0;
            while (i < size && plain.at(i) == QLatin1Char('\n')) {
                ++n;
                ++i;
            }
            if (n == 1) {
                html += QLatin1String("<br>\n");
            } else {
                html += QLatin1String("</p>\n");
                for (qsizetype k = 0; k < n - 2; ++k)
                    html += QLatin1String("<br>\n");
                html += openTag;
            }
            col = 0;
            continue;
        }
        if (c == QLatin1Char('\t')) {
            html += QLatin1String("&nbsp;");
            ++col;
            while (col % 8 != 0) {
                html += QLatin1String("&nbsp;");
                ++col;
            }
        } else if (c.isSpace()) {
            html += QLatin1String("&nbsp;");
        } else if (c == QLatin1Char('<')) {
            html += QLatin1String("&lt;");
        } else if (c == QLatin1Char('>')) {
            html += QLatin1String("&gt;");
        } else if (c == QLatin1Char('&')) {
            html += QLatin1String("&amp;");
        } else {
            // A run of characters that stand for themselves goes over at once.
            const qsizetype start = i;
            while (i < size && !needsRewriting(plain.at(i)))
                ++i;
            html += QStringView(plain).mid(start, i - start);
            col += i - start;
            continue;
        }
        ++col;
        ++i;
    }
    if (col != 0)
        html += QLatin1String("</p>");

    return AnswerLinks::added(html);
}
