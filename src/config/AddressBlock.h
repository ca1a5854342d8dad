// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// Address blocks and AS number ranges as server lists and RDAP bootstrap
// files write them, read strictly: an entry that is not exactly one of the
// forms below names nothing, so a malformed one cannot catch addresses it
// was never meant for.
class AddressBlock
{
public:
    // IPv4 net mask of a prefix length, host byte order; 0 outside 1 to 32.
    static quint32 ipv4Mask(int prefix);
    // Network and prefix of an IPv4 block "n.n.n.n/p"; false for anything else.
    static bool parse4(const QString &entry, quint32 *net, int *prefix);
    // The same for an IPv6 block "address/prefix" (prefix 1 to 128); the
    // network comes back as its 16 bytes with the host bits cleared.
    static bool parse6(const QString &entry, QByteArray *net, int *prefix);
    // An AS range: "first-last" or one number, decimal, first <= last.
    static bool parseAsRange(const QString &entry, quint32 *first, quint32 *last);

    // The address's bytes in network order: 4 for IPv4, 16 for IPv6.
    static QByteArray bytesOf(const QHostAddress &address);
    // The 4 bytes of an IPv4 address given in host byte order.
    static QByteArray bytesOf(quint32 ipv4);
    // The first `prefix` bits of an address's bytes, the rest cleared.
    static QByteArray masked(QByteArray bytes, int prefix);
};
