// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// Queries that cannot name anything are refused before any server is asked:
// every front end calls this through the resolution, so each says the same.
class InputValidator
{
    Q_DECLARE_TR_FUNCTIONS(InputValidator)
public:
    // What is wrong with a query for smart resolution (after URL reduction,
    // before trimming); empty when nothing is. Checks, in order: empty after
    // trimming, control characters, IPv4 octets above 255, prefix lengths
    // beyond the address, AS numbers beyond 32 bits, domain labels over 63
    // octets and names over 253.
    static QString problem(const QString &query);
    // For a server the user named, whose dialect may want anything: only an
    // empty query and control characters are refused.
    static QString problemForNamedServer(const QString &query);

    // Typed text as a message or the log echoes it: the first maxShownChars
    // characters and "…" when it is longer.
    static QString shown(const QString &text);
    static constexpr int maxShownChars = 80;

    // The largest AS number (RFC 6793).
    static constexpr quint64 maxAsNumber = 4294967295ULL;
    static constexpr int maxLabelOctets = 63;
    static constexpr int maxNameOctets = 253;
};
