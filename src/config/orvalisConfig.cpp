// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/orvalisConfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomElement>
#include <QFile>
#include <QMutexLocker>
#include <QHostAddress>
#include <QSettings>

#include <algorithm>

#include "common/AppSettings.h"
#include "common/ServerAddress.h"
#include "config/RdapBootstrap.h"
#include "config/ServerElement.h"
#include "config/ServerListCache.h"
#include "config/ServerListRecords.h"
#include "config/ServerListIndex.h"
#include "config/ServerListLocation.h"

namespace {

// Loads the server list and answers which server to ask for a name, domain, handle, IP address or
// AS number. initializeFrom() takes the parsed records from a shared cache, and buildIndex()
// builds over them the index that the lookups go through. For addresses and AS numbers a refreshed
// RDAP bootstrap, when there is one, is weighed against the list, and the narrower block wins. The
// fallback server and the user's own servers come from the settings. Lookups hand out raw pointers
// into records owned here, so clearing or reloading the configuration can invalidate them.
const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm");
const QString defaultKeyword = QStringLiteral("default");

// A server named in the settings; none, said once in the log, when the
// text names none.
std::optional<ServerAddress> settingAddress(const QString &text)
{
    QString why;
    std::optional<ServerAddress> address = ServerAddress::parse(text, 43, &why);
    if (!address)
        qWarning().noquote() << QStringLiteral("Settings: server \"%1\" not used: %2").arg(text, why);
    return address;
}

} // namespace

orvalisConfig::orvalisConfig(QObject *parent) : QObject(parent)
{
    ServerListLocation::prepareUserList();
}

orvalisConfig::~orvalisConfig()
{
    clearConfig();
}

QString orvalisConfig::configPath()
{
    return ServerListLocation::userListPath();
}

QString orvalisConfig::smartServerName()
{
    return QStringLiteral("Smart (Automatic)");
}

void orvalisConfig::initialize()
{
    if (!initialized)
        initializeFrom(configPath());
}

void orvalisConfig::initializeFrom(const QString &path)
{
    // A loaded configuration ignores further calls, even with another path; clearConfig() has to
    // come first.
    if (initialized)
        return;
    QString why;
    // Parsed once for all configurations while the file stays the same.
    const std::shared_ptr<const ServerListRecords> parsed = ServerListCache::read(path, &why);
    // On failure initialized stays false, so a later call tries again. A file that does not exist
    // is passed over without a log entry.
    if (!parsed) {
        if (QFile::exists(path))
            qWarning().noquote() << QStringLiteral("Server list %1 not read: %2").arg(path, why);
        return;
    }
    const ServerListRecords &records = *parsed;
    if (records.hasDate)
        listDate = QDateTime::fromString(records.date, dateFormat);
    // Text that does not fit dateFormat gives an invalid date. This early one replaces it, so
    // listDate is valid from here on.
    if (!listDate.isValid())
        listDate = QDateTime::fromString(QStringLiteral("1975-01-10 12:20"), dateFormat);
    // Exact servers first, whatever the order in the file: of two super
    // servers the one read last wins.
    int position = 0;
    // position runs on through both loops because superServer counts exact records first and masks
    // after them: with 3 exact and 2 mask records, 4 means the second mask.
    for (const whoisServerConfig &record : records.exact)
        addExactServer(Record(parsed, &record), position++ == records.superServer);
    for (const whoisServerConfig &record : records.masks) {
        maskServers.push_back(Record(parsed, &record));
        if (position++ == records.superServer)
            superServer = maskServers.back().get();
    }
    notFoundMasks.append(records.notFoundMasks);
    buildIndex();
    // Without refreshed data the pointer stays null and lookups rest on the list alone.
    if (std::optional<RdapBootstrap> refreshed = RdapBootstrap::loadRefreshed())
        refreshedBootstrap = std::make_unique<const RdapBootstrap>(std::move(*refreshed));
    initialized = true;
}

void orvalisConfig::loadExactServers(QDomElement &element)
{
    for (QDomElement server = element.firstChildElement(QStringLiteral("server")); !server.isNull();
         server = server.nextSiblingElement(QStringLiteral("server")))
        addExactServer(ServerElement::fromDom(server));
    // addExactServer() does not touch the index, so new servers can be found through it only after
    // this rebuild.
    buildIndex();
}

