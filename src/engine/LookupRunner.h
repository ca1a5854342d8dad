// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LookupRequest.h"
#include "engine/ResolutionEvents.h"

class orvalisConfig;
class ResolutionSink;
struct ResolutionOptions;

// How a front end carries out a lookup. This one runs a Resolution and keeps
// nothing, so it has no stored answer to give; a runner above the engine may
// answer from stored answers instead, replaying them to the sink, and keep
// what the network said.
// run() is called on the thread that does the lookup and may be called on
// several threads at once.
class LookupRunner
{
public:
    virtual ~LookupRunner() = default;

    virtual ResolutionOutcome run(const orvalisConfig &config, const ResolutionOptions &options,
                                  ResolutionSink &sink, const LookupRequest &request);
};
