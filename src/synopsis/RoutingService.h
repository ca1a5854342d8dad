// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where and how the routing (Prefix WhoIs) service is asked.
class RoutingService
{
public:
    static QString defaultHost();
    static constexpr quint16 defaultPort = 43;

    // The service's host and port: the setting "synopsis/routingserver"
    // (host:port, port optional) when it holds one, the built-in host otherwise.
    static void endpoint(QString &host, quint16 &port);
    // The query for one address, identified by the application identifier.
    static QString query(const QString &applicationId, const QString &address);
};
