// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/InputClassifier.h"

#include <QRegularExpression>

#include "engine/Ipv6Query.h"

ClassifiedQuery InputClassifier::classify(const QString &query)
{
    static const QRegularExpression ipv4(QRegularExpression::anchoredPattern(
        QStringLiteral("(\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3})(/\\d{1,2})?")));
    static const QRegularExpression domain(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\S*)(\\.\\S*)+")));
    static const QRegularExpression asNumber(
        QRegularExpression::anchoredPattern(QStringLiteral("(AS)?(\\d+)")),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression asdot(
        QRegularExpression::anchoredPattern(QStringLiteral("AS(\\d{1,5})\\.(\\d{1,5})")),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefixedAsNumber(
        QRegularExpression::anchoredPattern(QStringLiteral("AS(\\d+)")),
        QRegularExpression::CaseInsensitiveOption);

    ClassifiedQuery result;
    result.query = query;

    if (const QRegularExpressionMatch m = ipv4.match(query); m.hasMatch()) {
        result.kind = ClassifiedQuery::Ip;
        result.cidrRemoved = !m.captured(2).isEmpty();
        result.query = m.captured(1);
        return result;
    }
    // An IPv6 address, with an optional prefix length that is dropped like a
    // CIDR suffix; an IPv4-mapped address is its IPv4 address.
    if (const std::optional<Ipv6Query::Parsed> v6 = Ipv6Query::parse(query)) {
        result.kind = ClassifiedQuery::Ip;
        result.cidrRemoved = v6->prefix >= 0;
        result.query = v6->address;
        return result;
    }
    if (const QRegularExpressionMatch m = asdot.match(query); m.hasMatch()) {
        const uint high = m.captured(1).toUInt();
        const uint low = m.captured(2).toUInt();
        // Five digits reach 99999, but each half must fit 16 bits; AS70000.1 falls through and
        // becomes a domain.
        if (high <= 0xFFFF && low <= 0xFFFF) {
            result.kind = ClassifiedQuery::Handle;
            result.autonomousSystem = true;
            result.asPrefixRemoved = true;
            result.asdot = query;
            // AS1.10 gives 1 * 65536 + 10 = 65546; the typed form stays in asdot.
            result.query = QString::number(quint64(high) << 16 | low);
            return result;
        }
    }
    if (domain.match(query).hasMatch()) {
        result.kind = ClassifiedQuery::Domain;
        return result;
    }
    result.kind = ClassifiedQuery::Handle;
    result.autonomousSystem = asNumber.match(query).hasMatch();
    if (result.autonomousSystem) {
        // A bare 64500 is an AS number too, but only AS64500 has a prefix to strip and flag.
        if (const QRegularExpressionMatch m = prefixedAsNumber.match(query); m.hasMatch()) {
            result.asPrefixRemoved = true;
            result.query = m.captured(1);
        }
    }
    return result;
}
