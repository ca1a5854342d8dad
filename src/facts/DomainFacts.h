// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "facts/Availability.h"

// What the answers tell about a domain name. Dates are UTC ISO 8601
// ("2024-06-30T12:00:00Z"), or a bare day where the answer gives no time;
// empty strings are values not found.
struct DomainFacts
{
    QString name;        // ASCII (punycode) form, lower case
    QString unicodeName; // the same name as it is read
    Availability availability = Availability::Unknown;
    QString registrar;
    QString registrarIanaId;
    QString registrarUrl;
    QString abuseEmail;
    QString abusePhone;
    QString created;
    QString updated;
    QString expires;
    QStringList statuses;    // EPP status codes as given
    QStringList nameServers; // lower case, no trailing dot
    QString whoisServer;     // of a top-level domain: its registry's WHOIS host
    enum class Dnssec { Unknown, Signed, Unsigned } dnssec = Dnssec::Unknown;
    QString registrantOrg;
    QString registrantCountry;
    // Fact keys whose values the server withheld; those facts hold no value.
    QStringList redacted;
};
