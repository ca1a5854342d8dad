// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ListPattern.h"

#include <QDebug>

#include "common/WindowedSearch.h"

// Compiles a pattern of the server list at its first use and runs it on a whole subject or through
// a windowed search. Matching goes through ready(), which gives null for a pattern that is invalid
// or disabled. When the engine gives up on a pattern, reportAbandoned() sets the flag that ready()
// reads, so later calls skip it. The constructor only stores the text and settings.
ListPattern::ListPattern(const QString &regex, Mode mode, bool ignoreCase, const char *what)
    : state(std::make_unique<State>())
{
    state->source = regex;
    state->mode = mode;
    state->ignoreCase = ignoreCase;
    state->what = what;
}

const ListPattern::State *ListPattern::ready() const
{
    if (!state)
        return nullptr;
    State *s = state.get();
    // Threads that arrive during the compilation wait here, so re and valid are written once and
    // can be read without a lock afterwards.
    std::call_once(s->compiled, [s] {
        // Only a search pattern gets the limit in front: "abc" becomes "(*LIMIT_MATCH=50000)abc",
        // while a whole match is just anchored.
        s->re.setPattern(s->mode == WholeMatch ? QRegularExpression::anchoredPattern(s->source)
                                               : withSearchLimit(s->source));
        if (s->ignoreCase)
            s->re.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        s->valid = s->re.isValid();
        if (!s->valid)
            qWarning().noquote() << QStringLiteral("Server list: skipping invalid %1 pattern \"%2\": %3")
                                        .arg(QLatin1String(s->what), s->source, s->re.errorString());
    });
    return s->valid && !s->disabled.load(std::memory_order_relaxed) ? s : nullptr;
}

bool ListPattern::isUsable() const
{
    return ready() != nullptr;
}

QString ListPattern::withSearchLimit(const QString &pattern)
{
    // A start-of-pattern setting can only lower the engine's limit, so a
    // pattern that names its own cannot raise it.
    static const QString limit = QStringLiteral("(*LIMIT_MATCH=%1)").arg(searchMatchLimit);
    return limit + pattern;
}

QRegularExpressionMatch ListPattern::match(const QString &subject) const
{
    const State *s = ready();
    if (!s)
        return {};
    QRegularExpressionMatch m = s->re.match(subject);
    // A subject that is not valid UTF-16 fails every pattern; that says
    // nothing about the pattern.
    if (!m.isValid() && subject.isValidUtf16())
        reportAbandoned(s);
    return m;
}

void ListPattern::reportAbandoned(const State *s) const
{
    // exchange() returns the earlier value, so when several threads give up on the pattern at once
    // only the first one warns.
    if (!state->disabled.exchange(true))
        qWarning().noquote()
            << QStringLiteral("Server list: %1 pattern \"%2\" exceeded the matching limit; "
                              "it is disabled until the list is read again")
                   .arg(QLatin1String(s->what), s->source);
}

bool ListPattern::matches(const QString &subject) const
{
    const State *s = ready();
    if (!s)
        return false;
    if (s->mode == WholeMatch) {
        const QRegularExpressionMatch m = match(subject);
        return m.isValid() && m.hasMatch();
    }
    return foundIn(WindowedSearch(subject, QDeadlineTimer(searchBudgetMs)));
}

bool ListPattern::foundIn(const WindowedSearch &search) const
{
    const State *s = ready();
    // A caller's earlier pattern used up the time: said once, by that one.
    if (!s || search.hasExpired())
        return false;
    const WindowedSearch::Result found = search.next(s->re, 0);
    switch (found.outcome) {
    case WindowedSearch::Outcome::Match:
        return true;
    case WindowedSearch::Outcome::NoMatch:
        return false;
    case WindowedSearch::Outcome::Abandoned:
        reportAbandoned(s);
        return false;
    // Running out of time does not disable the pattern, since patterns tried earlier on the same
    // search may have used most of it.
    case WindowedSearch::Outcome::OutOfTime:
        qWarning().noquote() << QStringLiteral("Server list: %1 pattern \"%2\" ran out of time on a "
                                               "long answer; taken as no match")
                                    .arg(QLatin1String(s->what), s->source);
        return false;
    }
    return false;
}
