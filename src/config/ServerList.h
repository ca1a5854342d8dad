// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "config/ListPattern.h"
#include "config/ServerRecord.h"

class QUrl;
class RdapBootstrap;
class ServerListIndex;
struct ServerAddress;
struct ServerListRecords;

// One server list as read at one moment: its records, their lookups and the
// RDAP bootstrap files the updater refreshed. Never changes once built; a
// reload builds a new one (see CurrentServerList). Shared by
// std::shared_ptr<const ServerList> across windows and threads, so a lookup
// keeps the list it started with for as long as it runs. Any thread.
//
// Record pointers handed out stay valid for the life of the list.
class ServerList
{
public:
    // A record of the list, shared with the parsed list it came from: building
    // a list copies no record.
    using Record = std::shared_ptr<const ServerRecord>;

    // A list without servers: every lookup finds nothing.
    ServerList();
    // The list of records; refreshed holds the bootstrap files the updater
    // stored (null for none).
    explicit ServerList(std::shared_ptr<const ServerListRecords> records,
                        std::shared_ptr<const RdapBootstrap> refreshed = nullptr);
    ~ServerList();
    ServerList(const ServerList &) = delete;
    ServerList &operator=(const ServerList &) = delete;

    // The list in the file at path with the refreshed bootstrap files; null,
    // with error filled, when the file cannot be read or is refused.
    static std::shared_ptr<const ServerList> read(const QString &path, QString *error = nullptr);
    // The part of the list in the file at path that a query to the named
    // server reads: the host's record, the mask records and the no-match
    // patterns (see ServerListCache::readForServer), without the bootstrap
    // files. Every other lookup in it may find nothing. Null as for read().
    static std::shared_ptr<const ServerList> readForServer(const QString &path, const QString &host,
                                                           QString *error = nullptr);
    // The part of the list in the file at path that routing a domain name
    // under the top-level domain tld reads: the records its domain lookup,
    // a lookup of hosts by name and the fallback server find (see
    // ServerListCache::readForDomain), without the bootstrap files. Every
    // other lookup in it may find nothing. Null as for read().
    static std::shared_ptr<const ServerList> readForDomain(const QString &path, const QString &tld,
                                                           const QStringList &hosts, QString *error = nullptr);
    // The list of these records with the refreshed bootstrap files stored now.
    static std::shared_ptr<const ServerList> withStoredBootstrap(std::shared_ptr<const ServerListRecords> records);

    // Whether the list came from a file (false for the empty list).
    bool isLoaded() const { return m_records != nullptr; }
    // The records it was built from; null for the empty list.
    const std::shared_ptr<const ServerListRecords> &records() const { return m_records; }
    // Issue date of the list ("datetime"), "1975-01-10 12:20" when absent;
    // invalid for the empty list.
    QDateTime date() const { return m_date; }

    const ServerRecord *serverForName(const QString &host) const;
    const ServerRecord *serverForDomainName(const QString &domain, bool useDefault,
                                                    bool includeMasks) const;
    const ServerRecord *serverForHandle(const QString &handle, bool useDefault) const;
    // Address blocks and AS numbers: a refreshed RDAP bootstrap file the
    // updater stored names the registry first, unless the list knows a more
    // specific block (a national registry's, a transferred AS number).
    const ServerRecord *serverForIP(const QString &address, bool useDefault,
                                            bool includeMasks) const;
    // useDefault: an AS number no block holds goes to whois.iana.org, whose
    // answer refers on (only for lists that carry AS blocks at all).
    const ServerRecord *serverForAsNumber(quint32 number, bool useDefault) const;
    // Whether an answer says the server holds nothing for the query: empty,
    // or matched by a no-match pattern of the list within budgetMs.
    bool isNotFoundAnswer(const QString &answer, int budgetMs = ListPattern::searchBudgetMs) const;

    // The server the list marks as its fallback server; null when none.
    const ServerRecord *fallbackServer() const { return m_fallbackServer; }
    // The record to use for a server named outside the list (the fallback of
    // the settings): the list's own when it knows that host and port, else a
    // record built once and kept for the life of the list: the list's record
    // of the host with this port, or a plain WHOIS server.
    const ServerRecord *recordFor(const ServerAddress &address) const;
    // "host:port" of every plain WHOIS and RWHOIS server, in name order.
    QStringList whoisHosts() const;

    const std::map<QString, Record> &exactServerMap() const { return m_exact; }
    const std::vector<Record> &maskServerList() const { return m_masks; }
    const QStringList &notFoundMaskList() const { return m_notFoundMasks; }

private:
    // The list's record of the regional registry behind one of these RDAP services.
    const ServerRecord *registryOf(const QList<QUrl> &rdapServices) const;

    std::shared_ptr<const ServerListRecords> m_records;
    QDateTime m_date;
    std::map<QString, Record> m_exact;
    std::vector<Record> m_masks;
    QStringList m_notFoundMasks;
    const ServerRecord *m_fallbackServer = nullptr;
    std::unique_ptr<const ServerListIndex> m_index;
    std::shared_ptr<const RdapBootstrap> m_refreshed;
    bool m_hasAsBlocks = false;
    // Records built by recordFor(): added to, never changed or freed while
    // the list lives.
    mutable std::mutex m_builtLock;
    mutable std::vector<std::unique_ptr<const ServerRecord>> m_built;
};
