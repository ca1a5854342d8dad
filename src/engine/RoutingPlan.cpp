// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RoutingPlan.h"

#include "config/RdapBootstrap.h"
#include "engine/RdapResolution.h"
#include "engine/ResolutionOptions.h"

// Runs the same planning calls a resolution starts with, QueryPlan::firstRequest and then
// QueryPlan::route, and keeps what they decide. A refused query or one answered locally returns at
// once, with order and rdapQuery left at their defaults.
RoutingPlan RoutingPlan::of(const ServerList &list, const QString &query, const ResolutionOptions &options)
{
    RoutingPlan plan;
    plan.first = QueryPlan::firstRequest(list, query);
    if (!plan.first.refusal.isEmpty() || !plan.first.localAnswer.isEmpty())
        return plan;
    const ClassifiedQuery &classified = plan.first.classified;
    // Special-use names and handles are never asked of RDAP's services.
    std::optional<RdapLookup::Query> rdap = RdapResolution::queryFor(classified, classified.query, false);
    if (rdap && RdapResolution::isSpecialUse(*rdap))
        rdap.reset();
    const ServerRecord *listed = plan.first.fallback ? nullptr : plan.first.server;
    const QueryPlan::Route route = QueryPlan::route(classified, listed, options,
                                                    rdap ? QueryPlan::Reading::ForAddress
                                                         : QueryPlan::Reading::Nothing);
    // Has to be set before the choice of service below, because rdapFirst() reads plan.order.
    plan.order = route.order;
    const RdapBootstrap &bootstrap = route.bootstrap;
    if (!rdap)
        return plan;
    if (route.noWhois)
        plan.rdapService = QueryPlan::listedRdapService(*listed, bootstrap, classified.query);
    else if (!plan.rdapFirst() && listed && listed->type == ServerRecord::Rdap)
        plan.rdapService = RdapLookup::serviceBase(*listed);
    else
        plan.rdapService = RdapLookup::bootstrapService(bootstrap, *rdap); // none when it was not read
    // With WHOIS first and RDAP as its fallback, the query is kept even when no service is known,
    // since RDAP may still be asked later. With RDAP first, an empty service leaves rdapQuery
    // unset.
    if (!plan.rdapService.isEmpty() || (options.rdapFallback && !plan.rdapFirst()))
        plan.rdapQuery = rdap;
    return plan;
}

QUrl RoutingPlan::rdapUrl() const
{
    // A query without a service is a valid plan, so both are tested before the address is built.
    if (!rdapQuery || rdapService.isEmpty())
        return QUrl();
    return RdapLookup::queryUrl(rdapService, *rdapQuery);
}
