// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/AvailabilityStatement.h"

#include <QRegularExpression>

#include "facts/FactLabels.h"

namespace {

// What may follow a free word: "for registration", "to register", marks,
// and a remark in brackets ("Status: AVAILABLE (No match for ...)").
bool plainFreeTail(QStringView tail)
{
    static const QRegularExpression plain(
        QStringLiteral("^[\\s.!,;:<>*%#()\\-]*(?:(?:for|to)\\s+[\\p{L}\\-]+(?:\\s+[\\p{L}\\-]+)?)?[\\s.!,;:<>*%#()\\-]*"
                       "(?:\\([^()]{0,120}\\)[\\s.]*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return plain.match(tail).hasMatch();
}

// The name the statement is about, after its phrase: "No such domain
// example.test", "No records matching 'example.test' found", "not found:
// example.test". What is left of the tail after it.
QStringView withoutName(QStringView tail)
{
    static const QRegularExpression named(
        QStringLiteral("^\\s*(?:(?:matching|for|about|named|of|on|:)\\s*)?(?:(?:the )?domain(?: name)?\\s+)?"
                       "(?:\"[^\"\\s]{1,253}\"|'[^'\\s]{1,253}'|\\[[^\\]\\s]{1,253}\\]"
                       "|[^\\s\"'\\[\\]<>().,;:!?]{1,63}(?:\\.[^\\s\"'\\[\\]<>(),;:!?.]{1,63})+)"
                       "(?:\\s+(?:was |were |is )?found)?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = named.match(tail);
    return m.hasMatch() ? tail.mid(m.capturedEnd()) : tail;
}

// The rest of a line up to its first full stop: what follows is another
// sentence ("Domain example.test is not registered. You may register it...").
QStringView firstSentence(QStringView tail)
{
    for (qsizetype i = 0; i + 1 < tail.size(); ++i) {
        const QChar c = tail.at(i);
        if ((c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char(';')) && tail.at(i + 1).isSpace())
            return tail.left(i + 1);
    }
    return tail;
}

} // namespace

Availability AvailabilityStatement::read(QStringView line, const FactLabels &labels)
{
    const QRegularExpressionMatch m = labels.statementLine().match(line);
    if (!m.hasMatch())
        return Availability::Unknown;
    QStringView tail = m.capturedView(u"tail").trimmed();
    if (m.hasCaptured(u"negative"))
        tail = withoutName(tail).trimmed();
    tail = firstSentence(tail);
    // "Domain not found errors may..." is a sentence of terms, not a statement.
    if (!tail.isEmpty() && !labels.continuation().match(tail).hasMatch())
        return Availability::Unknown;
    if (tail.size() > maxTailLength || tail.count(QLatin1Char(' ')) >= maxTailWords)
        return Availability::Unknown;
    // A free word or a reserved phrase says something of a name only after
    // one: "Status: free", "example.test is reserved"; a free word alone on
    // its line still does, "Premium" or "Free of charge" alone never.
    const bool introduced = m.hasCaptured(u"opening") || m.hasCaptured(u"name") || m.hasCaptured(u"link");
    const bool reserved = m.hasCaptured(u"reserved");
    if (reserved && !introduced)
        return Availability::Unknown;
    if (m.hasCaptured(u"free") && !introduced && !tail.isEmpty())
        return Availability::Unknown;
    // "available for registration as a premium name" is the registry's.
    if (reserved || labels.reservedPhrase().match(tail).hasMatch())
        return Availability::Reserved;
    if (m.hasCaptured(u"free") && !plainFreeTail(tail))
        return Availability::Unknown;
    return Availability::Available;
}
