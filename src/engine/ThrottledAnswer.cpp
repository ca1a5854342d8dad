// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ThrottledAnswer.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

#include "engine/AnswerNotices.h"

namespace {

const QRegularExpression &refusal()
{
    static const QRegularExpression re = [] {
        QRegularExpression r(QStringLiteral(
            "exceeded the maximum allowable number"
            "|(?:query|request|connection|whois)? ?rate limit (?:exceeded|reached)"
            "|rate limit(?:ed| has been reached)"
            "|too many (?:requests|queries|connections|lookups)"
            "|(?:please )?try again (?:later|in \\d+)"
            "|(?:query|queries|request|requests|lookup|daily|hourly|connection|access|whois) "
            "(?:limit|quota) (?:has been |was )?(?:exceeded|reached)"
            "|(?:limit|quota) exceeded"
            "|exceeded (?:the |your )?(?:allowed |maximum )?(?:query |request |daily |hourly )?"
            "(?:limit|quota|number of (?:queries|requests))"
            "|number of (?:allowed )?(?:queries|requests) (?:is )?exceeded"
            "|quota (?:for \\S+ )?(?:has been )?exceeded"
            "|access control limit reached"
            "|temporarily (?:blocked|denied|banned) (?:due to|for) (?:excessive|too many)"),
            QRegularExpression::CaseInsensitiveOption);
        r.optimize();
        return r;
    }();
    return re;
}

// Every alternative above holds one of these words; an answer without any
// (nearly every answer) is passed without reading its statements.
bool mayRefuse(QStringView text)
{
    static const QLatin1String words[] = {QLatin1String("exceed"),   QLatin1String("limit"),
                                          QLatin1String("quota"),    QLatin1String("too many"),
                                          QLatin1String("try again"), QLatin1String("temporarily")};
    return std::any_of(std::begin(words), std::end(words),
                       [&text](QLatin1String word) { return text.contains(word, Qt::CaseInsensitive); });
}

// A "not found" in the common wordings, for callers without their own table.
bool generalNegative(QStringView line)
{
    static const QRegularExpression negative(
        QStringLiteral("\\b(?:not found|no match|no matching|no entries|no data found|no records? found|"
                       "does not exist|not registered|no such domain|no object found|nothing found|"
                       "is (?:free|available)(?: for registration)?\\.?$)"),
        QRegularExpression::CaseInsensitiveOption);
    return negative.match(line).hasMatch();
}

// A line of a record: a short label and its value.
bool isRecordLine(QStringView line)
{
    static const QRegularExpression field(
        QStringLiteral("^\\s*\\[?(?:domain(?: name)?|registrar|creation date|created|registered|registrant|"
                       "name ?servers?|nserver|expir\\w+ date|paid-till)\\]?\\s*[:.]*\\s+\\S"),
        QRegularExpression::CaseInsensitiveOption);
    return field.match(line).hasMatch();
}

// "Query rate limit exceeded. Reduced information.": the server answers
// all the same, with less.
bool answersShortened(QStringView line)
{
    static const QRegularExpression shortened(
        QStringLiteral("\\b(?:reduced|limited|partial|abridged|shortened) (?:information|data|output|answer|response|results?)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return shortened.match(line).hasMatch();
}

} // namespace

bool ThrottledAnswer::refusalLine(QStringView line)
{
    return mayRefuse(line) && refusal().match(line).hasMatch() && !answersShortened(line);
}

bool ThrottledAnswer::matches(const QString &answer, const NegativeLine &negative)
{
    const QStringView text = QStringView(answer).trimmed();
    if (text.isEmpty() || !mayRefuse(text))
        return false;
    const bool shortAnswer = text.size() <= maxLength;
    const std::vector<bool> notice = AnswerNotices::lines(text);
    int read = 0;
    size_t index = 0;
    for (const QStringView raw : text.split(QLatin1Char('\n'))) {
        const bool isNotice = index < notice.size() && notice[index];
        ++index;
        const QStringView line = AnswerNotices::content(raw);
        if (isNotice || line.isEmpty())
            continue;
        if (++read > maxLines)
            return false;
        if (refusalLine(line))
            return shortAnswer || read == 1;
        if (isRecordLine(line) || (negative ? negative(line) : generalNegative(line)))
            return false;
        if (!shortAnswer)
            return false; // a long answer's first statement is not a refusal
    }
    return false;
}
