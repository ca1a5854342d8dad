// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ThrottledAnswer.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

bool ThrottledAnswer::matches(const QString &answer)
{
    static const QRegularExpression refusal = [] {
        QRegularExpression re(QStringLiteral(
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
            "|temporarily (?:blocked|denied|banned) (?:due to|for) (?:excessive|too many)"),
            QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        return re;
    }();
    const QStringView text = QStringView(answer).trimmed();
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    // Every alternative above holds one of these words; an answer without any
    // (nearly every answer) is passed without running the expression.
    static const QLatin1String words[] = {QLatin1String("exceed"),   QLatin1String("limit"),
                                          QLatin1String("quota"),    QLatin1String("too many"),
                                          QLatin1String("try again"), QLatin1String("temporarily")};
    const bool mayMatch = std::any_of(std::begin(words), std::end(words), [&text](QLatin1String word) {
        return text.contains(word, Qt::CaseInsensitive);
    });
    return mayMatch && refusal.match(text).hasMatch();
}
