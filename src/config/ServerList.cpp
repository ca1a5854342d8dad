// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerList.h"

#include <QFile>
#include <QHostAddress>
#include <QUrl>

#include <algorithm>

#include "common/ServerAddress.h"
#include "config/RdapBootstrap.h"
#include "config/ServerListCache.h"
#include "config/ServerListIndex.h"
#include "config/ServerListLocation.h"
#include "config/ServerListRecords.h"

// Picks the server record to ask for a host, domain, handle, IP address or AS number. A list is
// built once from parsed records: the constructor sorts them into exact servers and masks and
// hands pointers to both to the index, which answers most lookups. Address and AS lookups also
// weigh the index's match against the refreshed RDAP registries, if the list was given them.
// Lookups return raw pointers into m_records or m_built, so a caller must keep the list alive
// while it uses one.
ServerList::ServerList()
    : m_index(std::make_unique<const ServerListIndex>(std::vector<const ServerRecord *>(),
                                                      std::vector<const ServerRecord *>(), QStringList()))
{
}

ServerList::ServerList(std::shared_ptr<const ServerListRecords> records, std::shared_ptr<const RdapBootstrap> refreshed)
    : m_records(std::move(records))
    , m_refreshed(std::move(refreshed))
{
    const ServerListRecords &parsed = *m_records;
    m_date = ServerListLocation::listDate(parsed.hasDate ? parsed.date : QString());
    // Exact servers first, whatever the order in the file: of two super
    // servers the one read last wins. Of two exact servers of one name the
    // later stays in the map; the earlier stays alive through m_records,
    // as the fallback server may be that one.
    int position = 0;
    for (const ServerRecord &record : parsed.exact) {
        if (position++ == parsed.fallbackServer)
            m_fallbackServer = &record;
        m_exact[record.name] = Record(m_records, &record);
    }
    // The position runs on from the exact servers: with three of those, a fallbackServer of 4 is
    // the second mask.
    for (const ServerRecord &record : parsed.masks) {
        m_masks.push_back(Record(m_records, &record));
        if (position++ == parsed.fallbackServer)
            m_fallbackServer = &record;
    }
    m_notFoundMasks = parsed.notFoundMasks;

    // Taken from m_exact rather than parsed.exact, so the index sees one record per name, the last
    // one read.
    std::vector<const ServerRecord *> exact;
    exact.reserve(m_exact.size());
    for (const auto &[name, record] : m_exact)
        exact.push_back(record.get());
    std::vector<const ServerRecord *> masks;
    masks.reserve(m_masks.size());
    for (const Record &record : m_masks)
        masks.push_back(record.get());
    // Lets serverForAsNumber() tell a list that knows AS blocks, where a miss means something,
    // from one that has none.
    m_hasAsBlocks = std::any_of(exact.begin(), exact.end(),
                                [](const ServerRecord *r) { return !r->asBlocks.isEmpty(); });
    m_index = std::make_unique<const ServerListIndex>(exact, masks, m_notFoundMasks);
}

ServerList::~ServerList() = default;

std::shared_ptr<const ServerList> ServerList::read(const QString &path, QString *error)
{
    // Parsed once for all lists while the file stays the same.
    std::shared_ptr<const ServerListRecords> records = ServerListCache::read(path, error);
    if (!records)
        return nullptr;
    return withStoredBootstrap(std::move(records));
}

// Goes round withStoredBootstrap(), so the user's refreshed registry copies are not read for this
// list.
std::shared_ptr<const ServerList> ServerList::readForServer(const QString &path, const QString &host, QString *error)
{
    std::shared_ptr<const ServerListRecords> records = ServerListCache::readForServer(path, host, error);
    if (!records)
        return nullptr;
    return std::make_shared<const ServerList>(std::move(records));
}

std::shared_ptr<const ServerList> ServerList::readForDomain(const QString &path, const QString &tld,
                                                           const QStringList &hosts, QString *error)
{
    std::shared_ptr<const ServerListRecords> records = ServerListCache::readForDomain(path, tld, hosts, error);
    if (!records)
        return nullptr;
    return std::make_shared<const ServerList>(std::move(records));
}

// When no refreshed copy reads, the pointer stays null and address and AS lookups go by the index
// alone.
std::shared_ptr<const ServerList> ServerList::withStoredBootstrap(std::shared_ptr<const ServerListRecords> records)
{
    std::shared_ptr<const RdapBootstrap> refreshed;
    if (std::optional<RdapBootstrap> stored = RdapBootstrap::loadRefreshed())
        refreshed = std::make_shared<const RdapBootstrap>(std::move(*stored));
    return std::make_shared<const ServerList>(std::move(records), std::move(refreshed));
}

const ServerRecord *ServerList::serverForName(const QString &host) const
{
    return m_index->byName(host);
}

