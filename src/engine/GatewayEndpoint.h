// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct ServerRecord;

// Where an HTTP GET or POST gateway of the server list is asked: over HTTPS
// when its port is 443 or its path is an https URL, whose host, port and path
// then take the place of the record's.
struct GatewayEndpoint
{
    QString host;
    quint16 port = 80;
    QString path;
    bool secure = false;

    static GatewayEndpoint of(const ServerRecord &record);
};
