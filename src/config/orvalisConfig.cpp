// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/orvalisConfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomElement>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>

#include "common/AppSettings.h"
#include "config/ServerElement.h"
#include "config/ServerListCache.h"
#include "config/ServerListReader.h"
#include "config/ServerListIndex.h"
#include "config/ServerListLocation.h"

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm");
const QString defaultKeyword = QStringLiteral("default");

// One entry per line, each written between two delimiter characters.
QStringList listText(const QString &text)
{
    QStringList entries;
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (const QString &raw : pieces) {
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            continue;
        entries.append(piece.size() <= 2 ? QString() : piece.mid(1, piece.size() - 2));
    }
    return entries;
}

QStringList childList(const ServerElement &server, const QString &name)
{
    return listText(server.child(name, QString()));
}

// The host and port of a server name: the port follows the first ":" and is
// 43 when missing or not a number.
struct HostPort
{
    QString host;
    int port = 43;
};

HostPort splitHostPort(const QString &server)
{
    HostPort hp;
    const qsizetype colon = server.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        hp.host = server.trimmed();
        return hp;
    }
    hp.host = server.left(colon);
    bool ok = false;
    const int port = server.mid(colon + 1).toInt(&ok);
    if (ok)
        hp.port = port;
    return hp;
}

QString hostPortText(const QString &host, int port)
{
    // Both markers are filled at once: a "%" in a host name must not be taken
    // for a marker.
    return QCoreApplication::translate("orvalisConfig", "%1:%2").arg(host, QString::number(port));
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
    if (initialized)
        return;
    QString why;
    // Parsed once for all configurations while the file stays the same.
    const std::shared_ptr<const ServerListReader::Content> parsed = ServerListCache::read(path, &why);
    if (!parsed) {
        if (QFile::exists(path))
            qWarning().noquote() << QStringLiteral("Server list %1 not read: %2").arg(path, why);
        return;
    }
    const ServerListReader::Content &content = *parsed;
    if (content.hasDate)
        listDate = QDateTime::fromString(content.date, dateFormat);
    if (!listDate.isValid())
        listDate = QDateTime::fromString(QStringLiteral("1975-01-10 12:20"), dateFormat);
    // Exact servers first, whatever the order in the file: of two super
    // servers the one read last wins.
    for (const ServerElement &server : content.exact)
        addExactServer(server);
    for (const ServerElement &server : content.masks)
        addMaskServer(server);
    notFoundMasks.append(listText(content.notFoundText));
    buildIndex();
    initialized = true;
}

void orvalisConfig::loadExactServers(QDomElement &element)
{
    for (QDomElement server = element.firstChildElement(QStringLiteral("server")); !server.isNull();
         server = server.nextSiblingElement(QStringLiteral("server")))
        addExactServer(ServerElement::fromDom(server));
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
    std::unique_ptr<whoisServerConfig> record = buildServer(server);
    if (!record)
        return;
    std::unique_ptr<whoisServerConfig> &slot = exactServers[server.attribute(QStringLiteral("exactname"))];
    if (slot)
        replacedServers.push_back(std::move(slot));
    slot = std::move(record);
}

void orvalisConfig::addMaskServer(const ServerElement &server)
{
    if (!server.has(QStringLiteral("regexname")))
        return;
    if (std::unique_ptr<whoisServerConfig> record = buildServer(server))
        maskServers.push_back(std::move(record));
}

