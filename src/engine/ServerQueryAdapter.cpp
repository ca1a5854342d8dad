// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ServerQueryAdapter.h"

#include <QRegularExpression>
#include <QUrl>

#include "engine/ResponseFilters.h"

namespace {

// Encodes only the user's part, before it goes into the template, so the separators in the
// template itself keep their meaning. WHOIS and RWHOIS take the value unchanged.
QString encodedFor(const ServerRecord &server, const QString &value)
{
    switch (server.type) {
    case ServerRecord::HttpGet: return ServerQueryAdapter::percentEncoded(value);
    case ServerRecord::HttpPost: return ServerQueryAdapter::formEncoded(value);
    default: return value;
    }
}

} // namespace

AdaptedQuery ServerQueryAdapter::adapt(const ServerRecord &server, ClassifiedQuery::Kind kind,
                                 bool autonomousSystem, const QString &query)
{
    switch (kind) {
    case ClassifiedQuery::Domain: {
        // Truncated before encoding, so that the cut falls on the name's own characters and not
        // inside a %XX sequence.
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

QString ServerQueryAdapter::fillTemplate(const QString &queryTemplate, const QString &value)
{
    // QString::arg takes the lowest-numbered marker, from %1 to %99, and
    // complains when there is none.
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    if (!queryTemplate.contains(marker))
        return queryTemplate;
    // One arg() call puts the value in without scanning it again, so a percent sequence such as
    // %20 inside an encoded value is not taken for a marker.
    return queryTemplate.arg(value);
}

QString ServerQueryAdapter::percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString ServerQueryAdapter::formEncoded(const QString &value)
{
    // Spaces are exempted here and turned into plus signs afterwards. A plus typed by the user is
    // already %2B by then, so the two stay distinct: "a b+c" becomes "a+b%2Bc".
    QByteArray encoded = QUrl::toPercentEncoding(value, QByteArrayLiteral(" "));
    encoded.replace(' ', '+');
    return QString::fromLatin1(encoded);
}