void orvalisConfig::loadMaskServers(QDomElement &element)
{
    for (QDomElement server = element.firstChildElement(QStringLiteral("server")); !server.isNull();
         server = server.nextSiblingElement(QStringLiteral("server")))
        addMaskServer(ServerElement::fromDom(server));
    buildIndex();
}

void orvalisConfig::addExactServer(const ServerElement &server)
{
    if (!server.has(QStringLiteral("exactname")))
        return;
    bool marked = false;
    if (std::optional<whoisServerConfig> record = ServerListRecords::build(server, &marked))
        addExactServer(std::make_shared<const whoisServerConfig>(std::move(*record)), marked);
}

void orvalisConfig::addExactServer(Record record, bool isSuperServer)
{
    if (isSuperServer)
        superServer = record.get();
    Record &slot = exactServers[record->name];
    // superServer and an index built earlier may still point at the replaced record, so it is kept
    // alive. If the first of two records with one name was marked as super server, superServer
    // goes on pointing at that first one.
    if (slot)
        replacedServers.push_back(std::move(slot));
    slot = std::move(record);
}

void orvalisConfig::addMaskServer(const ServerElement &server)
{
    if (!server.has(QStringLiteral("regexname")))
        return;
    bool marked = false;
    if (std::optional<whoisServerConfig> record = ServerListRecords::build(server, &marked)) {
        maskServers.push_back(std::make_shared<const whoisServerConfig>(std::move(*record)));
        // The pointer is to the record itself and not to the vector's slot, so it survives later
        // growth of maskServers.
        if (marked)
            superServer = maskServers.back().get();
    }
}

// The index is made from raw pointers and a snapshot of the containers, so it has to be built
// again after records are added.
void orvalisConfig::buildIndex()
{
    std::vector<const whoisServerConfig *> exact;
    exact.reserve(exactServers.size());
    for (const auto &[name, record] : exactServers)
        exact.push_back(record.get());
    std::vector<const whoisServerConfig *> masks;
    masks.reserve(maskServers.size());
    for (const auto &record : maskServers)
        masks.push_back(record.get());
    index = std::make_unique<ServerListIndex>(exact, masks, notFoundMasks);
    // Mask records with AS blocks do not count here. The flag decides whether
    // findConfigByAsNumber() may offer its default.
    hasAsBlocks = std::any_of(exact.begin(), exact.end(),
                              [](const whoisServerConfig *r) { return !r->asBlocks.isEmpty(); });
}

// Pointers returned by earlier lookups may dangle after this. The records in fallbackServers are
// left alone, so those that getSuperServer() built stay valid.
void orvalisConfig::clearConfig()
{
    if (!initialized)
        return;
    // Goes before the records, since it points into them.
    index.reset();
    refreshedBootstrap.reset();
    hasAsBlocks = false;
    exactServers.clear();
    replacedServers.clear();
    maskServers.clear();
    notFoundMasks.clear();
    superServer = nullptr;
    initialized = false;
}

void orvalisConfig::reInitialize()
{
    clearConfig();
    initialize();
}

const whoisServerConfig *orvalisConfig::findConfigByName(const QString &host) const
{
    return index ? index->byName(host) : nullptr;
}

const whoisServerConfig *orvalisConfig::findConfigByDomainName(const QString &domain, bool useDefault,
                                                               bool includeMasks) const
{
    return index ? index->byDomain(domain, useDefault, includeMasks) : nullptr;
}

const whoisServerConfig *orvalisConfig::findConfigByHandle(const QString &handle, bool useDefault) const
{
    return index ? index->byHandle(handle, useDefault) : nullptr;
}

