// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "facts/DomainFacts.h"

// What a server withheld, as fact keys ("registrant_org", "abuse_email", and
// for contact data the facts do not keep, the name in snake case, such as
// "registrant_email"): from RDAP's "redacted" array (RFC 9537) and from
// placeholder values in WHOIS answers. A withheld fact holds no value.
class Redactions
{
public:
    static constexpr int maxItems = 64;

    // The fact key of a redaction's name ("Registrant Organization").
    static QString keyOf(const QString &name);
    // The keys an RDAP object's "redacted" array names, in its order.
    static QStringList fromRdap(const QJsonObject &object);

    // Records key as withheld and clears the value the facts hold for it.
    static void withhold(DomainFacts &facts, const QString &key);
    // After merging answers: a key that some answer gave a value for is no
    // longer withheld.
    static void dropAnswered(DomainFacts &facts);

private:
    static QString *valueOf(DomainFacts &facts, const QString &key);
};
