// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QueryAdapter.h"

#include <QRegularExpression>
#include <QUrl>

#include "engine/ResponseFilters.h"

namespace {

// Builds the request for one server by filling its template twice, once with the plain query and
// once with the query encoded for the server's type. Only the value is encoded, before it goes in,
// so the template's own characters stay as the server list wrote them. Types other than HTTP GET
// and POST get the same text in both.
QString encodedFor(const whoisServerConfig &server, const QString &value)
{
    switch (server.type) {
    case whoisServerConfig::HttpGet: return QueryAdapter::percentEncoded(value);
    case whoisServerConfig::HttpPost: return QueryAdapter::formEncoded(value);
    default: return value;
    }
}

} // namespace

AdaptedQuery QueryAdapter::adapt(const whoisServerConfig &server, ClassifiedQuery::Kind kind,
                                 bool autonomousSystem, const QString &query)
{
    switch (kind) {
    case ClassifiedQuery::Domain: {
        // Cut before encoding, so that both forms carry the same name.
        const QString truncated = ResponseFilters::rightDomainTruncate(query, server.truncDomain);
        return {fillTemplate(server.domQuery, truncated),
                fillTemplate(server.domQuery, encodedFor(server, truncated))};
    }
    case ClassifiedQuery::Ip:
        return {fillTemplate(server.domQuery, query),
                fillTemplate(server.domQuery, encodedFor(server, query))};
    case ClassifiedQuery::Handle:
        break;
    }
    // The prefix is the server's own text, like its template.
    const QString prefix = autonomousSystem ? server.asnPrefix : QString();
    return {fillTemplate(server.handleQuery, prefix + query),
            fillTemplate(server.handleQuery, prefix + encodedFor(server, query))};
}

QString QueryAdapter::fillTemplate(const QString &queryTemplate, const QString &value)
{
    // QString::arg takes the lowest-numbered marker, from %1 to %99, and
    // complains when there is none.
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    if (!queryTemplate.contains(marker))
        return queryTemplate;
    // One call fills every place of the lowest marker and does not look at the value again, so a
    // "%20" inside an encoded value is not taken for a marker.
    return queryTemplate.arg(value);
}

QString QueryAdapter::percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString QueryAdapter::formEncoded(const QString &value)
{
    QByteArray encoded = QUrl::toPercentEncoding(value, QByteArrayLiteral(" "));
    // A plus sign typed by the user is already "%2B" here, so the two stay distinct: "a b+c"
    // becomes "a+b%2Bc".
    encoded.replace(' ', '+');
    return QString::fromLatin1(encoded);
}
