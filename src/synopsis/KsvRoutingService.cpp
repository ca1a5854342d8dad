// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvRoutingService.h"

#include "common/AppSettings.h"

// Works out which routing server to ask and builds the text of the question. The defaults are
// filled in first, and the setting then overrides the host, the port or both.
QString KsvRoutingService::defaultHost()
{
    return QStringLiteral("whois.pwhois.org");
}

void KsvRoutingService::endpoint(QString &host, quint16 &port)
{
    host = defaultHost();
    port = defaultPort;
    const QString value = AppSettings::stringValue(AppSettings::RoutingServer).trimmed();
    if (value.isEmpty())
        return;
    const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) {
        host = value;
        return;
    }
    // "host.example:4400" sets both parts, ":4400" keeps the default host, and "host.example:0" or
    // "host.example:70000" keeps the default port.
    bool ok = false;
    const uint number = value.mid(colon + 1).trimmed().toUInt(&ok);
    const QString name = value.left(colon).trimmed();
    if (!name.isEmpty())
        host = name;
    if (ok && number > 0 && number <= 0xFFFF)
        port = quint16(number);
}

QString KsvRoutingService::query(const QString &applicationId, const QString &address)
{
    return QStringLiteral("app=%1\n%2").arg(applicationId, address);
}
