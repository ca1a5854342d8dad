#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Text operations applied to queries and answers: pure functions of their
// input that log nothing and cannot fail.
class ResponseFilters
{
public:
    // Reduces what the user typed (web address, e-mail address, host:port) to
    // the bare name to look up. The port is dropped; nothing is trimmed.
    static QString stripUrl(const QString &text);
    // The domain without its last `count` labels; count <= 0 changes nothing.
    static QString rightDomainTruncate(const QString &domain, int count);
    // Cuts a gateway page to the first match of pattern, re-exported as a
    // complete HTML document (kept as matched when beyond MarkupBudget);
    // lines stay as they are when nothing matches, and when the search gives
    // up (see ListPattern::searchBudgetMs).
    static void preStrip(QStringList &lines, const QRegularExpression &pattern);
    // HTML to text: simple removes tags textually, otherwise the markup is
    // rendered to plain text (entities decoded, paragraphs become line feeds);
    // without a GUI application, or beyond MarkupBudget, tags are removed
    // textually and entities decoded.
    static void stripHTML(QStringList &lines, bool simple);
};
