// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LookupRunner.h"

#include "engine/Resolution.h"
#include "engine/ResolutionSink.h"

ResolutionOutcome LookupRunner::run(const orvalisConfig &config, const ResolutionOptions &options,
                                    ResolutionSink &sink, const LookupRequest &request)
{
    if (request.source == LookupRequest::Source::Cache) {
        // Nothing is stored here; the network is not to be asked.
        sink.log({LogEvent::Kind::NothingStored, {request.query}});
        return ResolutionOutcome{};
    }
    return Resolution(config, options, sink)
        .run(request.query, request.host, request.isSmart() ? quint16(0) : request.port);
}
