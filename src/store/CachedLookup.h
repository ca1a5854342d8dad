// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "engine/LookupRequest.h"
#include "engine/LookupResult.h"
#include "store/AnswerCache.h"

class ServerList;
class ResolutionSink;
class StoreConnection;
class StoreWriter;
struct ResolutionOptions;

// A lookup through the answer cache, on one connection of the store: an
// answer stored less than the maximum age ago is replayed to the sink, with a
// log line that says so and how old it is, and nothing is sent; otherwise the
// resolution runs and its answer is stored, unless it failed, was stopped or
// a server refused to answer for now. A "not found" is an answer like any
// other. A maximum age of 0 turns the cache off; so does a missing
// connection, which keeps no history either.
class CachedLookup
{
public:
    struct Options
    {
        int maxAgeSeconds = 3600;
        bool recordHistory = false; // the lookup goes into the query history
        // Answers to keep go through this writer when set, else are written at once.
        StoreWriter *writer = nullptr;
    };

    // connection may be null.
    CachedLookup(StoreConnection *connection, Options options);

    // As request.source says: the cache, the network, or the cache alone.
    LookupResult run(const ServerList &config, const ResolutionOptions &options, ResolutionSink *sink,
               const LookupRequest &request);
    // The stored answer when one is young enough (any age with
    // Source::Cache), replayed to sink.
    std::optional<LookupResult> fromCache(const LookupRequest &request, ResolutionSink *sink);
    // Asks the network and stores what may be stored.
    LookupResult fromNetwork(const ServerList &config, const ResolutionOptions &options,
                       ResolutionSink *sink, const LookupRequest &request);

private:
    void remember(const LookupRequest &request, const LookupResult &result);

    StoreConnection *m_connection;
    std::optional<AnswerCache> m_cache;
    Options m_options;
};
