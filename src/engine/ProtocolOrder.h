// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

#include "config/RdapBootstrap.h"
#include "engine/InputClassifier.h"

struct ServerRecord;

// Which protocol smart resolution asks first. "auto" asks RDAP first where
// registries must run it (a generic top-level domain whose registry the RDAP
// bootstrap names, or an address or AS number whose regional registry it
// names) and WHOIS first elsewhere; "whois" keeps the order of the server
// list; "rdap" asks RDAP only. Each order falls back to the other protocol
// when the first has nothing. A domain whose registry runs no WHOIS (the
// list names an RDAP service for it) is asked over RDAP only, in every order.
class ProtocolOrder
{
    Q_DECLARE_TR_FUNCTIONS(ProtocolOrder)
public:
    enum class Choice { Auto, Whois, Rdap };
    enum class First { Whois, Rdap, RdapOnly };

    struct Decision
    {
        First first = First::Whois;
        // Why, for the log; empty when the server list's order stands as it
        // always did: "whois", RDAP turned off, or no RDAP service to choose.
        QString reason;
    };

    // "auto", "whois" or "rdap", in any case; none for anything else.
    static std::optional<Choice> fromName(const QString &name);
    static QString name(Choice choice);

    // rdapAllowed: smart resolution may turn to services the list does not
    // name; without it "auto" is "whois".
    // listed: the server list's record for the query, when it has one.
    static Decision decide(Choice choice, bool rdapAllowed, const ClassifiedQuery &classified,
                           const RdapBootstrap &bootstrap, const ServerRecord *listed = nullptr);
    // A domain the list sends to an RDAP service: its registry runs no WHOIS.
    static bool hasNoWhois(const ClassifiedQuery &classified, const ServerRecord *listed);

    // The bootstrap registry that decide() reads for the query; none when
    // the choice needs none.
    static std::optional<RdapBootstrap::Registry> registryFor(Choice choice, bool rdapAllowed,
                                                              const ClassifiedQuery &classified);

    // A country-code top-level domain (an internationalised one too, given
    // in ASCII) as the root zone table has it; a two-letter one it does not know.
    static bool isCountryCode(const QString &topLevelDomain);
};
