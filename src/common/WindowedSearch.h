// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QString>

// Searches a long text for a pattern a window at a time. The engine bounds
// its work per starting position, not per call, so one search of a 4 MiB
// answer with a bad pattern can take minutes; searched a window at a time,
// a deadline can end it between calls. The matches are those of one search of
// the whole text: the text before a window stays visible to the pattern
// (anchors, look-behind), and a match that might run past a window's end is
// tried again with more text.
class WindowedSearch
{
public:
    static constexpr qsizetype windowChars = 16 * 1024;

    enum class Outcome {
        Match,
        NoMatch,
        Abandoned, // the engine gave up on the pattern (its match limit)
        OutOfTime  // the deadline passed first
    };
    struct Result
    {
        Outcome outcome = Outcome::NoMatch;
        QRegularExpressionMatch match; // with Match
    };

    // text must outlive the search; it is checked for valid UTF-16 once.
    WindowedSearch(const QString &text, const QDeadlineTimer &deadline);

    // The first match at or after from. A text that is not valid UTF-16
    // matches nothing.
    Result next(const QRegularExpression &pattern, qsizetype from) const;
    bool hasExpired() const { return m_deadline.hasExpired(); }

private:
    const QString &m_text;
    const QDeadlineTimer m_deadline;
    const bool m_valid;
};
