// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/RdapBootstrap.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/ShippedData.h"
#include "config/AddressBlock.h"
#include "config/BootstrapServices.h"
#include "config/ServerListLocation.h"

namespace {

// Bounds on what one file may describe; the real files stay far below.
constexpr int maxServices = 5000;
constexpr int maxEntriesPerService = 20000;
// Unlike the two bounds above, which fail the whole file in parse(), this one only makes
// serviceUrls() leave out the usable URLs after the eighth.
constexpr int maxUrlsPerService = 8;
// Domains looked for in the services before they are indexed: routing one
// query asks for two or three.
constexpr int lookupsBeforeIndex = 8;

// "a.b.c.d/n" or "x:y::/n" of the wanted family, the network as the bytes
// of its address with the host bits cleared.
bool parseCidr(const QString &entry, QAbstractSocket::NetworkLayerProtocol family, QByteArray *net,
               int *prefix)
{
    if (family == QAbstractSocket::IPv6Protocol)
        return AddressBlock::parse6(entry, net, prefix);
    // An IPv4 network is parsed as a number and then turned into bytes, the form lookupBlock()
    // compares for both families.
    quint32 v4 = 0;
    if (!AddressBlock::parse4(entry, &v4, prefix))
        return false;
    *net = AddressBlock::bytesOf(v4);
    return true;
}

// A domain entry: one or more labels of letters, digits, hyphens (and the
// "xn--" form of international names).
bool isDomainEntry(const QString &entry)
{
    if (entry.isEmpty() || entry.size() > 253 || entry.startsWith(QLatin1Char('.'))
        || entry.endsWith(QLatin1Char('.')))
        return false;
    for (QChar c : entry) {
        // The ASCII test is needed because isLetterOrNumber() also accepts letters and digits of
        // other scripts.
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

// Whether a service's entry names the lower-case label suffix: the entry,
// trimmed, is a domain entry whose lower case is suffix.
bool namesDomain(const QString &entry, const QString &suffix)
{
    const QString trimmed = entry.trimmed();
    // Equal sizes are checked first because it is cheap, and because the loop below reads suffix
    // at the indexes of trimmed.
    if (trimmed.size() != suffix.size() || !isDomainEntry(trimmed))
        return false;
    // A domain entry is ASCII.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        char16_t c = trimmed.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != suffix.at(i).unicode())
            return false;
    }
    return true;
}

// The value of the first "publication": "..." in text, of 1 to 40
// characters; null when there is none. Spaces as a pattern's "\\s" reads
// them around the colon.
QString publicationText(QByteArrayView text)
{
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    static constexpr QByteArrayView key("\"publication\"");
    for (qsizetype found = text.indexOf(key); found >= 0; found = text.indexOf(key, found + 1)) {
        qsizetype at = found + key.size();
        while (at < text.size() && isSpace(text[at]))
            ++at;
        if (at == text.size() || text[at] != ':')
            continue;
        ++at;
        while (at < text.size() && isSpace(text[at]))
            ++at;
        if (at == text.size() || text[at] != '"')
            continue;
        const qsizetype start = ++at;
        // A missing closing quote gives -1 and an empty value gives start itself; both fail the
        // test below, as does a value over 40 characters, and the search goes on to the next key.
        const qsizetype close = text.indexOf('"', start);
        if (close > start && close - start <= 40)
            return QString::fromLatin1(text.sliced(start, close - start));
    }
    return QString();
}

} // namespace

QString RdapBootstrap::fileName(Registry registry)
{
    switch (registry) {
    case Dns: return QStringLiteral("dns.json");
    case Ipv4: return QStringLiteral("ipv4.json");
    case Ipv6: return QStringLiteral("ipv6.json");
    case Asn: return QStringLiteral("asn.json");
    }
    return QString();
}

QString RdapBootstrap::userFolder()
{
    return QFileInfo(ServerListLocation::userListPath()).absolutePath() + QStringLiteral("/rdap");
}

QString RdapBootstrap::shippedPath(Registry registry)
{
    return ShippedData::path(QStringLiteral("rdap/") + fileName(registry));
}

QString RdapBootstrap::overridesPath()
{
    return ShippedData::path(QStringLiteral("rdap/overrides.json"));
}

RdapBootstrap RdapBootstrap::load()
{
    RdapBootstrap bootstrap;
    for (int r = 0; r < registryCount; ++r)
        bootstrap.loadRegistry(Registry(r));
    return bootstrap;
}

RdapBootstrap RdapBootstrap::load(Registry only)
{
    RdapBootstrap bootstrap;
    bootstrap.loadRegistry(only);
    return bootstrap;
}

void RdapBootstrap::loadRegistry(Registry registry)
{
    QFile user(userFolder() + QLatin1Char('/') + fileName(registry));
    // The user's copy is taken when it is within the size bound, opens and parses. If any of these
    // fails the tables are still untouched, and the shipped file is read in its place.
    if (!(user.size() <= maxFileSize && user.open(QIODevice::ReadOnly) && read(registry, user.readAll()))) {
        QFile shipped(shippedPath(registry));
        if (shipped.open(QIODevice::ReadOnly))
            read(registry, shipped.readAll());
    }
    // The overrides must come after the registry's own file, because read() replaces the domain
    // tables and would drop whatever addDomains() had put there.
    if (registry == Dns) {
        QFile overrides(overridesPath());
        if (overrides.size() <= maxFileSize && overrides.open(QIODevice::ReadOnly))
            addDomains(overrides.readAll());
    }
}

QDateTime RdapBootstrap::publicationInUse(Registry registry)
{
    QFile user(userFolder() + QLatin1Char('/') + fileName(registry));
    if (user.exists() && user.size() <= maxFileSize && user.open(QIODevice::ReadOnly)) {
        const QByteArray data = user.readAll();
        // The whole file is checked, not just its date, so that the date comes from the copy
        // loadRegistry() would choose: both pass over a user's copy that does not parse.
        if (isValid(registry, data))
            return publicationOf(data);
    }
    QFile shipped(shippedPath(registry));
    if (!shipped.open(QIODevice::ReadOnly))
        return QDateTime();
    // publicationOf() looks at no more than the first 4096 bytes, so reading the rest would gain
    // nothing.
    return publicationOf(shipped.read(4096));
}

QDateTime RdapBootstrap::publicationOf(const QByteArray &data)
{
    // IANA's files name it before their services; a text search spares
    // reading the whole file as JSON.
    const QString text = publicationText(data.left(4096));
    if (text.isNull())
        return QDateTime();
    QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    // When the text does not read as a date and time, its first ten characters are tried as a day,
    // taken as midnight UTC. If that fails too, the result is an invalid date, which isOutdated()
    // treats as not outdated.
    if (!date.isValid())
        date = QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime(0, 0), Qt::UTC);
    return date;
}

