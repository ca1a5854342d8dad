// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CompiledPatterns.h"

#include <QHash>

#include <mutex>

#include "config/ListPattern.h"

namespace {

// A new server list brings new patterns; the cache starts over rather than
// growing without end.
constexpr qsizetype maxCachedPatterns = 2048;

struct Key
{
    QString pattern;
    int options;
    bool anchored;
    friend bool operator==(const Key &, const Key &) = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.pattern, key.options, key.anchored);
}

} // namespace

QRegularExpression CompiledPatterns::search(const QString &pattern, bool ignoreCase)
{
    return get(pattern,
               ignoreCase ? QRegularExpression::CaseInsensitiveOption
                          : QRegularExpression::NoPatternOption,
               false);
}

QRegularExpression CompiledPatterns::whole(const QString &pattern)
{
    return get(pattern, QRegularExpression::NoPatternOption, true);
}

QRegularExpression CompiledPatterns::get(const QString &pattern,
                                         QRegularExpression::PatternOptions options, bool anchored)
{
    // A standard lock: resolutions on several threads share the cache, and
    // the thread sanitizer follows these.
    static std::mutex mutex;
    static QHash<Key, QRegularExpression> cache;

    const Key key{pattern, int(options), anchored};
    std::lock_guard lock(mutex);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    if (cache.size() >= maxCachedPatterns)
        cache.clear();
    QRegularExpression re(anchored ? QRegularExpression::anchoredPattern(pattern)
                                   : ListPattern::withSearchLimit(pattern),
                          options);
    re.optimize();
    cache.insert(key, re);
    return re;
}
