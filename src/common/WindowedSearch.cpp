// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WindowedSearch.h"

#include <algorithm>

namespace {

// The end of a window of the text, never between the halves of a character.
qsizetype windowEnd(const QString &text, qsizetype from, qsizetype length)
{
    qsizetype end = from + std::min(length, text.size() - from);
    if (end < text.size() && end > from && text.at(end - 1).isHighSurrogate())
        --end;
    return end;
}

} // namespace

WindowedSearch::WindowedSearch(const QString &text, const QDeadlineTimer &deadline)
    : m_text(text), m_deadline(deadline), m_valid(text.isValidUtf16())
{
}

WindowedSearch::Result WindowedSearch::next(const QRegularExpression &pattern, qsizetype from) const
{
    const QString &text = m_text;
    if (from > text.size() || !m_valid)
        return {};
    // Checked once by the constructor; every window ends on a character boundary.
    constexpr auto checked = QRegularExpression::DontCheckSubjectStringMatchOption;
    qsizetype length = windowChars;
    for (;;) {
        if (m_deadline.hasExpired())
            return {Outcome::OutOfTime, {}};
        const qsizetype end = windowEnd(text, from, length);
        const bool whole = end == text.size();
        // A hard partial match reports a match that might go on past the
        // window's end instead of completing it there.
        const QRegularExpressionMatch m = pattern.match(
            QStringView(text).first(end), from,
            whole ? QRegularExpression::NormalMatch : QRegularExpression::PartialPreferFirstMatch,
            checked);
        if (!m.isValid())
            return {Outcome::Abandoned, {}};
        if (m.hasMatch())
            return {Outcome::Match, m};
        if (whole)
            return {};
        if (!m.hasPartialMatch()) {
            // No match starts before the window's end.
            from = end;
            length = windowChars;
        } else if (m.capturedStart() > from) {
            from = m.capturedStart();
            length = windowChars;
        } else {
            length *= 2;
        }
    }
}