const ServerRecord *ServerList::serverForDomainName(const QString &domain, bool useDefault,
                                                            bool includeMasks) const
{
    return m_index->byDomain(domain, useDefault, includeMasks);
}

const ServerRecord *ServerList::serverForHandle(const QString &handle, bool useDefault) const
{
    return m_index->byHandle(handle, useDefault);
}

const ServerRecord *ServerList::serverForIP(const QString &address, bool useDefault,
                                                    bool includeMasks) const
{
    int listed = 0;
    // Asked without the default, so that null means no listed block matched; a default server
    // returned here would compete with the refreshed registries.
    const ServerRecord *record = m_index->byIP(address, false, includeMasks, &listed);
    if (m_refreshed) {
        int prefix = 0;
        // On equal prefixes the refreshed registry wins: a listed /8 gives way to a refreshed /8,
        // while a listed /24 inside it is kept.
        const QList<QUrl> services = m_refreshed->forAddress(QHostAddress(address), &prefix);
        // A longer prefix in the list is a national registry's block inside the region's.
        if (!services.isEmpty() && (!record || listed <= prefix)) {
            if (const ServerRecord *registry = registryOf(services))
                return registry;
        }
    }
    if (record)
        return record;
    // Reached only when neither source gave a record, so the default never hides a real match.
    return useDefault ? m_index->byIP(address, true, includeMasks) : nullptr;
}

const ServerRecord *ServerList::serverForAsNumber(quint32 number, bool useDefault) const
{
    quint64 listedSpan = 0;
    const ServerRecord *record = m_index->byAsNumber(number, &listedSpan);
    const bool refreshedAsn = m_refreshed && m_refreshed->has(RdapBootstrap::Asn);
    if (refreshedAsn) {
        quint64 span = 0;
        // Spans compare the other way round from prefixes, as a smaller one is more specific: a
        // listed block of 1 number beats a refreshed range of 1024, but one of 1024 loses the tie.
        const QList<QUrl> services = m_refreshed->forAsn(number, &span);
        // A smaller block in the list is a number transferred out of the region's block.
        if (!services.isEmpty() && (!record || listedSpan >= span)) {
            if (const ServerRecord *registry = registryOf(services))
                return registry;
        }
    }
    // A miss goes to IANA only if the list or the refreshed registry holds AS data; otherwise the
    // caller gets null even with useDefault.
    if (record || !useDefault || !(m_hasAsBlocks || refreshedAsn))
        return record;
    return serverForName(QStringLiteral("whois.iana.org"));
}

// Turns RDAP services into a WHOIS server of this list, taking the first whose host is among the
// exact servers. Null when none is, and the callers then fall back on their listed record.
const ServerRecord *ServerList::registryOf(const QList<QUrl> &rdapServices) const
{
    for (const QUrl &service : rdapServices) {
        const QString host = RdapBootstrap::whoisHostOf(service);
        if (host.isEmpty())
            continue;
        const auto it = m_exact.find(host);
        if (it != m_exact.end())
            return it->second.get();
    }
    return nullptr;
}

bool ServerList::isNotFoundAnswer(const QString &answer, int budgetMs) const
{
    // A blank answer counts as not found whatever the masks say, and spends none of the budget.
    if (answer.trimmed().isEmpty())
        return true;
    return m_index->isNotFound(answer, budgetMs);
}

// Gives the listed record itself when host and port both match. A server listed on port 43 but
// asked for on 4343 gets a copy with the new port, and an unknown host a plain record.
const ServerRecord *ServerList::recordFor(const ServerAddress &address) const
{
    const ServerRecord *found = serverForName(address.host);
    if (found && found->isExact && found->port == address.port)
        return found;

    // The whole record of a server the list knows, so that its dialect and
    // filters come along; only the name and port are the address's.
    ServerRecord built;
    if (found) {
        built = *found;
    } else {
        built.domQuery = QStringLiteral("%1");
        built.handleQuery = QStringLiteral("%1");
    }
    built.name = address.host;
    built.port = address.port;
    built.isExact = true;

    // The method is const but adds to m_built, hence the lock. Equal records are reused, so asking
    // again for an address yields the same pointer, and each is held by unique_ptr so that growth
    // of m_built doesn't move it.
    std::lock_guard lock(m_builtLock);
    for (const auto &record : m_built)
        if (*record == built)
            return record.get();
    m_built.push_back(std::make_unique<const ServerRecord>(std::move(built)));
    return m_built.back().get();
}

QStringList ServerList::whoisHosts() const
{
    QStringList hosts;
    for (const auto &[name, record] : m_exact)
        if (record->type == ServerRecord::Whois || record->type == ServerRecord::RWhois)
            hosts.append(ServerAddress{record->name, quint16(record->port)}.text());
    return hosts;
}
