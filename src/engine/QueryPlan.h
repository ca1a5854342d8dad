// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include "config/RdapBootstrap.h"
#include "config/ServerRecord.h"
#include "engine/InputClassifier.h"
#include "engine/ProtocolOrder.h"
#include "engine/ServerQueryAdapter.h"

class ResolutionSink;
class ServerList;
struct ResolutionOptions;

// What smart resolution will do with a query before any traffic: the query
// reduced, classified and converted, the list's server for it, and the order
// in which the protocols are asked. The resolver and --explain both plan
// through here, so that what is explained is what is done.
class QueryPlan
{
public:
    // The query after URL reduction, trimmed and classified, with the server
    // that will be asked first.
    struct Prepared
    {
        ClassifiedQuery classified;
        QString typedName;      // the domain as typed when it was converted to ASCII
        QString hostName;       // the name asked for, when its registered domain is asked instead
        // The Public Suffix List knows the name's suffix as a registry's:
        // shorter names hold no record.
        bool suffixKnown = false;
        bool idnFailed = false; // non-ASCII letters that have no ASCII form
        QString refusal;        // what is wrong with a query that cannot be right
        QString localAnswer;    // the answer for space no registry holds
        const ServerRecord *server = nullptr;
    };

    // The first request a resolution would make, found without any traffic.
    struct FirstRequest
    {
        const ServerRecord *server = nullptr; // none: the query cannot be resolved
        bool fallback = false;                      // no server answers for it: the fallback
        QString refusal;                            // set: refused, nothing is sent
        QString localAnswer;                        // set: answered here, nothing is sent
        ClassifiedQuery classified;
        AdaptedQuery query;
    };

    // Which protocol is asked first, and the RDAP bootstrap that was read to
    // decide it.
    struct Route
    {
        // The list sends the domain to an RDAP service: its registry runs no WHOIS.
        bool noWhois = false;
        ProtocolOrder::Decision order;
        RdapBootstrap bootstrap; // empty where it was not read
    };
    // How much of the bootstrap a route reads: what the order needs, that
    // and what the RDAP address needs (an order of "rdap" reads it too), or
    // nothing, when no RDAP request can be made.
    enum class Reading { ForOrder, ForAddress, Nothing };

    // query is the text after URL reduction.
    static Prepared prepare(const ServerList &config, const QString &query);
    // query is what the user typed; it is reduced as a request would be.
    static FirstRequest firstRequest(const ServerList &config, const QString &query);
    // listed: the list's record for the query, none for the fallback server.
    static Route route(const ClassifiedQuery &classified, const ServerRecord *listed,
                       const ResolutionOptions &options, Reading reading = Reading::ForOrder);

    // What the user typed reduced to the name to look up (see
    // ResponseFilters::stripUrl), with a log line when that changed it.
    static QString reduce(const QString &query, ResolutionSink &sink);
    // The local answer for a name under a top-level domain that has left
    // the root zone; empty for any other name.
    static QString retiredAnswer(const QString &domain);
    // The RDAP service the list's RDAP record for a domain names.
    static QUrl listedRdapService(const ServerRecord &listed, const RdapBootstrap &bootstrap,
                                  const QString &domain);
};
