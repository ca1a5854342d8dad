// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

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
    // Cuts a gateway page to the first match of pattern; the page stays as
    // it is when nothing matches, and when the search gives up after
    // budgetMs.
    static void preStrip(QString &page, const QRegularExpression &pattern, int budgetMs);
    // HTML to text: simple removes tags textually, otherwise the page is read
    // as a browser shows it (see HtmlToText).
    static void stripHTML(QString &page, bool simple);
};
