// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GatewayEndpoint.h"

#include <QUrl>

#include "config/ServerRecord.h"

// Starts from the record's own host, port and path, then lets a path that is a complete http or
// https URL replace them; a URL that is invalid or names no host leaves the record's values
// standing.
GatewayEndpoint GatewayEndpoint::of(const ServerRecord &record)
{
    GatewayEndpoint endpoint;
    endpoint.host = record.name;
    endpoint.port = quint16(record.port);
    endpoint.path = record.path;
    endpoint.secure = record.port == 443;
    const QString path = record.path.trimmed();
    const bool https = path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (https || path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        const QUrl url(path, QUrl::TolerantMode);
        if (url.isValid() && !url.host().isEmpty()) {
            // The scheme alone decides here, so an http URL turns encryption off even for a record
            // on port 443.
            endpoint.secure = https;
            endpoint.host = url.host();
            endpoint.port = quint16(url.port(https ? 443 : 80));
            endpoint.path = url.path(QUrl::FullyEncoded);
            if (endpoint.path.isEmpty())
                endpoint.path = QStringLiteral("/");
            if (url.hasQuery())
                endpoint.path += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
        }
    }
    return endpoint;
}