bool RdapBootstrap::isOutdated(const QDateTime &publication, const QDateTime &now)
{
    // Example: a file published on 15 January becomes outdated once the same time on 15 July has
    // passed.
    return publication.isValid() && publication.addMonths(6) < now;
}

bool RdapBootstrap::addDomains(const QByteArray &data, QString *why)
{
    Tables parsed;
    if (!parse(Dns, data, parsed, why))
        return false;
    // This file's services count for a domain only when none of those
    // already read has usable URLs.
    m_tables.dnsFiles.append(m_tables.dnsServices.size());
    // The start of this file was recorded just above, before its services are appended: with 500
    // services already read, it begins at index 500.
    m_tables.dnsServices += parsed.dnsServices;
    // A new index object is needed because std::call_once runs once per flag: an index already
    // built would go on without the services just added. It also starts the count of lookups
    // again.
    m_tables.dnsIndex = std::make_shared<DomainIndex>();
    m_read |= 1u << Dns;
    return true;
}

std::optional<RdapBootstrap> RdapBootstrap::loadRefreshed(const QString &folder)
{
    RdapBootstrap bootstrap;
    bool any = false;
    // Domains are not read here, and no shipped file stands in for a missing copy, so a caller has
    // to ask has() which registries the result covers.
    for (const Registry registry : {Ipv4, Ipv6, Asn}) {
        QFile user(folder + QLatin1Char('/') + fileName(registry));
        // read() stands to the left of "||" so that it runs for each file; the other way round,
        // the first success would skip the files after it.
        if (user.exists() && user.size() <= maxFileSize && user.open(QIODevice::ReadOnly))
            any = bootstrap.read(registry, user.readAll()) || any;
    }
    if (!any)
        return std::nullopt;
    return bootstrap;
}

