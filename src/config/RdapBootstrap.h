// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "config/BootstrapServices.h"

// The RDAP bootstrap registries (dns, ipv4, ipv6 and asn .json files): which
// RDAP service answers for a top-level domain, an address block or a range of
// AS numbers. The shipped copies are compiled in; the server-list updater
// keeps refreshed copies in the user's config folder, and a refreshed copy is
// used only while it still reads as a bootstrap file of its registry.
//
// A value object: load() reads the files afresh, so each user has its own.
class RdapBootstrap
{
public:
    enum Registry { Dns, Ipv4, Ipv6, Asn };
    static constexpr int registryCount = 4;
    // A file larger than this is refused; the real ones are a few dozen KiB.
    static constexpr qint64 maxFileSize = 2 * 1024 * 1024;

    static QString fileName(Registry registry);
    // Where the refreshed copies live: "rdap" beside the server list.
    static QString userFolder();
    static QString shippedPath(Registry registry);
    // The shipped overrides: RDAP services of top-level domains that IANA's
    // DNS registry does not name, in that registry's form.
    static QString overridesPath();

    // The user's copy of each registry when it reads, else the shipped one;
    // the overrides add the top-level domains the DNS registry leaves out.
    static RdapBootstrap load();
    // The same for one registry only, which costs a fraction of the whole.
    static RdapBootstrap load(Registry only);
    // Adds the domains of a DNS registry file that this one does not name.
    bool addDomains(const QByteArray &data, QString *why = nullptr);
    // Only the refreshed copies of the number registries (ipv4, ipv6, asn)
    // the updater stored in folder; none when no such copy reads.
    static std::optional<RdapBootstrap> loadRefreshed(const QString &folder = userFolder());
    bool has(Registry registry) const;
    // Reads one registry; false (and the registry left as it was) when data
    // is not a bootstrap file of that registry with at least one service.
    bool read(Registry registry, const QByteArray &data, QString *why = nullptr);
    static bool isValid(Registry registry, const QByteArray &data, QString *why = nullptr);
    // The user's copy of the registry in folder exists and reads.
    static bool isStoredCopyValid(Registry registry, const QString &folder = userFolder());
    // Replaces the user's copy when data is valid, through a temporary file.
    static bool store(Registry registry, const QByteArray &data, const QString &folder = userFolder());

    // The "publication" date of the registry's file in use (the user's
    // refreshed copy when it reads, else the shipped one); invalid when
    // the file names none.
    static QDateTime publicationInUse(Registry registry);
    // The "publication" date a bootstrap file names near its start.
    static QDateTime publicationOf(const QByteArray &data);
    // Older than six months at now: IANA publishes changes every few weeks.
    static bool isOutdated(const QDateTime &publication, const QDateTime &now);

    // Base URLs of the service, HTTPS first; empty when the registry names none.
    QList<QUrl> forDomain(const QString &name) const;
    // prefix: the length of the block that matched.
    QList<QUrl> forAddress(const QHostAddress &address, int *prefix = nullptr) const;
    // span: how many numbers the range that matched holds.
    QList<QUrl> forAsn(quint32 number, quint64 *span = nullptr) const;

    // The WHOIS service of the regional registry whose RDAP service has this
    // base URL; empty for any other service.
    static QString whoisHostOf(const QUrl &base);

private:
    struct Block
    {
        QByteArray net; // 4 or 16 bytes, host bits cleared
        int prefix = 0;
        QList<QUrl> urls;
    };
    struct AsRange
    {
        quint32 first = 0;
        quint32 last = 0;
        QList<QUrl> urls;
    };
    // Lower-case label suffix: the services naming it, in the order
    // servicesOf() tries them.
    struct DomainIndex
    {
        std::once_flag built;
        QHash<QString, QList<qsizetype>> candidates;
        std::atomic<int> lookups{0};
    };
    struct Tables
    {
        // The DNS registry's services as read, each file's after the one
        // before; a domain asked for is looked for in them (see
        // servicesOf): building a table of the domains of every service
        // would cost more than the few lookups of a run.
        QList<BootstrapServices::Service> dnsServices;
        // Where the services of each file read begin, in the order they count.
        QList<qsizetype> dnsFiles;
        // Built for a bootstrap asked for many domains (a name search asks
        // for every top-level domain); made anew whenever the services change.
        std::shared_ptr<DomainIndex> dnsIndex = std::make_shared<DomainIndex>();
        QList<Block> blocks4;
        QList<Block> blocks6;
        QList<AsRange> ranges;
    };
    static bool parse(Registry registry, const QByteArray &data, Tables &into, QString *why);
    void loadRegistry(Registry registry);
    // The usable base URLs of a service, HTTPS first; empty for none.
    static QList<QUrl> serviceUrls(const QStringList &texts);
    // The URLs of the service naming the lower-case label suffix: of the
    // files read the first that has one, of its services naming it the
    // last with usable URLs; as if no service without them named it.
    QList<QUrl> servicesOf(const QString &suffix) const;
    // The services servicesOf() tries for suffix, found without the index.
    QList<qsizetype> scanFor(const QString &suffix) const;
    void buildIndex() const;
    static QList<QUrl> lookupBlock(const QList<Block> &blocks, const QByteArray &address, int *prefix);

    Tables m_tables;
    unsigned m_read = 0; // bit per registry read
};
