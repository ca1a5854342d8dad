// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ResponseFilters.h"

#include <QRegularExpression>

#include <QUrl>

#include "common/HtmlToText.h"
#include "common/WindowedSearch.h"
#include "engine/Ipv6Query.h"

QString ResponseFilters::stripUrl(const QString &text)
{
    // The colons of an IPv6 literal would read as a scheme or a port.
    if (const std::optional<QString> v6 = Ipv6Query::literalIn(text))
        return *v6;
    // An IPv6 address with a prefix length no address has stays whole, so
    // that the query check can say what is wrong with it.
    static const QRegularExpression v6Prefix(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*/\\d+")));
    if (v6Prefix.match(text).hasMatch())
        return text;
    const QUrl url(text, QUrl::TolerantMode);
    QString scheme = url.scheme();
    QString path = url.path();
    QString host = url.host();

    // "name:43" parses as scheme "name" with path "43".
    bool isNumber = false;
    path.toUInt(&isNumber, 10);
    if (!scheme.isEmpty() && isNumber) {
        host = scheme;
        scheme.clear();
    }
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        host = path.left(colon);
        path.clear();
    }
    QString result = host.isEmpty() ? path : host;
    const qsizetype at = result.indexOf(QLatin1Char('@'));
    if (at >= 0)
        result.remove(0, at + 1);
    return result;
}

QString ResponseFilters::rightDomainTruncate(const QString &domain, int count)
{
    QString result = domain;
    for (int i = 0; i < count; ++i) {
        const qsizetype dot = result.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            break;
        result.truncate(dot);
    }
    return result;
}

void ResponseFilters::preStrip(QString &page, const QRegularExpression &pattern, int budgetMs)
{
    const WindowedSearch::Result found =
        WindowedSearch(page, QDeadlineTimer(budgetMs)).next(pattern, 0);
    if (found.outcome == WindowedSearch::Outcome::Match)
        page = found.match.captured(0);
}

void ResponseFilters::stripHTML(QString &page, bool simple)
{
    static const QRegularExpression tag(QStringLiteral("<\\/?[^>]*>"));
    if (simple)
        page.remove(tag);
    else
        page = HtmlToText::convert(page);
}