const whoisServerConfig *orvalisConfig::findConfigByIP(const QString &address, bool useDefault,
                                                       bool includeMasks) const
{
    if (!index)
        return nullptr;
    int listed = 0;
    // Asked without the default at first, so that a default server cannot hide a match in the
    // bootstrap data.
    const whoisServerConfig *record = index->byIP(address, false, includeMasks, &listed);
    if (refreshedBootstrap) {
        int prefix = 0;
        const QHostAddress host(address);
        // prefix receives the length of the matching bootstrap block. If the list matched a /16
        // inside a bootstrap /8, 16 <= 8 fails and the list's record stands; at equal lengths the
        // bootstrap is preferred.
        const QList<QUrl> services = refreshedBootstrap->forAddress(host, &prefix);
        // A longer prefix in the list is a national registry's block inside the region's.
        if (!services.isEmpty() && (!record || listed <= prefix)) {
            // When none of the services leads to an exact server of the list, the list's own match
            // still applies.
            if (const whoisServerConfig *registry = registryOf(services))
                return registry;
        }
    }
    if (record)
        return record;
    return useDefault ? index->byIP(address, true, includeMasks) : nullptr;
}

const whoisServerConfig *orvalisConfig::findConfigByAsNumber(quint32 number, bool useDefault) const
{
    if (!index)
        return nullptr;
    quint64 listedSpan = 0;
    const whoisServerConfig *record = index->byAsNumber(number, &listedSpan);
    const bool refreshedAsn = refreshedBootstrap && refreshedBootstrap->has(RdapBootstrap::Asn);
    if (refreshedAsn) {
        quint64 span = 0;
        // Spans are block sizes, so smaller means more specific, the reverse of prefix lengths. A
        // listed block of 1 number inside a bootstrap block of 1024 keeps the list's record, as 1
        // >= 1024 is false.
        const QList<QUrl> services = refreshedBootstrap->forAsn(number, &span);
        // A smaller block in the list is a number transferred out of the region's block.
        if (!services.isEmpty() && (!record || listedSpan >= span)) {
            if (const whoisServerConfig *registry = registryOf(services))
                return registry;
        }
    }
    // The default is offered only when there is AS data to have missed in. Otherwise the result is
    // null even with useDefault set.
    if (record || !useDefault || !(hasAsBlocks || refreshedAsn))
        return record;
    return findConfigByName(QStringLiteral("whois.iana.org"));
}

// Takes the services in order and returns the first whose WHOIS host is an exact server. Mask
// records are not considered; null means no service led to one.
const whoisServerConfig *orvalisConfig::registryOf(const QList<QUrl> &rdapServices) const
{
    for (const QUrl &service : rdapServices) {
        const QString host = RdapBootstrap::whoisHostOf(service);
        if (host.isEmpty())
            continue;
        const auto it = exactServers.find(host);
        if (it != exactServers.end())
            return it->second.get();
    }
    return nullptr;
}

bool orvalisConfig::isNotFoundAnswer(const QString &answer, int budgetMs) const
{
    // A blank answer counts as not found even when no list is loaded.
    if (answer.trimmed().isEmpty())
        return true;
    return index && index->isNotFound(answer, budgetMs);
}

QString orvalisConfig::normalizeHostName(const QString &host)
{
    if (host == smartServerName())
        return host;
    QString why;
    const std::optional<ServerAddress> address = ServerAddress::parse(host, 43, &why);
    return address ? address->text() : host;
}

// Unless the setting is the keyword, the result is either the list's own exact record or one built
// here and kept in fallbackServers. Null means that the setting names no server, or that the list
// marks none.
const whoisServerConfig *orvalisConfig::getSuperServer()
{
    const QString setting = AppSettings::stringValue(AppSettings::FallbackServer);
    if (setting == defaultKeyword)
        return superServer;
    const std::optional<ServerAddress> hp = settingAddress(setting);
    if (!hp)
        return nullptr;
    const whoisServerConfig *found = findConfigByName(hp->host);
    // The lookup goes by host alone, so kind and port are checked here. A setting with port 4343
    // for a server listed at 43 gets a copy of that record with 4343 as its port.
    if (found && found->isExact && found->port == hp->port)
        return found;

    // The whole record of a server the list knows, so that its dialect and
    // filters come along; only the name and port are the setting's.
    whoisServerConfig built;
    if (found) {
        built = *found;
    } else {
        // For an unknown server the templates send the query as it is.
        built.domQuery = QStringLiteral("%1");
        built.handleQuery = QStringLiteral("%1");
    }
    built.name = hp->host;
    built.port = hp->port;
    // The copied record may have been a mask, but its name is now a real host.
    built.isExact = true;

    // Search and insertion share one lock, so two threads asking for the same server get the same
    // record and not two equal ones.
    QMutexLocker locker(&fallbackLock);
    for (const auto &record : fallbackServers)
        if (*record == built)
            return record.get();
    // Each record has its own allocation, so pointers returned earlier stay valid as the container
    // grows. Records for former settings are kept too.
    fallbackServers.push_back(std::make_unique<whoisServerConfig>(std::move(built)));
    return fallbackServers.back().get();
}

