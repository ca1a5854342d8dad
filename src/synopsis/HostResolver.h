// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a forward or reverse lookup found, copied out of the resolver.
struct HostEntry
{
    QString officialName;
    QStringList aliases;
    QStringList addresses; // dotted IPv4 texts, in the resolver's order
};

// Forward and reverse IPv4 lookups for the synopsis worker. Implementations
// are called from worker threads, several at once, so they must be thread-safe.
class HostResolver
{
public:
    virtual ~HostResolver();

    // Looks up a host name; false when it does not resolve.
    virtual bool lookupName(const QString &name, HostEntry &entry) = 0;
    // Looks up the name behind a dotted IPv4 address; false without a record.
    virtual bool lookupAddress(const QString &address, HostEntry &entry) = 0;
};
