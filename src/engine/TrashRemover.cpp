// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TrashRemover.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include "common/WindowedSearch.h"
#include "engine/CompiledPatterns.h"

namespace {

// The offset after an empty match at offset: one character on, never half of one.
qsizetype stepOver(const QString &text, qsizetype offset)
{
    const bool pair = offset + 1 < text.size() && text.at(offset).isHighSurrogate()
        && text.at(offset + 1).isLowSurrogate();
    return offset + (pair ? 2 : 1);
}

// Removes every match of pattern from text; what the search did not reach is kept.
WindowedSearch::Outcome removeMatches(const QRegularExpression &pattern, QString &text,
                                      const QDeadlineTimer &deadline)
{
    const WindowedSearch search(text, deadline);
    QString kept;
    qsizetype copied = 0;
    qsizetype offset = 0;
    WindowedSearch::Result found;
    while (offset <= text.size()) {
        found = search.next(pattern, offset);
        if (found.outcome != WindowedSearch::Outcome::Match)
            break;
        const QRegularExpressionMatch &m = found.match;
        kept += QStringView(text).mid(copied, m.capturedStart() - copied);
        copied = m.capturedEnd();
        offset = m.capturedLength() > 0 ? m.capturedEnd() : stepOver(text, m.capturedEnd());
    }
    if (copied > 0) {
        kept += QStringView(text).mid(copied);
        text = std::move(kept); // the search is done with the text
    }
    return found.outcome;
}

} // namespace

bool TrashRemover::holdsRecordLine(QStringView text)
{
    for (const QStringView line : text.tokenize(QLatin1Char('\n'))) {
        qsizetype separator = 0;
        while (separator < line.size() && line.at(separator) != QLatin1Char(':') && line.at(separator) != QLatin1Char(']'))
            ++separator;
        if (separator < line.size() && !line.left(separator).trimmed().isEmpty()
            && !line.mid(separator + 1).trimmed().isEmpty())
            return true;
    }
    return false;
}

PatternGiveUps TrashRemover::remove(const QStringList &patterns, QString &text, int budget)
{
    PatternGiveUps outcome;
    const QDeadlineTimer deadline(budget);
    for (const QString &mask : patterns) {
        const QRegularExpression pattern = CompiledPatterns::search(mask, true);
        if (!pattern.isValid())
            continue;
        switch (removeMatches(pattern, text, deadline)) {
        case WindowedSearch::Outcome::Abandoned:
            outcome.abandonedPatterns << mask;
            break;
        case WindowedSearch::Outcome::OutOfTime:
            outcome.outOfTime = true;
            return outcome;
        case WindowedSearch::Outcome::Match:
        case WindowedSearch::Outcome::NoMatch:
            break;
        }
    }
    return outcome;
}
