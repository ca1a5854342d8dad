// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RdapResolution.h"

#include "engine/Ipv6Query.h"
#include "config/RdapBootstrap.h"
#include "engine/ResolutionSink.h"
#include "engine/SpecialUse.h"


namespace {

// Turns a classified query into an RDAP lookup, tells which values lie in special-use space, and
// runs the lookup with shorter names as a fallback. queryFor builds the Query that isSpecialUse
// and run take, and its kind decides the path in both. run loads the bootstrap at most once, and
// all its attempts share that and one RdapLookup. run does not ask isSpecialUse itself, so a
// caller that wants to keep such values from outside services must ask first.
bool isSpecialAddress(const QString &text)
{
    QString address = text.section(QLatin1Char('/'), 0, 0);
    if (const auto v6 = Ipv6Query::parse(address))
        address = v6->address;
    return SpecialUse::forAddress(address).has_value();
}

bool isSpecialAsNumber(const QString &text)
{
    bool ok = false;
    const quint64 n = text.toULongLong(&ok);
    // Only bare digits count as a number here; text such as "AS64512" fails the conversion and is
    // reported as not special.
    return ok && SpecialUse::forAsNumber(n).has_value();
}

bool isSpecialDomain(const QString &name)
{
    static const QStringList suffixes{
        QStringLiteral("test"), QStringLiteral("example"), QStringLiteral("invalid"),
        QStringLiteral("localhost"), QStringLiteral("local"), QStringLiteral("onion"),
        QStringLiteral("alt"), QStringLiteral("internal"), QStringLiteral("home.arpa"),
    };
    QString lower = name.toLower();
    if (lower.endsWith(QLatin1Char('.')))
        lower.chop(1);
    for (const QString &suffix : suffixes) {
        // The added dot keeps the match to whole labels: "my.test" is special, "mytest" is not.
        if (lower == suffix || lower.endsWith(QLatin1Char('.') + suffix))
            return true;
    }
    return false;
}

// Only the registry the query needs: reading all of them costs far more.
RdapBootstrap bootstrapFor(const RdapLookup::Query &query)
{
    switch (query.kind) {
    case RdapLookup::Kind::Domain: return RdapBootstrap::load(RdapBootstrap::Dns);
    case RdapLookup::Kind::Ip:
        return RdapBootstrap::load(query.value.contains(QLatin1Char(':')) ? RdapBootstrap::Ipv6 : RdapBootstrap::Ipv4);
    case RdapLookup::Kind::Autnum: return RdapBootstrap::load(RdapBootstrap::Asn);
    case RdapLookup::Kind::Entity: break;
    }
    return RdapBootstrap();
}

} // namespace

std::optional<RdapLookup::Query> RdapResolution::queryFor(const ClassifiedQuery &classified,
                                                          const QString &prepared, bool handles)
{
    switch (classified.kind) {
    case ClassifiedQuery::Domain:
        return RdapLookup::Query{RdapLookup::Kind::Domain, prepared};
    case ClassifiedQuery::Ip:
        return RdapLookup::Query{RdapLookup::Kind::Ip, prepared};
    case ClassifiedQuery::Handle:
        // Tested before handles, so an AS number gets its lookup even when entity look-ups are
        // off.
        if (classified.autonomousSystem)
            return RdapLookup::Query{RdapLookup::Kind::Autnum, prepared};
        if (handles && !prepared.isEmpty())
            return RdapLookup::Query{RdapLookup::Kind::Entity, prepared};
        return std::nullopt;
    }
    return std::nullopt;
}

bool RdapResolution::isSpecialUse(const RdapLookup::Query &query)
{
    switch (query.kind) {
    case RdapLookup::Kind::Domain: return isSpecialDomain(query.value);
    case RdapLookup::Kind::Ip: return isSpecialAddress(query.value);
    case RdapLookup::Kind::Autnum: return isSpecialAsNumber(query.value);
    case RdapLookup::Kind::Entity: return false;
    }
    return false;
}

RdapLookup::Outcome RdapResolution::run(ResolutionSink &sink, const RdapLookup::Options &options,
                                        const RdapLookup::Query &query, const QUrl &base,
                                        QString &errorText, int &errorCode)
{
    // A given base makes the registry unnecessary, so an empty bootstrap is passed and nothing is
    // loaded.
    const RdapBootstrap bootstrap = base.isEmpty() ? bootstrapFor(query) : RdapBootstrap();
    RdapLookup lookup(sink, options);
    RdapLookup::Query current = query;
    for (int retries = 0;; ++retries) {
        const RdapLookup::Outcome outcome = lookup.run(current, base, bootstrap, errorText, errorCode);
        // "a.b.c.example.com" is asked, then "b.c.example.com", then "c.example.com", where the
        // retry limit ends it; "a.example.com" stops after "example.com", which has one dot. Any
        // outcome but NotFound ends the loop at once.
        if (outcome != RdapLookup::Outcome::NotFound || query.kind != RdapLookup::Kind::Domain
            || query.registered || retries >= 2 || current.value.count(QLatin1Char('.')) < 2
            || sink.cancelled())
            return outcome;
        sink.log({LogEvent::Kind::RetryShorter, {}});
        // The check above saw two dots, so at least one is left after the first label goes.
        current.value = current.value.section(QLatin1Char('.'), 1);
    }
}
