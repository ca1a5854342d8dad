// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerListChoice.h"

#include "CommandLine.h"
#include "config/CurrentServerList.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"
#include "engine/ResponseFilters.h"
#include "engine/IdnQuery.h"
#include "engine/InputClassifier.h"

// Finds the server list for a run, whole or in part, from the file in options.configFile or, when
// that is empty, from the user's current list. prepare() and prepareToRoute() also pass the list
// through withFallback(), which may write a server into options, so callers must read the host and
// port after the call, not before. load() and forServer() leave options alone. A file that cannot
// be used gives null and an error worded by cannotUse().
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
    // A null list passes through withFallback() unchanged, with the error load() set.
    return withFallback(std::move(list), options);
}

std::shared_ptr<const ServerList> ServerListChoice::prepareToRoute(CliOptions &options, const QString &query,
                                                                   QString *error)
{
    // The top-level domain of the name routing looks up, as smart resolution
    // prepares it (see SmartResolver::prepare): the registered domain it may
    // take in place of the name keeps the name's top-level domain. A query
    // refused or answered locally reads no list; its part does no harm.
    const ClassifiedQuery classified = InputClassifier::classify(ResponseFilters::stripUrl(query).trimmed());
    QString domain = classified.query;
    // An international name is put in its ASCII form first, so the part after the last dot is the
    // ASCII top-level domain.
    if (classified.kind == ClassifiedQuery::Domain && IdnQuery::isInternational(domain))
        domain = IdnQuery::toAscii(domain);
    const QString tld = domain.section(QLatin1Char('.'), -1).toLower();
    if (!options.serverHost.isEmpty() || classified.kind != ClassifiedQuery::Domain || tld.isEmpty())
        return prepare(options, error);
    // The fallback's host is asked for along with the domain, because withFallback() looks its
    // record up in this partial list.
    QStringList hosts;
    if (const QString fallback = ServerSettings::fallbackHost(); !fallback.isEmpty())
        hosts << fallback;
    std::shared_ptr<const ServerList> list;
    if (options.configFile.isEmpty()) {
        list = CurrentServerList::forDomain(tld, hosts);
    } else {
        QString why;
        list = ServerList::readForDomain(options.configFile, tld, hosts, &why);
        if (!list)
            *error = cannotUse(options.configFile, why);
    }
    return withFallback(std::move(list), options);
}

std::shared_ptr<const ServerList> ServerListChoice::withFallback(std::shared_ptr<const ServerList> list,
                                                                 CliOptions &options)
{
    if (!list)
        return nullptr;
    // A server already named in options wins over the fallback, even an exclusive one.
    if (options.serverHost.isEmpty() && ServerSettings::isFallbackExclusive()) {
        // A fallback without a record in the list leaves options as they were.
        if (const ServerRecord *fallback = ServerSettings::fallbackServer(*list)) {
            options.serverHost = fallback->name;
            options.serverPort = quint16(fallback->port);
        }
    }
    return list;
}
