// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the answers tell about an IP network; empty strings are values not found.
struct NetworkFacts
{
    QString range;  // "first - last" as given
    QString cidr;   // one or more prefixes, comma separated
    QString name;
    QString handle;
    QString organisation;
    QString country;
    QString abuseEmail;
    QString registry;
    QString allocated; // UTC ISO 8601, as dates of DomainFacts
};
