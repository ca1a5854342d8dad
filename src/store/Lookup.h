// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "engine/LookupRequest.h"
#include "engine/LookupResult.h"
#include "store/AnswerCache.h"

class ResolutionSink;
class ServerListSource;
class StoreConnection;
class StoreWriter;
struct ResolutionOptions;

// Every lookup of every front end: the window, the command line, the batch
// and the watch list. Through the answer cache, on one connection of the
// store: an answer stored less than the maximum age ago is replayed to the
// sink, with a log line that says so and how old it is, and nothing is sent
// nor is the server list read; otherwise the resolution runs and its answer
// is stored, unless it failed, was stopped or a server refused to answer
// for now. A "not found" is an answer like any other. A maximum age of 0
// turns the cache off; so does a missing connection, which keeps no history
// either. Either way the verdict and the facts are made the same way (see
// LookupVerdict).
class Lookup
{
public:
    struct Options
    {
        int maxAgeSeconds = 3600;
        bool recordHistory = false; // the lookup goes into the query history
        // Answers to keep go through this writer when set, else are written at once.
        StoreWriter *writer = nullptr;

        // The maximum age the user chose, read now.
        static Options fromSettings(bool recordHistory);
    };

    // connection may be null.
    Lookup(StoreConnection *connection, Options options);

    // As request.source says: the cache, the network, or the cache alone.
    // The list is read from listSource only when the network is asked.
    // sink may be null.
    LookupResult run(const LookupRequest &request, ServerListSource &listSource,
                     const ResolutionOptions &options, ResolutionSink *sink);
    // Only the cache: the stored answer when one is young enough (any age
    // with Source::Cache), replayed to sink and recorded in the history;
    // nothing otherwise. For callers that must know before they queue a
    // lookup for the network (the batch).
    std::optional<LookupResult> stored(const LookupRequest &request, ResolutionSink *sink);

private:
    LookupResult fromNetwork(const LookupRequest &request, ServerListSource &listSource,
                             const ResolutionOptions &options, ResolutionSink *sink);
    void remember(const LookupRequest &request, const LookupResult &result);

    StoreConnection *m_connection;
    std::optional<AnswerCache> m_cache;
    Options m_options;
};
