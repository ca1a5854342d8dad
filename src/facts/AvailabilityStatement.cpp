// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/AvailabilityStatement.h"

#include <QRegularExpression>

#include "facts/FactLabels.h"

namespace {

// What may follow a free word: "for registration", "to register", marks.
bool plainFreeTail(QStringView tail)
{
    static const QRegularExpression plain(
        QStringLiteral("^[\\s.!,;:<>*%#()\\-]*(?:(?:for|to)\\s+[\\p{L}\\-]+(?:\\s+[\\p{L}\\-]+)?)?[\\s.!,;:<>*%#()\\-]*$"),
        QRegularExpression::CaseInsensitiveOption);
    return plain.match(tail).hasMatch();
}

} // namespace

Availability AvailabilityStatement::read(QStringView line, const FactLabels &labels)
{
    const QRegularExpressionMatch m = labels.statementLine().match(line);
    if (!m.hasMatch())
        return Availability::Unknown;
    const QStringView tail = m.capturedView(u"tail").trimmed();
    if (tail.size() > maxTailLength || tail.count(QLatin1Char(' ')) >= maxTailWords)
        return Availability::Unknown;
    // A free word or a withheld phrase says something of a name only after
    // one: "Status: free", "example.test is reserved", never "Free" alone.
    const bool introduced = m.hasCaptured(u"opening") || m.hasCaptured(u"name") || m.hasCaptured(u"link");
    const bool withheld = m.hasCaptured(u"withheld");
    if ((withheld || m.hasCaptured(u"free")) && !introduced)
        return Availability::Unknown;
    // "available for registration as a premium name" is the registry's.
    if (withheld || labels.withheldPhrase().match(tail).hasMatch())
        return Availability::Reserved;
    if (m.hasCaptured(u"free") && !plainFreeTail(tail))
        return Availability::Unknown;
    return Availability::Available;
}
