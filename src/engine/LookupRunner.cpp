// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LookupRunner.h"

#include "engine/LookupJudge.h"
#include "engine/Resolution.h"

// Sets a judge between the resolution and the caller's sink, so that it sees what is reported
// before it gives its verdict. A cache-only request is judged on an empty outcome, without a
// Resolution being made. A port without a host is passed as 0.
LookupResult LookupRunner::run(const ServerList &config, const ResolutionOptions &options,
                               ResolutionSink &sink, const LookupRequest &request)
{
    LookupJudge judge(&sink);
    if (request.source == LookupRequest::Source::Cache) {
        // Nothing is stored here; the network is not to be asked.
        judge.log({LogEvent::Kind::NothingStored, {request.query}});
        return judge.verdict(ResolutionOutcome{});
    }
    const ResolutionOutcome outcome = Resolution(config, options, judge)
        .run(request.query, request.host, request.isSmart() ? quint16(0) : request.port);
    return judge.verdict(outcome);
}
