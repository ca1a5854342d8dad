// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QueryPlan.h"

#include <QCoreApplication>

#include "config/RootZone.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"
#include "engine/IdnQuery.h"
#include "engine/InputValidator.h"
#include "engine/RdapLookup.h"
#include "engine/RegisteredDomain.h"
#include "engine/ResolutionOptions.h"
#include "engine/ResolutionSink.h"
#include "engine/ResponseFilters.h"
#include "engine/SpecialUse.h"

// Plans a lookup: what is asked, of which server and in which protocol order. prepare() validates,
// classifies, looks for a local answer and only then picks a server, so a refusal or local answer
// leaves the server null. It expects text already reduced, by reduce() or, for firstRequest(), by
// that method itself. firstRequest() adds the fallback server and the adapted query; route() loads
// the bootstrap that ProtocolOrder needs and takes the order from it.
QueryPlan::Prepared QueryPlan::prepare(const ServerList &config, const QString &query)
{
    Prepared prepared;
    prepared.refusal = InputValidator::problem(query);
    if (!prepared.refusal.isEmpty())
        return prepared;
    prepared.classified = InputClassifier::classify(query);
    ClassifiedQuery &classified = prepared.classified;
    prepared.localAnswer = SpecialUse::localAnswer(classified);
    if (!prepared.localAnswer.isEmpty())
        return prepared;
    switch (classified.kind) {
    case ClassifiedQuery::Ip:
        prepared.server = config.serverForIP(classified.query, true, false);
        break;
    case ClassifiedQuery::Domain:
        if (IdnQuery::isInternational(classified.query)) {
            // Converted before the steps below, so that the suffix lookup, the retired check and
            // the server list get the ASCII form: "bücher.example" becomes
            // "xn--bcher-kva.example".
            const QString ascii = IdnQuery::toAscii(classified.query);
            if (ascii.isEmpty()) {
                // The query stays as typed and a server is still looked up for it below, so
                // callers have to test this flag; a null server does not signal the failure.
                prepared.idnFailed = true;
            } else {
                prepared.typedName = classified.query;
                classified.query = ascii;
            }
        }
        if (!prepared.idnFailed) {
            const RegisteredDomain::Found registered = RegisteredDomain::of(classified.query);
            // Under a private suffix the registry may hold a shorter name.
            prepared.suffixKnown = !registered.domain.isEmpty() && !registered.privateSuffix;
            if (!registered.domain.isEmpty()
                && registered.domain.compare(classified.query, Qt::CaseInsensitive) != 0) {
                prepared.hostName = classified.query;
                classified.query = registered.domain;
            }
        }
        prepared.localAnswer = retiredAnswer(classified.query);
        if (!prepared.localAnswer.isEmpty())
            return prepared;
        prepared.server = config.serverForDomainName(classified.query, true, false);
        break;
    case ClassifiedQuery::Handle:
        if (classified.autonomousSystem) {
            bool ok = false;
            const quint32 number = classified.query.toUInt(&ok);
            if (ok)
                prepared.server = config.serverForAsNumber(number, true);
        }
        // Serves plain handles, and also AS numbers that did not parse or for which the list has
        // no server.
        if (!prepared.server)
            prepared.server = config.serverForHandle(classified.query, true);
        break;
    }
    return prepared;
}

QueryPlan::FirstRequest QueryPlan::firstRequest(const ServerList &config, const QString &query)
{
    FirstRequest first;
    // Reduced as reduce() does it, but without a log line, as there is no sink here.
    const Prepared prepared = prepare(config, ResponseFilters::stripUrl(query).trimmed());
    first.classified = prepared.classified;
    first.refusal = prepared.refusal;
    first.localAnswer = prepared.localAnswer;
    if (!first.refusal.isEmpty() || !first.localAnswer.isEmpty())
        return first;
    first.server = prepared.server;
    if (!first.server) {
        first.server = ServerSettings::fallbackServer(config);
        // Set only when a fallback was found; with neither server, the adapted query stays empty
        // too.
        first.fallback = first.server != nullptr;
    }
    if (first.server) {
        first.query = ServerQueryAdapter::adapt(*first.server, first.classified.kind,
                                                first.classified.autonomousSystem, first.classified.query);
    }
    return first;
}

QueryPlan::Route QueryPlan::route(const ClassifiedQuery &classified, const ServerRecord *listed,
                                  const ResolutionOptions &options, Reading reading)
{
    Route route;
    route.noWhois = ProtocolOrder::hasNoWhois(classified, listed);
    // None when "whois" or "rdap" is chosen or rdapFallback is off, because decide() then settles
    // the order without a bootstrap.
    std::optional<RdapBootstrap::Registry> registry =
        ProtocolOrder::registryFor(options.protocol, options.rdapFallback, classified);
    // A registry without WHOIS is asked at the service its bootstrap names;
    // an address shown is read from the bootstrap whatever the order.
    if (route.noWhois || (reading == Reading::ForAddress && options.protocol == ProtocolOrder::Choice::Rdap))
        registry = ProtocolOrder::registryFor(ProtocolOrder::Choice::Auto, true, classified);
    // With Reading::Nothing the bootstrap stays empty even if a registry was found, so "auto"
    // cannot come out as RDAP first; a zone without WHOIS still gets RdapOnly from its list
    // record.
    if (registry && reading != Reading::Nothing)
        route.bootstrap = RdapBootstrap::load(*registry);
    route.order = ProtocolOrder::decide(options.protocol, options.rdapFallback, classified, route.bootstrap, listed);
    return route;
}

QString QueryPlan::reduce(const QString &query, ResolutionSink &sink)
{
    const QString reduced = ResponseFilters::stripUrl(query);
    if (reduced != query)
        sink.log({LogEvent::Kind::QueryChanged, {query, reduced}});
    return reduced;
}

QString QueryPlan::retiredAnswer(const QString &domain)
{
    QString lower = domain.toLower();
    // Without this, "name.example." would give an empty last label instead of "example", and a
    // retired domain typed with its final dot would be missed.
    if (lower.endsWith(QLatin1Char('.')))
        lower.chop(1);
    const QString tld = lower.section(QLatin1Char('.'), -1);
    if (RootZone::shipped().kind(tld) != RootZone::Kind::Retired)
        return QString();
    return QCoreApplication::translate("SmartResolver",
                                       "The top-level domain .%1 has left the root zone: no name under it "
                                       "exists any more, and no registry answers for it.")
        .arg(tld);
}

QUrl QueryPlan::listedRdapService(const ServerRecord &listed, const RdapBootstrap &bootstrap,
                                  const QString &domain)
{
    // A record without a path names the service's host; the bootstrap
    // knows the base path, and where the service has moved since.
    if (listed.path.trimmed().isEmpty()) {
        // Only a record without a path gets here. If the bootstrap knows no service for the
        // domain, the record's own host is used after all.
        const QList<QUrl> services = bootstrap.forDomain(domain);
        if (!services.isEmpty())
            return services.first();
    }
    return RdapLookup::serviceBase(listed);
}
