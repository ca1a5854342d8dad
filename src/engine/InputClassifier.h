// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a trimmed query is, and the query as it is resolved: an IPv4 address
// without its CIDR suffix, a domain name, or a handle (an AS number being a
// handle, without its "AS" prefix).
struct ClassifiedQuery
{
    enum Kind { Ip, Domain, Handle };

    QString query;
    Kind kind = Handle;
    bool autonomousSystem = false;
    bool cidrRemoved = false;      // the query carried a CIDR suffix
    bool asPrefixRemoved = false;  // the query carried the prefix "AS"
    QString asdot;                 // the dotted form typed ("AS1.10"), now a plain number
};

class InputClassifier
{
public:
    // First match wins: IPv4 (with an optional suffix of one or two digits),
    // then IPv6 (with an optional prefix length), then an AS number in the
    // dotted form ("AS1.10", the number 1 * 65536 + 10), then anything with
    // a dot and no white space, then a handle.
    static ClassifiedQuery classify(const QString &query);
};
