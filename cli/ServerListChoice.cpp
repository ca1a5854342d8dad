// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerListChoice.h"

#include "CommandLine.h"
#include "config/ServerListCache.h"
#include "config/orvalisConfig.h"

bool ServerListChoice::load(orvalisConfig &config, const QString &path, QString *error)
{
    // Read once up front for a readable reason; the configuration would only
    // stay empty.
    QString why;
    if (!ServerListCache::read(path, &why)) {
        *error = tr("Cannot use the server list %1: %2").arg(path, why);
        return false;
    }
    config.clearConfig();
    config.initializeFrom(path);
    if (!config.isInitialized()) {
        *error = tr("Cannot use the server list %1.").arg(path);
        return false;
    }
    return true;
}

bool ServerListChoice::prepare(orvalisConfig &config, CliOptions &options, QString *error)
{
    if (options.configFile.isEmpty())
        config.initialize();
    else if (!load(config, options.configFile, error))
        return false;
    if (options.serverHost.isEmpty() && orvalisConfig::isFallbackExcusive()) {
        if (const whoisServerConfig *fallback = config.getSuperServer()) {
            options.serverHost = fallback->name;
            options.serverPort = quint16(fallback->port);
        }
    }
    return true;
}