bool RdapBootstrap::has(Registry registry) const
{
    // Bit n of m_read stands for the registry with value n, and is set only after its data parsed.
    return m_read & (1u << registry);
}

bool RdapBootstrap::read(Registry registry, const QByteArray &data, QString *why)
{
    // Parsing fills a separate set of tables, so data that is refused leaves this object as it
    // was.
    Tables parsed;
    if (!parse(registry, data, parsed, why))
        return false;
    m_read |= 1u << registry;
    switch (registry) {
    case Dns:
        m_tables.dnsServices = parsed.dnsServices;
        // The list restarts with one file that begins at service 0; the start of any file added
        // earlier goes away together with its services.
        m_tables.dnsFiles = {0};
        m_tables.dnsIndex = std::make_shared<DomainIndex>();
        break;
    case Ipv4: m_tables.blocks4 = parsed.blocks4; break;
    case Ipv6: m_tables.blocks6 = parsed.blocks6; break;
    case Asn: m_tables.ranges = parsed.ranges; break;
    }
    return true;
}

bool RdapBootstrap::isValid(Registry registry, const QByteArray &data, QString *why)
{
    // This is the full parse with its tables thrown away, so a file is valid exactly when read()
    // would accept it.
    Tables ignored;
    return parse(registry, data, ignored, why);
}

// A wrong structure or a broken bound fails the whole file, while a single entry or URL that
// cannot be used is just skipped, as long as one usable entry remains. On failure the tables may
// be partly filled, so callers pass a fresh object and drop it.
bool RdapBootstrap::parse(Registry registry, const QByteArray &data, Tables &into, QString *why)
{
    QString reason;
    // The reason always has somewhere to go, so the code below can write it without asking whether
    // the caller wants it.
    QString &w = why ? *why : reason;
    if (data.size() > maxFileSize) {
        w = QStringLiteral("larger than %1 bytes").arg(maxFileSize);
        return false;
    }
    const std::optional<QList<BootstrapServices::Service>> list = BootstrapServices::read(data, &w);
    if (!list)
        return false;
    if (list->isEmpty()) {
        w = QStringLiteral("no services");
        return false;
    }
    if (list->size() > maxServices) {
        w = QStringLiteral("too many services");
        return false;
    }
    int usable = 0;
    for (const BootstrapServices::Service &service : *list) {
        // [[entries...], [urls...]]; an object-tags file adds a leading array.
        if (!service.pairOfLists) {
            w = QStringLiteral("a service is not a pair of lists");
            return false;
        }
        if (service.entries.size() > maxEntriesPerService) {
            w = QStringLiteral("a service has too many entries");
            return false;
        }
        if (registry == Dns) {
            // A service without usable URLs names no domain; which one is
            // used is decided when a domain is asked for. The file needs one
            // usable entry, which the first service usually has.
            into.dnsServices.append(service);
            if (usable > 0)
                continue;
            // Looking at the first well-formed entry is enough: all entries of a service share its
            // URLs, so a later one would give the same answer.
            for (const QString &e : service.entries) {
                if (isDomainEntry(e.trimmed())) {
                    if (!serviceUrls(service.urls).isEmpty())
                        ++usable;
                    break;
                }
            }
            continue;
        }
        const QList<QUrl> urls = serviceUrls(service.urls);
        if (urls.isEmpty())
            continue;
        for (const QString &e : service.entries) {
            const QString entry = e.trimmed();
            switch (registry) {
            case Dns:
                break;
            case Ipv4:
            case Ipv6: {
                // Each entry becomes a block of its own. Qt shares the URL list between the
                // copies, so a service with many entries does not multiply it.
                Block block;
                block.urls = urls;
                const auto family = registry == Ipv4 ? QAbstractSocket::IPv4Protocol
                                                     : QAbstractSocket::IPv6Protocol;
                if (parseCidr(entry, family, &block.net, &block.prefix)) {
                    (registry == Ipv4 ? into.blocks4 : into.blocks6).append(block);
                    ++usable;
                }
                break;
            }
            case Asn: {
                AsRange range;
                range.urls = urls;
                if (AddressBlock::parseAsRange(entry, &range.first, &range.last)) {
                    into.ranges.append(range);
                    ++usable;
                }
                break;
            }
            }
        }
    }
    if (usable == 0) {
        w = QStringLiteral("no usable entry");
        return false;
    }
    // Longest prefix first, so the first block that holds an address wins.
    auto longestFirst = [](const Block &a, const Block &b) { return a.prefix > b.prefix; };
    std::stable_sort(into.blocks4.begin(), into.blocks4.end(), longestFirst);
    std::stable_sort(into.blocks6.begin(), into.blocks6.end(), longestFirst);
    return true;
}

