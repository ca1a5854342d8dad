// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CachedLookupRunner.h"

#include "common/AppSettings.h"
#include "store/CachedLookup.h"
#include "store/StoreConnection.h"

CachedLookupRunner::CachedLookupRunner(const QString &storePath, bool recordHistory)
    : m_storePath(storePath)
    , m_recordHistory(recordHistory)
{
}

LookupResult CachedLookupRunner::run(const orvalisConfig &config, const ResolutionOptions &options,
                                     ResolutionSink &sink, const LookupRequest &request)
{
    StoreConnection connection(m_storePath);
    return run(connection, config, options, sink, request);
}

LookupResult CachedLookupRunner::run(StoreConnection &connection, const orvalisConfig &config,
                                     const ResolutionOptions &options, ResolutionSink &sink,
                                     const LookupRequest &request)
{
    CachedLookup::Options cacheOptions;
    cacheOptions.maxAgeSeconds = AppSettings::intValue(AppSettings::CacheMaxAge);
    cacheOptions.recordHistory = m_recordHistory;
    return CachedLookup(&connection, cacheOptions).run(config, options, &sink, request);
}
