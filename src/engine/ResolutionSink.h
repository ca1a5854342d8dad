// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ResolutionEvents.h"

// Where a resolution reports. Called on the thread that runs the resolution,
// in the order things happen; an implementation that hands events to another
// thread copies them.
class ResolutionSink
{
public:
    virtual ~ResolutionSink() = default;

    virtual void log(const LogEvent &event) = 0;
    virtual void exchange(const RawExchange &exchange) = 0;
    virtual void chunk(const AnswerChunk &chunk) = 0;
    // Polled between exchanges and while waiting on the network: true stops
    // the resolution as soon as it can, keeping what arrived.
    virtual bool cancelled() const { return false; }
};