bool RdapBootstrap::isStoredCopyValid(Registry registry, const QString &folder)
{
    QFile file(folder + QLatin1Char('/') + fileName(registry));
    // The size is asked for before the file is opened, so an oversized copy is not read into
    // memory.
    return file.size() <= maxFileSize && file.open(QIODevice::ReadOnly) && isValid(registry, file.readAll());
}

bool RdapBootstrap::store(Registry registry, const QByteArray &data, const QString &folder)
{
    // Data is checked before anything is written, so a bad download cannot replace a copy that
    // works.
    if (!isValid(registry, data))
        return false;
    if (!QDir().mkpath(folder))
        return false;
    // QSaveFile writes to a temporary file and puts it in place only at commit(). When the write
    // fails, the early return leaves the earlier copy as it was.
    QSaveFile file(folder + QLatin1Char('/') + fileName(registry));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    return file.commit();
}

QList<QUrl> RdapBootstrap::forDomain(const QString &name) const
{
    QString rest = name.toLower();
    if (rest.endsWith(QLatin1Char('.')))
        rest.chop(1);
    // Longest suffix of whole labels first: "co.uk" before "uk".
    for (int guard = 0; !rest.isEmpty() && guard < 127; ++guard) {
        if (QList<QUrl> urls = servicesOf(rest); !urls.isEmpty())
            return urls;
        const qsizetype dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            break;
        rest = rest.mid(dot + 1);
    }
    return {};
}

QList<QUrl> RdapBootstrap::serviceUrls(const QStringList &texts)
{
    QList<QUrl> urls;
    for (const QString &text : texts) {
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        // Text without a host, or with another scheme, is dropped without failing the service. The
        // bound counts accepted URLs in the file's order, before the sort below.
        if (url.isValid() && !url.host().isEmpty()
            && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
            && urls.size() < maxUrlsPerService)
            urls.append(url);
    }
    // HTTPS first, in the file's order otherwise.
    std::stable_sort(urls.begin(), urls.end(), [](const QUrl &a, const QUrl &b) {
        // Two URLs of the same kind compare as equal in both directions, which a sort needs and
        // which lets the stable sort keep their order.
        return a.scheme().toLower() == QLatin1String("https")
            && b.scheme().toLower() != QLatin1String("https");
    });
    return urls;
}

QList<QUrl> RdapBootstrap::servicesOf(const QString &suffix) const
{
    DomainIndex &index = *m_tables.dnsIndex;
    QList<qsizetype> candidates;
    // fetch_add() returns the count before this call, so the first eight lookups scan and the
    // ninth builds the index. One forDomain() call spends a lookup on each suffix it tries, so a
    // name of four labels can use four.
    if (index.lookups.fetch_add(1, std::memory_order_relaxed) < lookupsBeforeIndex) {
        candidates = scanFor(suffix);
    } else {
        // Threads that come here during the build wait for it; afterwards the index is only read,
        // which needs no lock.
        std::call_once(index.built, [this] { buildIndex(); });
        // value() gives an empty list for an unknown suffix, where operator[] would insert one and
        // change a table other threads are reading.
        candidates = index.candidates.value(suffix);
    }
    // Candidates come in order of preference. One without usable URLs is passed over, which is how
    // a later file gets its turn for a domain the first file lists without a working address.
    for (const qsizetype s : std::as_const(candidates)) {
        if (QList<QUrl> urls = serviceUrls(m_tables.dnsServices.at(s).urls); !urls.isEmpty())
            return urls;
    }
    return {};
}

