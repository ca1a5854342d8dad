// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LookupRequest.h"
#include "engine/LookupResult.h"

class ServerList;
class ResolutionSink;
struct ResolutionOptions;

// How a front end carries out a lookup, ending in its whole result. This one
// runs a Resolution, reads no facts and keeps nothing, so it has no stored
// answer to give; a runner above the engine may answer from stored answers
// instead, replaying them to the sink, read the facts and keep what the
// network said.
// run() is called on the thread that does the lookup and may be called on
// several threads at once.
class LookupRunner
{
public:
    virtual ~LookupRunner() = default;

    virtual LookupResult run(const ServerList &config, const ResolutionOptions &options,
                             ResolutionSink &sink, const LookupRequest &request);
};
