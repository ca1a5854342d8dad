// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ProtocolOrder.h"

#include "config/RootZone.h"
#include "config/ServerRecord.h"

namespace {

// Chooses which protocol is asked first and says why. decide() weighs the server list's record
// first, then the user's choice, and only for "auto" the kind of query and the bootstrap.
// registryFor() tells which bootstrap registry has to be loaded before decide() is called; where
// that bootstrap yields no service, "auto" ends in WHOIS first.
QString topLevelDomain(const QString &name)
{
    QString lower = name.toLower();
    if (lower.endsWith(QLatin1Char('.')))
        lower.chop(1);
    return lower.section(QLatin1Char('.'), -1);
}

} // namespace

std::optional<ProtocolOrder::Choice> ProtocolOrder::fromName(const QString &name)
{
    const QString lower = name.trimmed().toLower();
    if (lower == QLatin1String("auto"))
        return Choice::Auto;
    if (lower == QLatin1String("whois"))
        return Choice::Whois;
    if (lower == QLatin1String("rdap"))
        return Choice::Rdap;
    return std::nullopt;
}

QString ProtocolOrder::name(Choice choice)
{
    switch (choice) {
    case Choice::Auto: return QStringLiteral("auto");
    case Choice::Whois: return QStringLiteral("whois");
    case Choice::Rdap: return QStringLiteral("rdap");
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // of a choice added without a name.
    return QString();
}

std::optional<RdapBootstrap::Registry> ProtocolOrder::registryFor(Choice choice, bool rdapAllowed,
                                                                  const ClassifiedQuery &classified)
{
    // The other choices settle the order by themselves, so there is no bootstrap to load for them.
    if (choice != Choice::Auto || !rdapAllowed)
        return std::nullopt;
    switch (classified.kind) {
    case ClassifiedQuery::Domain:
        return RdapBootstrap::Dns;
    case ClassifiedQuery::Ip:
        return classified.query.contains(QLatin1Char(':')) ? RdapBootstrap::Ipv6 : RdapBootstrap::Ipv4;
    case ClassifiedQuery::Handle:
        if (classified.autonomousSystem)
            return RdapBootstrap::Asn;
        break;
    }
    return std::nullopt;
}

bool ProtocolOrder::isCountryCode(const QString &topLevelDomain)
{
    // The table decides where it knows the name. Otherwise length does, since two-letter names are
    // set aside for countries: an unknown "xy" counts as a country code, an unknown "xyz" does
    // not.
    switch (RootZone::shipped().kind(topLevelDomain)) {
    case RootZone::Kind::CountryCode: return true;
    case RootZone::Kind::Unknown: return topLevelDomain.size() == 2;
    default: return false;
    }
}

bool ProtocolOrder::hasNoWhois(const ClassifiedQuery &classified, const ServerRecord *listed)
{
    // A null record, as for a query the list has no server for, gives false.
    return classified.kind == ClassifiedQuery::Domain && listed && listed->type == ServerRecord::Rdap;
}

ProtocolOrder::Decision ProtocolOrder::decide(Choice choice, bool rdapAllowed,
                                              const ClassifiedQuery &classified,
                                              const RdapBootstrap &bootstrap, const ServerRecord *listed)
{
    // The list names an RDAP service for the zone: its registry runs no
    // WHOIS, whatever the order chosen.
    if (hasNoWhois(classified, listed) && choice != Choice::Rdap) {
        // A choice of RDAP skips this branch and gets the same RdapOnly below, but with the user's
        // choice as the reason.
        const QString tld = topLevelDomain(classified.query);
        return {First::RdapOnly,
                choice == Choice::Whois
                    //: Log line; %1 a top-level domain without its dot, e.g. "app".
                    ? tr("RDAP only, although WHOIS was chosen: the registry of .%1 runs no WHOIS service").arg(tld)
                    : tr("RDAP only: the registry of .%1 runs no WHOIS service").arg(tld)};
    }
    switch (choice) {
    case Choice::Rdap:
        return {First::RdapOnly, tr("RDAP only, as chosen")};
    case Choice::Whois:
        return {First::Whois, QString()};
    case Choice::Auto:
        break;
    }
    // Only "auto" gets this far; without leave to use unlisted services it acts as "whois", and
    // its empty reason keeps the log quiet.
    if (!rdapAllowed)
        return {First::Whois, QString()};
    switch (classified.kind) {
    case ClassifiedQuery::Domain: {
        const QString tld = topLevelDomain(classified.query);
        // Tested before the bootstrap, so a country-code domain gets WHOIS first even when the
        // bootstrap names an RDAP service for it.
        if (isCountryCode(tld))
            //: Log line; %1 a top-level domain without its dot, e.g. "de".
            return {First::Whois, tr("WHOIS first: .%1 is a country-code top-level domain").arg(tld)};
        // No service: RDAP is no choice, so there is nothing to say.
        if (bootstrap.forDomain(classified.query).isEmpty())
            return {First::Whois, QString()};
        return {First::Rdap,
                tr("RDAP first: .%1 is a generic top-level domain with an RDAP service").arg(tld)};
    }
    case ClassifiedQuery::Ip: {
        QHostAddress address(classified.query.section(QLatin1Char('/'), 0, 0));
        if (!address.isNull() && !bootstrap.forAddress(address).isEmpty())
            return {First::Rdap, tr("RDAP first: its regional registry has an RDAP service")};
        return {First::Whois, QString()};
    }
    case ClassifiedQuery::Handle:
        if (classified.autonomousSystem) {
            bool ok = false;
            // The query must be the bare number: "64500" parses, while "AS64500" or a number above
            // 4294967295 clears ok and leaves WHOIS first.
            const quint32 number = classified.query.toUInt(&ok);
            if (ok && !bootstrap.forAsn(number).isEmpty())
                return {First::Rdap, tr("RDAP first: its regional registry has an RDAP service")};
        }
        return {First::Whois, QString()};
    }
    return {First::Whois, QString()};
}
