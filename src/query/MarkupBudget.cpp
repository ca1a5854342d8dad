// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/MarkupBudget.h"

#include <QLatin1StringView>

namespace {

// Only ASCII letters count, so a name ends at the first digit or sign: "h1" is read as "h", which
// is not in the list below and therefore adds to the nesting.
bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Elements that never hold others, or that the reader closes by itself.
bool nestsNothing(QStringView name)
{
    static const char *const names[] = {"area", "base", "br", "col", "embed", "hr", "img", "input",
                                        "link", "meta", "param", "source", "track", "wbr", "p", "li",
                                        "dt", "dd", "tr", "td", "th", "option", "thead", "tbody",
                                        "tfoot", "colgroup", "caption"};
    for (const char *n : names) {
        if (name.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool MarkupBudget::fitsRendering(QStringView html)
{
    qint64 elements = 0;
    int depth = 0;
    int deepest = 0;
    const qsizetype size = html.size();
    for (qsizetype i = html.indexOf(QLatin1Char('<')); i >= 0 && i + 1 < size;
         i = html.indexOf(QLatin1Char('<'), i + 1)) {
        const bool closing = html.at(i + 1) == QLatin1Char('/');
        qsizetype start = i + (closing ? 2 : 1);
        qsizetype end = start;
        while (end < size && isLetter(html.at(end)))
            ++end;
        // The search then resumes one character further on, so a real tag right after this sign is
        // still found.
        if (end == start)
            continue; // not a tag: "<", "<!--", "<?"
        const QStringView name = html.mid(start, end - start);
        if (nestsNothing(name))
            continue;
        if (closing) {
            // End tags are not matched by name; each takes one level off. The floor of 0 keeps
            // stray end tags from building up a credit that would hide later nesting.
            depth = qMax(0, depth - 1);
            continue;
        }
        ++elements;
        deepest = qMax(deepest, ++depth);
        // With a deepest nesting of 400, 20,000 elements give exactly 8,000,000 and pass; the next
        // one fails. The deepest level so far counts, even for elements outside it.
        if (deepest > maxDepth || elements * deepest > maxWork)
            return false;
    }
    return true;
}
