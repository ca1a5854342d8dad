// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "engine/InputClassifier.h"
#include "engine/RdapLookup.h"

class ResolutionSink;
struct ServerRecord;

// RDAP within smart resolution: which lookup a classified query becomes, and
// the lookup itself, with the bootstrap read afresh and shorter domain names
// tried as the WHOIS procedure tries them.
class RdapResolution
{
public:
    // Domains, addresses and AS numbers; handles only when asked of an
    // "rdap" record of the list (as entity look-ups), since no bootstrap
    // registry names the service of a handle.
    static std::optional<RdapLookup::Query> queryFor(const ClassifiedQuery &classified,
                                                     const QString &prepared, bool handles);

    // Names, addresses and AS numbers that no registry holds: special-use
    // domains (.test, .example, .invalid, .localhost, .local, .onion, .alt,
    // .internal, home.arpa), loopback, private, link-local, documentation and
    // multicast addresses, private and documentation AS numbers. Smart
    // resolution does not send them to outside services.
    static bool isSpecialUse(const RdapLookup::Query &query);

    // base empty: the bootstrap's service, else the redirect service. A domain
    // that is not found is asked again without its first label, at most twice
    // and while the name has two dots, unless it is a registered domain.
    static RdapLookup::Outcome run(ResolutionSink &sink, const RdapLookup::Options &options,
                                   const RdapLookup::Query &query, const QUrl &base,
                                   QString &errorText, int &errorCode);
};
