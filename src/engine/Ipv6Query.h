// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// IPv6 addresses as queries: recognising one (compressed or not, with an
// optional prefix length) and finding the literal inside what the user typed
// (a bare address, one in brackets, or the bracketed host of a web address).
class Ipv6Query
{
public:
    struct Parsed
    {
        QString address;   // canonical text (compressed, lower case)
        int prefix = -1;   // -1 when none was given
        // The address was IPv4-mapped (::ffff:a.b.c.d); `address` is then the
        // IPv4 address it stands for.
        bool mappedIpv4 = false;
    };

    // The whole text is an IPv6 address, optionally followed by "/" and a
    // prefix length of 0 to 128. Zone indexes ("%eth0") are refused: they
    // name an interface of this machine, not a registry's address.
    static std::optional<Parsed> parse(const QString &text);

    // The IPv6 address (with its prefix, when given) that the typed text
    // stands for: the text itself, the address inside "[...]" (a port after
    // the bracket is dropped), or the bracketed host of a URL. Nothing when the
    // text holds no IPv6 literal.
    static std::optional<QString> literalIn(const QString &typed);
};
