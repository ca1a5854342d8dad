// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/RoutingService.h"

#include <QDebug>

#include "common/AppSettings.h"
#include "common/ServerAddress.h"

// Settles where routing questions go and how they read. endpoint starts from the built-in host and
// port, and replaces both only when the setting holds text that ServerAddress can parse.
QString RoutingService::defaultHost()
{
    return QStringLiteral("whois.pwhois.org");
}

void RoutingService::endpoint(QString &host, quint16 &port)
{
    host = defaultHost();
    port = defaultPort;
    const QString value = AppSettings::stringValue(AppSettings::RoutingServer).trimmed();
    if (value.isEmpty())
        return;
    // Read as every server name is; one that names none leaves the default.
    QString why;
    const std::optional<ServerAddress> named = ServerAddress::parse(value, defaultPort, &why);
    if (!named) {
        qWarning().noquote() << QStringLiteral("Settings: routing server \"%1\" not used: %2").arg(value, why);
        return;
    }
    host = named->host;
    port = named->port;
}

QString RoutingService::query(const QString &applicationId, const QString &address)
{
    // For an application X this gives the line "app=X", then the address on its own line.
    return QStringLiteral("app=%1\n%2").arg(applicationId, address);
}
