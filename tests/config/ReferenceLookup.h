#pragma once

#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>

#include "config/ServerListIndex.h"
#include "config/orvalisConfig.h"

// The lookups as plain walks over every entry, in list order, for comparison
// with the indexed ones. Patterns are cached only to keep the comparison fast.
class ReferenceLookup
{
public:
    explicit ReferenceLookup(const orvalisConfig &config) : config(config) {}

    const whoisServerConfig *byDomain(const QString &domain, bool useDefault, bool includeMasks)
    {
        if (domainWalk.empty())
            prepareDomains();
        const whoisServerConfig *best = nullptr;
        qsizetype bestLength = 0;
        const whoisServerConfig *fallback = nullptr;
        for (const DomainEntry &e : domainWalk) {
            if (e.mask && !includeMasks)
                break;
            if (e.isDefault) {
                if (useDefault)
                    fallback = e.record;
                continue;
            }
            if (e.length > bestLength && e.regex.match(domain).hasMatch()) {
                best = e.record;
                bestLength = e.length;
            }
        }
        return best ? best : fallback;
    }

    const whoisServerConfig *byHandle(const QString &handle, bool useDefault)
    {
        const whoisServerConfig *fallback = nullptr;
        for (const auto &[key, r] : config.exactServerMap()) {
            for (const QString &e : r->handles) {
                if (e == QLatin1String("default")) {
                    if (useDefault)
                        fallback = r.get();
                } else if (whole(e, true).match(handle).hasMatch()) {
                    return r.get();
                }
            }
        }
        return fallback;
    }

    const whoisServerConfig *byIP(const QString &address, bool useDefault, bool includeMasks)
    {
        if (blockWalk.empty())
            prepareBlocks();
        const QHostAddress host(address);
        const quint32 ip = host.protocol() == QAbstractSocket::IPv4Protocol ? host.toIPv4Address() : 0;
        const whoisServerConfig *best = nullptr;
        int bestPrefix = 0;
        const whoisServerConfig *fallback = nullptr;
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
            const quint32 mask = ServerListIndex::ipv4Mask(e.prefix);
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
        const whoisServerConfig *record;
        bool mask;
        bool isDefault;
        qsizetype length;
        QRegularExpression regex;
    };

    // Each entry "^\\S*" + E in walk order; testing the length first skips
    // only matches that could not change the result.
    void prepareDomains()
    {
        auto add = [this](const whoisServerConfig *r, bool mask) {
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

    std::vector<DomainEntry> domainWalk;

    struct BlockEntry
    {
        const whoisServerConfig *record;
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
        auto add = [&](const whoisServerConfig *r, bool mask) {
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

    const orvalisConfig &config;
    QHash<QString, QRegularExpression> exact;
    QHash<QString, QRegularExpression> caseless;
};
