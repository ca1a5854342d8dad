// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReferralScanner.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include "engine/CompiledPatterns.h"

namespace {

// Searches an answer for a referral from its last line to its first, so the lowest acceptable
// match wins, and within a line the earlier pattern. find compiles the patterns, builds a Referral
// from the captures and offers it to accept, whose refusal lets the search go on. A time budget, a
// line length limit and the dropping of patterns that fail bound the work.
std::optional<quint16> portOf(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok || value == 0 || value > 65535)
        return std::nullopt;
    return quint16(value);
}

} // namespace

std::optional<Referral> ReferralScanner::find(const QString &answer, const QStringList &patterns,
                                              const QString &self,
                                              const std::function<bool(const Referral &)> &accept,
                                              PatternGiveUps *giveUps, int budgetMs)
{
    PatternGiveUps ignored;
    PatternGiveUps &note = giveUps ? *giveUps : ignored;
    // Cleared before any return, so a caller's reused record keeps nothing from an earlier search.
    note = PatternGiveUps();
    struct Compiled
    {
        QString source;
        QRegularExpression re;
    };
    QList<Compiled> compiled;
    compiled.reserve(patterns.size());
    for (const QString &pattern : patterns) {
        QRegularExpression re = CompiledPatterns::search(pattern, false);
        if (re.isValid())
            compiled.append({pattern, re});
    }
    if (compiled.isEmpty())
        return std::nullopt;

    const QDeadlineTimer budget(budgetMs);
    for (qsizetype end = answer.size(); end >= 0;) {
        // For "a\nb" end is 3, then 1, then -1. At end 0 the search would start from -1, which Qt
        // takes as the last character, and the loop would begin again.
        const qsizetype start = end == 0 ? -1 : answer.lastIndexOf(QLatin1Char('\n'), end - 1);
        const qsizetype length = end - (start + 1);
        const qsizetype lineStart = start + 1;
        // Moved on before the length check, so that skipping a long line still advances.
        end = start;
        if (budget.hasExpired()) {
            note.outOfTime = true;
            return std::nullopt;
        }
        if (length > maxLineChars)
            continue;
        const QString line = answer.mid(lineStart, length);
        for (qsizetype i = 0; i < compiled.size();) {
            const QRegularExpression &re = compiled.at(i).re;
            const QRegularExpressionMatch m = re.match(line);
            // An invalid match from a valid pattern means that matching broke off. A line of
            // malformed UTF-16 gives the same result, so the pattern is kept then.
            if (!m.isValid() && line.isValidUtf16()) {
                note.abandonedPatterns << compiled.at(i).source;
                // The next pattern slides into place i, hence no increment.
                compiled.removeAt(i);
                continue;
            }
            ++i;
            if (!m.hasMatch())
                continue;
            Referral referral;
            referral.host = m.captured(1);
            if (referral.host.isEmpty() || referral.host == self)
                continue;
            // Capture 2 counts only when the pattern has one.
            const QString portText = re.captureCount() >= 2 ? m.captured(2) : QString();
            referral.shownName = portText.isEmpty()
                ? referral.host
                : referral.host + QLatin1Char(':') + portText;
            // A port such as "70000" leaves port unset, while shownName still shows it.
            if (!portText.isEmpty())
                referral.port = portOf(portText);
            referral.rwhois = QStringView(line).left(m.capturedStart(1)).endsWith(
                QLatin1String("rwhois://"), Qt::CaseInsensitive);
            if (accept && !accept(referral))
                continue;
            return referral;
        }
    }
    return std::nullopt;
}
