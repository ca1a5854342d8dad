// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class WindowedSearch;

// One regular expression of the server list, compiled once, on first use (a
// list holds many patterns that a session never needs, and compiling costs
// far more than matching). A pattern that does not compile never matches and
// is reported once. A match the engine abandons (its match limit) counts as no
// match, and the pattern is disabled from then on, so a catastrophic pattern
// costs one abandoned match for the life of the list instead of one per lookup.
// Safe to use from several threads.
class ListPattern
{
public:
    enum Mode { WholeMatch, Search };

    // The work the engine may spend at one starting position of a search
    // before it gives up. Its own default lets one bad pattern spend tens of
    // milliseconds at every position of an answer; real patterns, even lazy
    // ones over a 20 KB notice, stay far below this.
    static constexpr int searchMatchLimit = 50000;
    // A search of one answer gives up (no match) after this long.
    static constexpr int searchBudgetMs = 5000;

    // pattern with searchMatchLimit set in front of it.
    static QString withSearchLimit(const QString &pattern);

    ListPattern() = default;
    // what names the list the pattern comes from, for the warnings.
    ListPattern(const QString &regex, Mode mode, bool ignoreCase, const char *what);

    // False once the pattern failed to compile or was disabled; compiles it.
    bool isUsable() const;
    // Whether subject matches (whole or anywhere, by mode). A subject that is
    // not valid UTF-16 matches nothing. A search goes a window at a time (see
    // WindowedSearch) for at most searchBudgetMs.
    bool matches(const QString &subject) const;
    // The same for the search's text; callers trying several patterns on one
    // answer share the search, its deadline and its check of the text.
    bool foundIn(const WindowedSearch &search) const;
    // The same, with the match itself for callers that read captures; a match
    // without a hit when the pattern is unusable, an invalid one when the
    // engine gave up.
    QRegularExpressionMatch match(const QString &subject) const;
    QString source() const { return state ? state->source : QString(); }

private:
    struct State
    {
        QString source;
        Mode mode = WholeMatch;
        bool ignoreCase = false;
        const char *what = "";
        std::once_flag compiled;
        QRegularExpression re;
        bool valid = false;
        std::atomic<bool> disabled{false};
    };
    const State *ready() const;
    void reportAbandoned(const State *s) const;

    std::unique_ptr<State> state;
};
