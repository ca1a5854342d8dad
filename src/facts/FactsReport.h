// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

#include "facts/AnswerFacts.h"

// Facts in the forms the command line prints: a JSON object with fixed keys
// (null for a value not found) and "key: value" lines (values not found left
// out). Of a domain: domain, status, registrar, registrar_iana_id, created,
// updated, expires, nameservers, whois_server (of a top-level domain), dnssec,
// abuse_email, registrant_org,
// registrant_country. Of a network: range, cidr, name, handle, organisation,
// country, abuse_email, registry, allocated. Of an AS: asn, as_name,
// organisation, country, abuse_email.
class FactsReport
{
public:
    static QJsonObject json(const AnswerFacts &facts);
    static QString lines(const AnswerFacts &facts);
    // "registered", "available", "reserved", "throttled", "unknown".
    static QString statusName(Availability availability);
};
