// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "engine/ProtocolOrder.h"
#include "engine/RdapLookup.h"
#include "engine/QueryPlan.h"

class ServerList;
struct ResolutionOptions;

// What smart resolution would do first for a query, found without any
// traffic: the list's server, the protocol order and why, and the RDAP
// address it would ask. It is what --explain prints.
struct RoutingPlan
{
    QueryPlan::FirstRequest first;
    ProtocolOrder::Decision order;
    // The RDAP request the resolution would make, first or after WHOIS;
    // none when RDAP would not be asked. Its service is empty where the
    // bootstrap was not needed for the order, or names none.
    std::optional<RdapLookup::Query> rdapQuery;
    QUrl rdapService;

    // Reads the RDAP bootstrap only where the order or the address depends on it.
    static RoutingPlan of(const ServerList &list, const QString &query, const ResolutionOptions &options);

    // The full address of the RDAP request; empty when there is none.
    QUrl rdapUrl() const;
    // RDAP is asked before (or instead of) the list's server.
    bool rdapFirst() const { return order.first != ProtocolOrder::First::Whois; }
};
