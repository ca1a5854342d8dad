#include "engine/RdapResolution.h"

#include "common/AppSettings.h"
#include "engine/RdapBootstrap.h"

bool RdapResolution::fallbackEnabled()
{
    return AppSettings::intValue(AppSettings::RdapFallback) != 0;
}

std::optional<RdapLookup::Query> RdapResolution::queryFor(const ClassifiedQuery &classified,
                                                          const QString &prepared, bool handles)
{
    switch (classified.kind) {
    case ClassifiedQuery::Domain:
        return RdapLookup::Query{RdapLookup::Kind::Domain, prepared};
    case ClassifiedQuery::Ip:
        return RdapLookup::Query{RdapLookup::Kind::Ip, prepared};
    case ClassifiedQuery::Handle:
        if (classified.autonomousSystem)
            return RdapLookup::Query{RdapLookup::Kind::Autnum, prepared};
        if (handles && !prepared.isEmpty())
            return RdapLookup::Query{RdapLookup::Kind::Entity, prepared};
        return std::nullopt;
    }
    return std::nullopt;
}

RdapLookup::Outcome RdapResolution::run(RdapSink &sink, const RdapLookup::Query &query, const QUrl &base,
                                        QString &errorText, int &errorCode)
{
    const RdapBootstrap bootstrap = base.isEmpty() ? RdapBootstrap::load() : RdapBootstrap();
    RdapLookup lookup(sink, RdapLookup::fromSettings());
    RdapLookup::Query current = query;
    for (int retries = 0;; ++retries) {
        const RdapLookup::Outcome outcome = lookup.run(current, base, bootstrap, errorText, errorCode);
        if (outcome != RdapLookup::Outcome::NotFound || query.kind != RdapLookup::Kind::Domain
            || retries >= 2 || current.value.count(QLatin1Char('.')) < 2 || sink.cancelled())
            return outcome;
        sink.line(tr("> Trying to remove left part of domain name"));
        current.value = current.value.section(QLatin1Char('.'), 1);
    }
}
