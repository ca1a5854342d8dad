// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Politeness towards servers, for resolutions that run side by side: a
// resolution enters a server host before each exchange with it and leaves it
// once the exchange is over, so whoever owns the gate can keep one connection
// at a time to each host and a pause between two queries. A resolution
// without a gate asks at once.
class ExchangeGate
{
public:
    virtual ~ExchangeGate() = default;

    // Blocks until host may be asked. intervalMs is the pause the server list
    // asks for this server, -1 when it names none. False when cancelled()
    // came true while waiting: the exchange is not made and nothing is to be
    // left.
    virtual bool enter(const QString &host, int intervalMs, const std::function<bool()> &cancelled) = 0;
    virtual void leave(const QString &host) = 0;
};