QList<qsizetype> RdapBootstrap::scanFor(const QString &suffix) const
{
    QList<qsizetype> candidates;
    const QList<BootstrapServices::Service> &services = m_tables.dnsServices;
    for (qsizetype f = 0; f < m_tables.dnsFiles.size(); ++f) {
        const qsizetype first = m_tables.dnsFiles.at(f);
        const qsizetype end = f + 1 < m_tables.dnsFiles.size() ? m_tables.dnsFiles.at(f + 1) : services.size();
        // Files are taken in the order they were read, but each from its last service to its
        // first, so the later of two services for one domain is preferred. Example: 503 services
        // in files starting at 0 and 500 are visited as 499 down to 0, then 502 down to 500.
        for (qsizetype s = end - 1; s >= first; --s) {
            const QStringList &entries = services.at(s).entries;
            if (std::any_of(entries.cbegin(), entries.cend(),
                            [&suffix](const QString &entry) { return namesDomain(entry, suffix); }))
                candidates.append(s);
        }
    }
    return candidates;
}

void RdapBootstrap::buildIndex() const
{
    // This const method writes through the shared index, so it must run only inside the call_once
    // of servicesOf(). Its order of services and its test of entries must stay the same as in
    // scanFor(), or a domain's answer would change after the eighth lookup.
    QHash<QString, QList<qsizetype>> &candidates = m_tables.dnsIndex->candidates;
    const QList<BootstrapServices::Service> &services = m_tables.dnsServices;
    for (qsizetype f = 0; f < m_tables.dnsFiles.size(); ++f) {
        const qsizetype first = m_tables.dnsFiles.at(f);
        const qsizetype end = f + 1 < m_tables.dnsFiles.size() ? m_tables.dnsFiles.at(f + 1) : services.size();
        for (qsizetype s = end - 1; s >= first; --s) {
            for (const QString &e : services.at(s).entries) {
                const QString entry = e.trimmed();
                if (!isDomainEntry(entry))
                    continue;
                QList<qsizetype> &list = candidates[entry.toLower()];
                // A service that lists both "uk" and "UK" is added once. Comparing with the last
                // element is enough, since all entries of one service are handled before the next
                // service.
                if (list.isEmpty() || list.constLast() != s)
                    list.append(s);
            }
        }
    }
}

QList<QUrl> RdapBootstrap::lookupBlock(const QList<Block> &blocks, const QByteArray &address, int *prefix)
{
    for (const Block &block : blocks) {
        if (AddressBlock::masked(address, block.prefix) == block.net) {
            if (prefix)
                *prefix = block.prefix;
            return block.urls;
        }
    }
    return {};
}

QList<QUrl> RdapBootstrap::forAddress(const QHostAddress &address, int *prefix) const
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return lookupBlock(m_tables.blocks4, AddressBlock::bytesOf(address), prefix);
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        bool mapped = false;
        const quint32 v4 = address.toIPv4Address(&mapped);
        if (mapped)
            return forAddress(QHostAddress(v4), prefix);
        return lookupBlock(m_tables.blocks6, AddressBlock::bytesOf(address), prefix);
    }
    return {};
}

QList<QUrl> RdapBootstrap::forAsn(quint32 number, quint64 *span) const
{
    for (const AsRange &range : m_tables.ranges) {
        // Both ends belong to the range, and the ranges are not sorted: if two overlap, the one
        // that comes first in the file wins.
        if (number >= range.first && number <= range.last) {
            // The count is made in 64 bits because the full range from 0 to 4294967295 holds one
            // number more than 32 bits can express. Example: 64496 to 64511 gives 16.
            if (span)
                *span = quint64(range.last) - range.first + 1;
            return range.urls;
        }
    }
    return {};
}

QString RdapBootstrap::whoisHostOf(const QUrl &base)
{
    // The regional registries' RDAP services live under their own domains;
    // the national registries' data is served by their region's service.
    static const std::pair<const char *, const char *> registries[] = {
        {"arin.net", "whois.arin.net"},     {"ripe.net", "whois.ripe.net"},
        {"apnic.net", "whois.apnic.net"},   {"lacnic.net", "whois.lacnic.net"},
        {"afrinic.net", "whois.afrinic.net"},
    };
    const QString host = base.host().toLower();
    for (const auto &[domain, whois] : registries) {
        const QLatin1String d(domain);
        // The dot in front keeps the match to whole labels: "rdap.arin.net" belongs to "arin.net",
        // while "notarin.net" does not. A host under none of these domains gives a null string.
        if (host == d || host.endsWith(QLatin1Char('.') + d))
            return QLatin1String(whois);
    }
    return QString();
}
