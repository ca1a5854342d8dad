// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearch/TldRouting.h"

#include <QUrl>

#include "config/RootZone.h"
#include "config/ServerList.h"
#include "engine/InputValidator.h"
#include "engine/RoutingPlan.h"
#include "engine/ServerExchange.h"

// Decides without traffic whether a name is well formed and which host would be asked about its
// TLD. The form check is static and needs no tables; routing judges the TLD against the root zone
// first, then takes a host from the routing plan and keeps the outcome per TLD. The constructor's
// arguments are only borrowed and must outlive the object.
TldRouting::TldRouting(const ServerList &list, const ResolutionOptions &options, const RootZone &zone)
    : m_list(list)
    , m_options(options)
    , m_zone(zone)
{
}

QString TldRouting::problem(const QString &name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // Covers both no dot (-1) and a leading dot (0).
    if (dot <= 0)
        return tr("No name before the TLD");
    // IDNA: a label that does not convert is no name anywhere.
    const QByteArray ace = QUrl::toAce(name, QUrl::AceTransitionalProcessing);
    if (ace.isEmpty())
        return tr("Not a valid international name");
    const QString ascii = QString::fromLatin1(ace);
    const QString label = ascii.section(QLatin1Char('.'), 0, 0);
    for (const QChar c : label) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-')) || c.unicode() > 0x7f)
            return tr("The name holds characters a domain name cannot");
    }
    if (label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
        return tr("A name cannot start or end with a hyphen");
    // Conversion gives encoded labels the "xn--" start, so those pass, while "ab--cd" is refused.
    if (label.size() > 3 && label.mid(2, 2) == QLatin1String("--") && !label.startsWith(QLatin1String("xn--")))
        return tr("Hyphens in the third and fourth place are kept for encoded names");
    return InputValidator::problem(ascii);
}

TldRouting::Route TldRouting::route(const QString &tld, const QString &probeName)
{
    const QString key = tld.toLower();
    // The first name asked fixes the route for its TLD; later probe names are not looked at, and a
    // TLD without service is remembered too.
    if (const auto known = m_routes.constFind(key); known != m_routes.cend())
        return *known;
    Route route;
    const QString aceTld = QString::fromLatin1(QUrl::toAce(key));
    switch (m_zone.kind(aceTld)) {
    case RootZone::Kind::Retired: route.why = tr("The TLD has left the root zone"); break;
    case RootZone::Kind::Unknown: route.why = tr("No such TLD in the root zone"); break;
    case RootZone::Kind::Infrastructure: route.why = tr("The TLD takes no registrations"); break;
    case RootZone::Kind::Generic:
    case RootZone::Kind::CountryCode: break;
    }
    if (route.why.isEmpty()) {
        const RoutingPlan plan = RoutingPlan::of(m_list, probeName, m_options);
        // A fallback server counts as none, so the TLD may still end up with its RDAP service or
        // with no route.
        const ServerRecord *server = plan.first.fallback ? nullptr : plan.first.server;
        if (!plan.first.localAnswer.isEmpty()) {
            route.why = tr("The TLD has left the root zone");
        } else if (plan.rdapFirst() && !plan.rdapService.isEmpty()) {
            // Lower case, so that spellings of one host count as one when names are grouped by
            // host.
            route.host = plan.rdapService.host().toLower();
            route.rdap = true;
        } else if (server) {
            route.host = ServerExchange::hostOf(*server);
            route.rdap = server->type == ServerRecord::Rdap;
        } else if (!plan.rdapService.isEmpty()) {
            // RDAP was not preferred, but without a server of its own the TLD is still asked
            // there.
            route.host = plan.rdapService.host().toLower();
            route.rdap = true;
        } else {
            route.why = tr("No WHOIS server or RDAP service answers for the TLD");
        }
    }
    m_routes.insert(key, route);
    return route;
}
