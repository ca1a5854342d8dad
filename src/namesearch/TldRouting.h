// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include "engine/ResolutionOptions.h"

class RootZone;
class ServerList;

// Where the names of a TLD would be asked, found without traffic: the
// back-end host (the RDAP service's host, or the WHOIS server's), or why
// none is asked. Many TLDs share one back-end; a search keeps one gate per host.
class TldRouting
{
    Q_DECLARE_TR_FUNCTIONS(TldRouting)
public:
    struct Route
    {
        QString host;   // lower case; empty when nobody is asked
        QString why;    // set when nobody is asked: why the TLD has no service
        bool rdap = false;
        bool asked() const { return !host.isEmpty(); }
    };

    // zone: the root zone the TLDs are judged by; an empty one judges none.
    TldRouting(const ServerList &list, const ResolutionOptions &options, const RootZone &zone);

    // probeName: a name under tld, to route as a lookup would. Routes are
    // kept per TLD: every name under one goes the same way.
    Route route(const QString &tld, const QString &probeName);
    // Why a name cannot be registered under its TLD (lengths, IDNA); empty when it can.
    static QString problem(const QString &name);

private:
    const ServerList &m_list;
    const ResolutionOptions &m_options;
    const RootZone &m_zone;
    QHash<QString, Route> m_routes;
};
