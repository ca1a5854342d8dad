// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/HtmlToText.h"

#include <QSet>

#include "common/HtmlEntities.h"

namespace {

// Elements whose start or end begins a new line.
bool endsLine(const QString &name)
{
    static const QSet<QString> names{
        QStringLiteral("p"),       QStringLiteral("div"),     QStringLiteral("tr"),
        QStringLiteral("td"),      QStringLiteral("th"),      QStringLiteral("li"),
        QStringLiteral("h1"),      QStringLiteral("h2"),      QStringLiteral("h3"),
        QStringLiteral("h4"),      QStringLiteral("h5"),      QStringLiteral("h6"),
        QStringLiteral("table"),   QStringLiteral("ul"),      QStringLiteral("ol"),
        QStringLiteral("dl"),      QStringLiteral("dt"),      QStringLiteral("dd"),
        QStringLiteral("pre"),     QStringLiteral("blockquote"), QStringLiteral("hr"),
        QStringLiteral("form"),    QStringLiteral("center"),  QStringLiteral("address"),
        QStringLiteral("section"), QStringLiteral("article"), QStringLiteral("header"),
        QStringLiteral("footer"),  QStringLiteral("nav"),     QStringLiteral("body"),
    };
    return names.contains(name);
}

// Elements whose content is not text a reader sees.
bool hidesContent(const QString &name)
{
    return name == QLatin1String("script") || name == QLatin1String("style")
        || name == QLatin1String("head") || name == QLatin1String("title");
}

// Leaves out U+00A0, which Writer::text() turns into a plain space before it asks.
bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

class Writer
{
public:
    // Decodes before folding, so white space written as a reference folds too. Outside
    // preformatted text a run of white space is only remembered in m_pendingSpace and written
    // before the next visible character, which keeps it off the start and end of lines. The flag
    // outlives the call, so "a <b> b</b>" gives "a b" with one space.
    void text(QStringView raw, bool preformatted)
    {
        const QString decoded = HtmlEntities::decode(raw.toString());
        for (QChar c : decoded) {
            if (c.unicode() == 0xA0)
                c = QLatin1Char(' ');
            if (preformatted) {
                if (c != QLatin1Char('\r'))
                    m_out += c;
                continue;
            }
            if (isSpace(c)) {
                m_pendingSpace = true;
                continue;
            }
            if (m_pendingSpace && !m_out.isEmpty() && !m_out.endsWith(QLatin1Char('\n')))
                m_out += QLatin1Char(' ');
            m_pendingSpace = false;
            m_out += c;
        }
    }
    void lineBreak()
    {
        m_out += QLatin1Char('\n');
        m_pendingSpace = false;
    }
    // Ends a line only if one is open, so "</div><div>" adds one line feed at most, while each br
    // adds its own through lineBreak().
    void block()
    {
        if (!m_out.isEmpty() && !m_out.endsWith(QLatin1Char('\n')))
            m_out += QLatin1Char('\n');
        m_pendingSpace = false;
    }
    QString result() const { return m_out; }

private:
    QString m_out;
    bool m_pendingSpace = false;
};

} // namespace

QString HtmlToText::convert(const QString &html)
{
    Writer out;
    const qsizetype size = html.size();
    int preDepth = 0;
    qsizetype textStart = 0;
    qsizetype i = 0;
    // i looks for the next "<" while textStart marks the first character not yet written. Whatever
    // skips markup must move both, or the markup would come out as text.
    while (i < size) {
        if (html.at(i) != QLatin1Char('<')) {
            ++i;
            continue;
        }
        out.text(QStringView(html).mid(textStart, i - textStart), preDepth > 0);
        if (QStringView(html).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            // A comment without an end swallows the rest of the page, unlike a tag without one,
            // which is kept as text.
            i = end < 0 ? size : end + 3;
            textStart = i;
            continue;
        }
        const qsizetype close = html.indexOf(QLatin1Char('>'), i + 1);
        if (close < 0) {
            // No end: the rest is text, as a browser shows it.
            textStart = i;
            break;
        }
        QStringView tag = QStringView(html).mid(i + 1, close - i - 1).trimmed();
        const bool ending = tag.startsWith(QLatin1Char('/'));
        if (ending)
            tag = tag.mid(1);
        qsizetype nameEnd = 0;
        // The name stops at the first character that is no letter or digit, so "br/" gives "br"
        // and "!DOCTYPE" gives an empty name.
        while (nameEnd < tag.size() && (tag.at(nameEnd).isLetterOrNumber()))
            ++nameEnd;
        const QString name = tag.left(nameEnd).toString().toLower();
        i = close + 1;
        textStart = i;
        if (name.isEmpty())
            continue; // <!DOCTYPE ...>, <?xml ...?> and the like
        // The end tag is searched for directly, so a "<" inside a script is not taken for markup.
        // If the end tag or its ">" is not found, the rest of the page is dropped.
        if (!ending && hidesContent(name)) {
            const qsizetype end = html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
            const qsizetype endClose = end < 0 ? -1 : html.indexOf(QLatin1Char('>'), end);
            i = endClose < 0 ? size : endClose + 1;
            textStart = i;
            continue;
        }
        if (name == QLatin1String("br")) {
            out.lineBreak();
        } else if (endsLine(name)) {
            out.block();
            // Counted rather than flagged so that nested pre elements stay preformatted until the
            // outermost one ends; the lower bound keeps a stray end tag from cancelling a later
            // start tag.
            if (name == QLatin1String("pre"))
                preDepth = qMax(0, preDepth + (ending ? -1 : 1));
        }
    }
    if (textStart < size)
        out.text(QStringView(html).mid(textStart), preDepth > 0);
    QString text = out.result();
    // Only line feeds at the end are cut; one written by a br at the start of the page stays.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
