// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CachedLookupRunner.h"

#include "common/AppSettings.h"
#include "store/CachedLookup.h"
#include "store/StoreConnection.h"

// Runs each lookup through a short-lived CachedLookup, built on a StoreConnection and on options
// put together for that one call. The run() without a connection opens one for the path given here
// and hands over to the run() that takes one, while fromCache() stops at the cache. Nothing but
// the path and the history choice is kept between calls.
CachedLookupRunner::CachedLookupRunner(const QString &storePath, bool recordHistory)
    : m_storePath(storePath)
    , m_recordHistory(recordHistory)
{
}

LookupResult CachedLookupRunner::run(const ServerList &config, const ResolutionOptions &options,
                                     ResolutionSink &sink, const LookupRequest &request)
{
    // Lives until the lookup has returned, as CachedLookup only points to it. If it fails to open,
    // CachedLookup drops it and goes on without cache and history.
    StoreConnection connection(m_storePath);
    return run(connection, config, options, sink, request);
}

LookupResult CachedLookupRunner::run(StoreConnection &connection, const ServerList &config,
                                     const ResolutionOptions &options, ResolutionSink &sink,
                                     const LookupRequest &request)
{
    return CachedLookup(&connection, cacheOptions()).run(config, options, &sink, request);
}

std::optional<LookupResult> CachedLookupRunner::fromCache(StoreConnection &connection, ResolutionSink &sink,
                                                          const LookupRequest &request)
{
    return CachedLookup(&connection, cacheOptions()).fromCache(request, &sink);
}

CachedLookup::Options CachedLookupRunner::cacheOptions() const
{
    // The writer stays null, so answers are written at once through the lookup's own connection.
    CachedLookup::Options options;
    options.maxAgeSeconds = AppSettings::intValue(AppSettings::CacheMaxAge);
    options.recordHistory = m_recordHistory;
    return options;
}
