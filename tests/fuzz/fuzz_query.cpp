// SPDX-License-Identifier: GPL-3.0-or-later
// What the user typed, on its way to the first request: URL reduction,
// classification, international names and the server's dialect, against the
// shipped server list.
#include "FuzzSupport.h"
#include "config/ServerListLocation.h"
#include "config/ServerList.h"
#include "engine/IdnQuery.h"
#include "engine/ServerQueryAdapter.h"
#include "engine/InputClassifier.h"
#include "engine/ResponseFilters.h"
#include "engine/QueryPlan.h"

namespace {
std::shared_ptr<const ServerList> config;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    config = ServerList::read(ServerListLocation::shippedListPath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString reduced = ResponseFilters::stripUrl(typed);
    const ClassifiedQuery classified = InputClassifier::classify(reduced.trimmed());
    ResponseFilters::rightDomainTruncate(classified.query, int(size % 4));
    if (IdnQuery::isInternational(classified.query))
        IdnQuery::toAscii(classified.query);
    ServerQueryAdapter::percentEncoded(typed);
    ServerQueryAdapter::formEncoded(typed);

    const QueryPlan::FirstRequest first = QueryPlan::firstRequest(*config, typed);
    if (first.server) {
        // The dialects of every kind of server.
        ServerRecord server = *first.server;
        for (int type : {ServerRecord::Whois, ServerRecord::HttpGet, ServerRecord::HttpPost}) {
            server.type = type;
            ServerQueryAdapter::adapt(server, first.classified.kind, first.classified.autonomousSystem,
                                first.classified.query);
        }
    }
    return 0;
}