std::unique_ptr<whoisServerConfig> orvalisConfig::buildServer(const ServerElement &element)
{
    auto record = std::make_unique<whoisServerConfig>();
    if (element.has(QStringLiteral("exactname"))) {
        record->name = element.attribute(QStringLiteral("exactname"));
        record->isExact = true;
    } else if (element.has(QStringLiteral("regexname"))) {
        record->name = element.attribute(QStringLiteral("regexname"));
        record->isExact = false;
    } else {
        return nullptr;
    }
    if (!element.has(QStringLiteral("type")))
        return nullptr;
    record->asnPrefix = element.attribute(QStringLiteral("asnprefix"));

    const QString type = element.attribute(QStringLiteral("type"));
    if (type == QLatin1String("whois")) {
        record->type = whoisServerConfig::Whois;
        record->port = 43;
    } else if (type == QLatin1String("rwhois")) {
        record->type = whoisServerConfig::RWhois;
        record->port = 4321;
    } else if (type == QLatin1String("httpget")) {
        record->type = whoisServerConfig::HttpGet;
        record->port = 80;
    } else if (type == QLatin1String("httppost")) {
        record->type = whoisServerConfig::HttpPost;
        record->port = 80;
    } else if (type == QLatin1String("rdap")) {
        // An RDAP service over HTTPS; its "path" is the base path of the service.
        record->type = whoisServerConfig::Rdap;
        record->port = 443;
    } else {
        return nullptr;
    }

    if (element.has(QStringLiteral("port"))) {
        bool ok = false;
        const int port = element.attribute(QStringLiteral("port")).toInt(&ok);
        // A number that is no TCP port would be cut to 16 bits and reach some
        // other port; it is treated like any other unusable value.
        if (ok && port > 0 && port <= 65535)
            record->port = port;
    }

    if (element.attribute(QStringLiteral("superserver")).toLower() == QLatin1String("true"))
        superServer = record.get();

    const QString strip = element.attribute(QStringLiteral("stripHtml")).toLower();
    record->stripHtml = strip == QLatin1String("true") || strip == QLatin1String("stupid");
    record->stripHtmlStupid = strip == QLatin1String("stupid");
    record->utf8 = element.attribute(QStringLiteral("utf8")).toLower() == QLatin1String("true");

    bool ok = false;
    const int trunc = element.attribute(QStringLiteral("truncdomain")).toInt(&ok);
    record->truncDomain = ok ? trunc : -1;
    // Milliseconds; a day at most, so a hostile list cannot stall a batch for good.
    const int interval = element.attribute(QStringLiteral("interval")).toInt(&ok);
    record->queryIntervalMs = ok && interval >= 0 ? qMin(interval, 24 * 3600 * 1000) : -1;

    record->preStrip = element.child(QStringLiteral("prestrip"), QString());
    record->path = element.child(QStringLiteral("path"), QString());
    record->ipAdjustment = element.child(QStringLiteral("ipadjustment"), QString());
    record->domQuery = element.child(QStringLiteral("domquery"), QStringLiteral("%1"));
    record->handleQuery = element.child(QStringLiteral("handlequery"), QStringLiteral("%1"));

    record->domains = childList(element, QStringLiteral("domains"));
    record->handles = childList(element, QStringLiteral("handles"));
    record->ipBlocks = childList(element, QStringLiteral("ipblocks"));
    record->ip6Blocks = childList(element, QStringLiteral("ip6blocks"));
    record->referralMasks = childList(element, QStringLiteral("referralmasks"));
    record->trashMasks = childList(element, QStringLiteral("trashmasks"));
    return record;
}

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
}

void orvalisConfig::clearConfig()
{
    if (!initialized)
        return;
    index.reset();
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
    return index ? index->byIP(address, useDefault, includeMasks) : nullptr;
}

bool orvalisConfig::isNotFoundAnswer(const QString &answer, int budgetMs) const
{
    if (answer.trimmed().isEmpty())
        return true;
    return index && index->isNotFound(answer, budgetMs);
}

QString orvalisConfig::normalizeHostName(const QString &host)
{
    if (host == smartServerName())
        return host;
    const HostPort hp = splitHostPort(host);
    return hostPortText(hp.host, hp.port);
}

const whoisServerConfig *orvalisConfig::getSuperServer()
{
    const QString setting = AppSettings::stringValue(AppSettings::FallbackServer);
    if (setting == defaultKeyword)
        return superServer;
    const HostPort hp = splitHostPort(setting);
    const whoisServerConfig *found = findConfigByName(hp.host);
    if (found && found->isExact && found->port == hp.port)
        return found;

    // The whole record of a server the list knows, so that its dialect and
    // filters come along; only the name and port are the setting's.
    whoisServerConfig built;
    if (found) {
        built = *found;
    } else {
        built.domQuery = QStringLiteral("%1");
        built.handleQuery = QStringLiteral("%1");
    }
    built.name = hp.host;
    built.port = hp.port;
    built.isExact = true;

    QMutexLocker locker(&fallbackLock);
    for (const auto &record : fallbackServers)
        if (*record == built)
            return record.get();
    fallbackServers.push_back(std::make_unique<whoisServerConfig>(std::move(built)));
    return fallbackServers.back().get();
}

void orvalisConfig::setSuperServer(QString server)
{
    if (server != defaultKeyword) {
        const HostPort hp = splitHostPort(server);
        if (superServer && superServer->name == hp.host && superServer->port == hp.port)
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
        userServers.append(settings.value(QStringLiteral("host")).toString());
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
    for (const auto &[name, record] : exactServers)
        if (record->type == whoisServerConfig::Whois || record->type == whoisServerConfig::RWhois)
            list.append(hostPortText(record->name, record->port));
    loadUserServersList();
    list.append(userServers);
    list.sort(Qt::CaseSensitive);
    for (const QString &host : promotedHosts())
        if (list.removeAll(host) > 0)
            list.prepend(host);
}

void orvalisConfig::addUserServer(const QString &server)
{
    QStringList known;
    getWhoisServersList(known);
    const QString normalized = normalizeHostName(server);
    if (normalized == smartServerName() || known.contains(normalized))
        return;
    // A name without a host ("", ":43") names no server.
    if (splitHostPort(normalized).host.trimmed().isEmpty())
        return;
    userServers.append(normalized);
    saveUserServersList();
    signalProvider.emitServersListChanged();
}
