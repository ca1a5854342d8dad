// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerListChoice.h"

#include "CommandLine.h"
#include "config/CurrentServerList.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"

std::shared_ptr<const ServerList> ServerListChoice::load(const QString &path, QString *error)
{
    QString why;
    std::shared_ptr<const ServerList> list = ServerList::read(path, &why);
    if (!list)
        *error = cannotUse(path, why);
    return list;
}

QString ServerListChoice::cannotUse(const QString &path, const QString &why)
{
    return tr("Cannot use the server list %1: %2").arg(path, why);
}

std::shared_ptr<const ServerList> ServerListChoice::forServer(const CliOptions &options, QString *error)
{
    if (options.configFile.isEmpty())
        return CurrentServerList::forServer(options.serverHost);
    QString why;
    std::shared_ptr<const ServerList> list = ServerList::readForServer(options.configFile, options.serverHost, &why);
    if (!list)
        *error = cannotUse(options.configFile, why);
    return list;
}

std::shared_ptr<const ServerList> ServerListChoice::prepare(CliOptions &options, QString *error)
{
    std::shared_ptr<const ServerList> list =
        options.configFile.isEmpty() ? CurrentServerList::get() : load(options.configFile, error);
    if (!list)
        return nullptr;
    if (options.serverHost.isEmpty() && ServerSettings::isFallbackExclusive()) {
        if (const ServerRecord *fallback = ServerSettings::fallbackServer(*list)) {
            options.serverHost = fallback->name;
            options.serverPort = quint16(fallback->port);
        }
    }
    return list;
}
