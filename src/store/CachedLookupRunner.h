// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

#include "engine/LookupRunner.h"
#include "store/CachedLookup.h"

class StoreConnection;

// Lookups of the window and of the command line through the answer cache
// (see CachedLookup), recorded in the query history. Each lookup opens a
// connection to the store on the thread that runs it; the maximum age is
// read from the settings at each lookup. Where the store cannot be opened,
// lookups ask the network as if there were none.
class CachedLookupRunner : public LookupRunner
{
public:
    // storePath empty: the user's store.
    explicit CachedLookupRunner(const QString &storePath = QString(), bool recordHistory = true);

    LookupResult run(const ServerList &config, const ResolutionOptions &options,
                     ResolutionSink &sink, const LookupRequest &request) override;
    // The same through a connection the caller opened on this thread and keeps.
    LookupResult run(StoreConnection &connection, const ServerList &config, const ResolutionOptions &options,
                     ResolutionSink &sink, const LookupRequest &request);
    // Only the cache: the stored answer when one is young enough, replayed
    // to sink and recorded in the history; nothing otherwise.
    std::optional<LookupResult> fromCache(StoreConnection &connection, ResolutionSink &sink,
                                          const LookupRequest &request);

private:
    CachedLookup::Options cacheOptions() const;

    QString m_storePath;
    bool m_recordHistory;
};
