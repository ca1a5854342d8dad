// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/ResolutionEvents.h"
#include "engine/ResolutionOptions.h"
#include "engine/ServerExchange.h"

class ServerList;
class ResolutionSink;

// One lookup, from what the user typed to its outcome: smart resolution, or
// a direct query of a server the user named. Everything it does is reported
// to the sink as it happens. It reads nothing but the configuration and the
// options it is given, both unchanged while it runs, so lookups on different
// threads may share one configuration.
class Resolution
{
public:
    Resolution(const ServerList &config, const ResolutionOptions &options, ResolutionSink &sink);

    // Smart resolution when host is empty or port is 0, else a direct query.
    ResolutionOutcome run(const QString &query, const QString &host = QString(), quint16 port = 0);

    const ServerExchange::Stats &stats() const { return m_exchange.stats(); }

private:
    ResolutionOutcome direct(const QString &host, quint16 port, const QString &query);

    const ServerList &m_config;
    const ResolutionOptions &m_options;
    ResolutionSink &m_sink;
    ServerExchange m_exchange;
};
