// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

struct ClassifiedQuery;

// Address ranges and AS numbers that no registry holds (RFC 6890, RFC 6996,
// RFC 7300 and their kin). Private, loopback, link-local, shared, unspecified,
// multicast and reserved space is answered here, without asking anyone.
// Documentation and benchmarking space stays queryable (examples and tests
// use it) but is never sent to an RDAP service.
class SpecialUse
{
    Q_DECLARE_TR_FUNCTIONS(SpecialUse)
public:
    struct Range
    {
        QString range; // "10.0.0.0/8", "64512-65534"
        QString name;  // what the range is for, translated
        QString rfc;   // "RFC 1918"
        bool answeredLocally = true;
    };

    // address: an IPv4 or IPv6 address (an IPv4-mapped one counts as IPv4).
    static std::optional<Range> forAddress(const QString &address);
    static std::optional<Range> forAsNumber(quint64 number);

    // The answer given without a server for a classified query, empty when
    // the query goes out.
    static QString localAnswer(const ClassifiedQuery &query);
    // Whether a query for text of that kind may go to an RDAP service.
    static bool heldByNoRegistry(const ClassifiedQuery &query);
};
