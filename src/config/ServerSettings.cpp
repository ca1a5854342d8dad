// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerSettings.h"

#include <QDebug>
#include <QSettings>

#include <optional>

#include "common/AppSettings.h"
#include "common/SignalHub.h"
#include "common/ServerAddress.h"
#include "config/ServerList.h"

namespace {

// Reads and writes the user's server choices directly in the settings store and keeps no state of
// its own between calls. Text that names a server goes through ServerAddress::parse with 43 as the
// default port, and text it refuses yields no server. The ServerList passed in supplies the
// records and WHOIS hosts that the stored choices are matched against. Changes are stored first
// and announced on the signal hub afterwards, so a receiver that reads the setting back sees the
// new value.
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

QString ServerSettings::smartServerName()
{
    return QStringLiteral("Smart (Automatic)");
}

QString ServerSettings::normalizeHostName(const QString &host)
{
    // The smart entry is a label and not an address, so it must not reach the parser.
    if (host == smartServerName())
        return host;
    QString why;
    const std::optional<ServerAddress> address = ServerAddress::parse(host, 43, &why);
    return address ? address->text() : host;
}

QStringList ServerSettings::promotedHosts()
{
    // The routing service's WHOIS host (the one the synopsis asks), then two
    // public WHOIS services.
    return {QStringLiteral("whois.pwhois.org:43"), QStringLiteral("whois.radb.net:43"),
            QStringLiteral("whois.iana.org:43")};
}

const ServerRecord *ServerSettings::fallbackServer(const ServerList &list)
{
    const QString setting = AppSettings::stringValue(AppSettings::FallbackServer);
    // The keyword is tested before parsing, so that it is never taken for a host of that name.
    if (setting == defaultKeyword)
        return list.fallbackServer();
    const std::optional<ServerAddress> address = settingAddress(setting);
    return address ? list.recordFor(*address) : nullptr;
}

QString ServerSettings::fallbackHost()
{
    const QString setting = AppSettings::stringValue(AppSettings::FallbackServer);
    if (setting == defaultKeyword)
        return QString();
    // Quietly: fallbackServer() tells of a setting it cannot use.
    QString why;
    const std::optional<ServerAddress> address = ServerAddress::parse(setting, 43, &why);
    return address ? address->host : QString();
}

void ServerSettings::setFallbackServer(QString server, const ServerList &list)
{
    if (server != defaultKeyword) {
        QString why;
        const std::optional<ServerAddress> hp = ServerAddress::parse(server, 43, &why);
        const ServerRecord *super = list.fallbackServer();
        // Host and port must both match. If the list's fallback is a host at port 43, that host
        // given without a port is stored as the keyword and follows later lists; the same host
        // with port 4343 is stored as given.
        if (hp && super && super->name == hp->host && super->port == hp->port)
            server = defaultKeyword;
    }
    // Text that names no server is stored unchanged as well, and fallbackServer() then returns
    // null.
    AppSettings::setValue(AppSettings::FallbackServer, server);
    SignalHub::emitFallbackHostChanged();
}

bool ServerSettings::isFallbackExclusive()
{
    return AppSettings::intValue(AppSettings::FallbackExclusive) != 0;
}

void ServerSettings::setFallbackExclusive(bool exclusive)
{
    if (exclusive == isFallbackExclusive())
        return;
    AppSettings::setValue(AppSettings::FallbackExclusive, exclusive ? 1 : 0);
    SignalHub::emitFallbackExclusiveChanged();
}

QStringList ServerSettings::userServers()
{
    QStringList servers;
    QSettings settings;
    const int count = settings.beginReadArray(AppSettings::keyName(AppSettings::UserServers));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString host = settings.value(QStringLiteral("host")).toString();
        // An unusable entry is left out of the result but stays in the store until
        // saveUserServers() next rewrites the array.
        if (settingAddress(host))
            servers.append(host);
    }
    settings.endArray();
    return servers;
}

void ServerSettings::saveUserServers(const QStringList &servers)
{
    QSettings settings;
    const QString key = AppSettings::keyName(AppSettings::UserServers);
    // Entries beyond the new size would otherwise stay behind in the store.
    settings.remove(key);
    settings.beginWriteArray(key, int(servers.size()));
    for (int i = 0; i < servers.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("host"), servers.at(i));
    }
    settings.endArray();
    // Writes the list to permanent storage now instead of at the next flush QSettings does by
    // itself.
    settings.sync();
}

bool ServerSettings::addUserServer(const QString &server, const ServerList &list)
{
    if (server == smartServerName())
        return false;
    QString why;
    const std::optional<ServerAddress> address = ServerAddress::parse(server, 43, &why);
    if (!address)
        return false;
    const QString normalized = address->text();
    QStringList servers = userServers();
    // The comparison is by exact text, so a host typed without a port is only recognised as a
    // duplicate in its normalised form.
    if (servers.contains(normalized) || list.whoisHosts().contains(normalized))
        return false;
    servers.append(normalized);
    saveUserServers(servers);
    SignalHub::emitServersListChanged();
    return true;
}

QStringList ServerSettings::serverChoices(const ServerList &list)
{
    QStringList choices = list.whoisHosts();
    choices.append(userServers());
    choices.sort(Qt::CaseSensitive);
    // Each host found goes in front of those moved before it: promoted hosts A, B, C end up as C,
    // B, A. A host missing from the choices is not added, and duplicates of a promoted one
    // collapse into a single entry.
    for (const QString &host : promotedHosts())
        if (choices.removeAll(host) > 0)
            choices.prepend(host);
    return choices;
}
