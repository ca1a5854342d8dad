// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>

#include "config/AddressBlock.h"
#include "config/ServerList.h"

// The lookups as plain walks over every entry, in list order, for comparison
// with the indexed ones. Patterns are cached only to keep the comparison fast.
class ReferenceLookup
{
public:
    explicit ReferenceLookup(const ServerList &config) : config(config) {}

    const ServerRecord *byDomain(const QString &domain, bool useDefault, bool includeMasks)
    {
        if (domainWalk.empty())
            prepareDomains();
        auto found = domainResults.constFind(domain);
        if (found == domainResults.constEnd())
            found = domainResults.insert(domain, walkDomains(domain));
        const DomainResult &r = *found;
        const ServerRecord *best = includeMasks ? r.bestAll : r.bestExact;
        const ServerRecord *fallback = includeMasks ? r.fallbackAll : r.fallbackExact;
        return best ? best : (useDefault ? fallback : nullptr);
    }

    const ServerRecord *byHandle(const QString &handle, bool useDefault)
    {
        auto found = handleResults.constFind(handle);
        if (found == handleResults.constEnd())
            found = handleResults.insert(handle, walkHandles(handle));
        return found->first ? found->first : (useDefault ? found->second : nullptr);
    }

    const ServerRecord *byIP(const QString &address, bool useDefault, bool includeMasks)
    {
        if (blockWalk.empty())
            prepareBlocks();
        const QHostAddress host(address);
        const quint32 ip = host.protocol() == QAbstractSocket::IPv4Protocol ? host.toIPv4Address() : 0;
        const ServerRecord *best = nullptr;
        int bestPrefix = 0;
        const ServerRecord *fallback = nullptr;
        bool inMasks = false;
        for (const BlockEntry &e : blockWalk) {
            if (e.mask && !inMasks) {
                // Mask servers only when asked, and only when no exact block matched.
                if (best || !includeMasks)
                    break;
                inMasks = true;
            }
            if (e.isDefault) {
                if (useDefault)
                    fallback = e.record;
                continue;
            }
            if (!e.usable)
                continue;
            const quint32 mask = AddressBlock::ipv4Mask(e.prefix);
            if (e.prefix > bestPrefix && (ip & mask) == (e.net & mask)) {
                best = e.record;
                bestPrefix = e.prefix;
            }
        }
        return best ? best : fallback;
    }

private:
    struct DomainEntry
    {
        const ServerRecord *record;
        bool mask;
        bool isDefault;
        qsizetype length;
        QRegularExpression regex;
    };

    // Each entry "^\\S*" + E in walk order; testing the length first skips
    // only matches that could not change the result.
    void prepareDomains()
    {
        auto add = [this](const ServerRecord *r, bool mask) {
            for (const QString &e : r->domains)
                domainWalk.push_back({r, mask, e == QLatin1String("default"), e.size(),
                                      QRegularExpression(QRegularExpression::anchoredPattern(
                                          QStringLiteral("^\\S*") + e))});
        };
        for (const auto &[key, r] : config.exactServerMap())
            add(r.get(), false);
        for (const auto &r : config.maskServerList())
            add(r.get(), true);
    }

    // What one walk in list order finds, over the exact servers alone and
    // over all of them: the longest matching entry and the last default.
    struct DomainResult
    {
        const ServerRecord *bestExact = nullptr;
        const ServerRecord *fallbackExact = nullptr;
        const ServerRecord *bestAll = nullptr;
        const ServerRecord *fallbackAll = nullptr;
    };

    // The exact servers come first in the walk, so the walk over all of them
    // passes through the state of the walk over the exact ones.
    DomainResult walkDomains(const QString &domain) const
    {
        DomainResult result;
        const ServerRecord *best = nullptr;
        qsizetype bestLength = 0;
        const ServerRecord *fallback = nullptr;
        bool inMasks = false;
        for (const DomainEntry &e : domainWalk) {
            if (e.mask && !inMasks) {
                result.bestExact = best;
                result.fallbackExact = fallback;
                inMasks = true;
            }
            if (e.isDefault) {
                fallback = e.record;
                continue;
            }
            if (e.length > bestLength && e.regex.match(domain).hasMatch()) {
                best = e.record;
                bestLength = e.length;
            }
        }
        if (!inMasks) {
            result.bestExact = best;
            result.fallbackExact = fallback;
        }
        result.bestAll = best;
        result.fallbackAll = fallback;
        return result;
    }

    std::vector<DomainEntry> domainWalk;
    QHash<QString, DomainResult> domainResults;

    // The first entry that matches the whole handle, and the last default of
    // the walk (what is found when nothing matches).
    QPair<const ServerRecord *, const ServerRecord *> walkHandles(const QString &handle)
    {
        const ServerRecord *fallback = nullptr;
        for (const auto &[key, r] : config.exactServerMap()) {
            for (const QString &e : r->handles) {
                if (e == QLatin1String("default"))
                    fallback = r.get();
                else if (whole(e, true).match(handle).hasMatch())
                    return {r.get(), fallback};
            }
        }
        return {nullptr, fallback};
    }

    QHash<QString, QPair<const ServerRecord *, const ServerRecord *>> handleResults;

    struct BlockEntry
    {
        const ServerRecord *record;
        bool mask;
        bool isDefault;
        bool usable;
        quint32 net;
        int prefix;
    };

    void prepareBlocks()
    {
        const QRegularExpression block(QRegularExpression::anchoredPattern(
            QStringLiteral("^(\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3})/(\\d{1,2})?$")));
        auto add = [&](const ServerRecord *r, bool mask) {
            for (const QString &e : r->ipBlocks) {
                BlockEntry entry{r, mask, e == QLatin1String("default"), false, 0, 0};
                const QRegularExpressionMatch m = block.match(e);
                if (m.hasMatch()) {
                    const QHostAddress net(m.captured(1));
                    entry.prefix = m.captured(2).toInt();
                    entry.net = net.toIPv4Address();
                    // Blocks above /32 and networks that are no address are ignored.
                    entry.usable = entry.prefix <= 32 && net.protocol() == QAbstractSocket::IPv4Protocol;
                }
                blockWalk.push_back(entry);
            }
        };
        for (const auto &[key, r] : config.exactServerMap())
            add(r.get(), false);
        for (const auto &r : config.maskServerList())
            add(r.get(), true);
    }

    std::vector<BlockEntry> blockWalk;

    const QRegularExpression &whole(const QString &pattern, bool ignoreCase)
    {
        QHash<QString, QRegularExpression> &cache = ignoreCase ? caseless : exact;
        auto it = cache.find(pattern);
        if (it == cache.end())
            it = cache.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                          ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                                     : QRegularExpression::NoPatternOption));
        return *it;
    }

    const ServerList &config;
    QHash<QString, QRegularExpression> exact;
    QHash<QString, QRegularExpression> caseless;
};
