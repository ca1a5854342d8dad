// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One lookup as a front end asks for it.
struct LookupRequest
{
    // Where the answer may come from.
    enum class Source {
        CacheOrNetwork, // a stored answer young enough, else the network
        Network,        // the network, whatever is stored
        Cache,          // a stored answer of any age, never the network
    };

    QString query;
    QString host;      // empty: smart resolution
    quint16 port = 0;  // 0: smart resolution
    Source source = Source::CacheOrNetwork;

    bool isSmart() const { return host.isEmpty() || port == 0; }
};