void orvalisConfig::setSuperServer(QString server)
{
    if (server != defaultKeyword) {
        QString why;
        const std::optional<ServerAddress> hp = ServerAddress::parse(server, 43, &why);
        // Choosing the server that the list already marks is stored as the keyword, so the choice
        // follows the list if a later one marks another server.
        if (hp && superServer && superServer->name == hp->host && superServer->port == hp->port)
            server = defaultKeyword;
    }
    AppSettings::setValue(AppSettings::FallbackServer, server);
    signalProvider.emitFallbackHostChanged();
}

bool orvalisConfig::isFallbackExcusive()
{
    return AppSettings::intValue(AppSettings::FallbackExclusive) != 0;
}

void orvalisConfig::setFallbackExclusive(bool val)
{
    // Keeps an unchanged value from being written and announced as a change.
    if (val == isFallbackExcusive())
        return;
    AppSettings::setValue(AppSettings::FallbackExclusive, val ? 1 : 0);
    signalProvider.emitFallbackExclusiveChanged();
}

void orvalisConfig::loadUserServersList()
{
    userServers.clear();
    QSettings settings;
    const int count = settings.beginReadArray(AppSettings::keyName(AppSettings::UserServers));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString host = settings.value(QStringLiteral("host")).toString();
        // Skipped entries are missing from userServers, so the next saveUserServersList() removes
        // them from the store as well.
        if (settingAddress(host))
            userServers.append(host);
    }
    settings.endArray();
}

void orvalisConfig::saveUserServersList()
{
    QSettings settings;
    const QString key = AppSettings::keyName(AppSettings::UserServers);
    // Entries beyond the new size would otherwise stay behind in the store.
    settings.remove(key);
    settings.beginWriteArray(key, int(userServers.size()));
    for (int i = 0; i < userServers.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("host"), userServers.at(i));
    }
    settings.endArray();
    settings.sync();
}

QStringList orvalisConfig::promotedHosts()
{
    // The routing service's WHOIS host (the one the synopsis asks), then two
    // public WHOIS services.
    return {QStringLiteral("whois.pwhois.org:43"), QStringLiteral("whois.radb.net:43"),
            QStringLiteral("whois.iana.org:43")};
}

void orvalisConfig::getWhoisServersList(QStringList &list)
{
    list.clear();
    // HTTP gateways and RDAP services are left out.
    for (const auto &[name, record] : exactServers)
        if (record->type == whoisServerConfig::Whois || record->type == whoisServerConfig::RWhois)
            list.append(ServerAddress{record->name, quint16(record->port)}.text());
    // Read from the store on each call, so servers saved through another object show up too.
    loadUserServersList();
    list.append(userServers);
    list.sort(Qt::CaseSensitive);
    // Each prepend goes before the last, so the final promoted host present comes first.
    for (const QString &host : promotedHosts())
        if (list.removeAll(host) > 0)
            list.prepend(host);
}

void orvalisConfig::addUserServer(const QString &server)
{
    QStringList known;
    // Besides filling known, this reloads userServers from the store. The append below then
    // extends the saved list and does not overwrite it with an outdated one.
    getWhoisServersList(known);
    if (server == smartServerName())
        return;
    QString why;
    const std::optional<ServerAddress> address = ServerAddress::parse(server, 43, &why);
    if (!address)
        return;
    const QString normalized = address->text();
    if (known.contains(normalized))
        return;
    userServers.append(normalized);
    saveUserServersList();
    signalProvider.emitServersListChanged();
}
