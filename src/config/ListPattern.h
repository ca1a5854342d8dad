#pragma once

#include <QRegularExpression>
#include <QString>

#include <atomic>

// One regular expression of the server list, compiled once. A pattern that
// does not compile is kept but never matches (and is reported once). A match
// the engine abandons (its match limit) counts as no match, and the pattern is
// disabled from then on, so a catastrophic pattern costs one abandoned match
// for the life of the list instead of one per lookup.
class ListPattern
{
public:
    enum Mode { WholeMatch, Search };

    ListPattern() = default;
    // what names the list the pattern comes from, for the warnings.
    ListPattern(const QString &regex, Mode mode, bool ignoreCase, const char *what);
    ListPattern(const ListPattern &other);
    ListPattern &operator=(const ListPattern &other);

    bool isUsable() const { return usable && !disabled.load(std::memory_order_relaxed); }
    // Whether subject matches (whole or anywhere, by mode). A subject that is
    // not valid UTF-16 matches nothing.
    bool matches(const QString &subject) const;
    // The same, with the match itself for callers that read captures.
    QRegularExpressionMatch match(const QString &subject) const;

private:
    QRegularExpression re;
    QString source;
    const char *what = "";
    bool usable = false;
    mutable std::atomic<bool> disabled{false};
};
