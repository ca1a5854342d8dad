// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ThrottledAnswer.h"

#include <QRegularExpression>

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
    return refusal.match(text).hasMatch();
}
