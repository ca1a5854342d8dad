// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/ExchangeGate.h"

// Politeness towards server hosts for the lookups of a batch: at most one
// exchange at a time with any host, and at least an interval from the end
// of one exchange with it to the start of the next (the batch's interval, or
// the server list's for that server when it asks for more). A host that
// refused to answer for now can be given a longer pause.
//
// The batch claims the host of an item's first exchange before it starts
// the item (tryClaim), so it starts items whose host is free; the item's
// first exchange with that host then goes through at once. Any exchange
// with another host gives the claim up first, so a thread waiting here never
// holds a host. Thread-safe; time is the steady clock's.
class HostGate : public ExchangeGate
{
public:
    using Clock = std::chrono::steady_clock;

    explicit HostGate(int intervalMs);

    bool enter(const QString &host, int intervalMs, const std::function<bool()> &cancelled) override;
    void leave(const QString &host) override;

    // Claims host for the calling thread when it is free now (and no other
    // thread waits for it); intervalMs as for enter().
    bool tryClaim(const QString &host, int intervalMs);
    // Gives up the calling thread's claim when its lookup did not use it.
    void releaseClaim();
    // When host may next be claimed: now or later; Clock::time_point::max()
    // while someone holds it.
    Clock::time_point freeAt(const QString &host) const;
    // No exchange with host before pauseMs from now.
    void pause(const QString &host, int pauseMs);

    // Called after a host became free or its pause changed, outside the
    // gate's lock; set before the gate is used.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    struct Host
    {
        bool busy = false;
        bool claimed = false; // held for a lookup that has not asked it yet
        std::thread::id owner;
        Clock::time_point freeAt;
        int listIntervalMs = -1;
        int waiting = 0;
    };

    Host &host(const QString &name, int intervalMs);
    // With the lock held: frees the calling thread's claim; true when there was one.
    bool dropClaim();
    void changed();

    const int m_intervalMs;
    mutable std::mutex m_lock;
    std::condition_variable m_free;
    QHash<QString, Host> m_hosts;
    std::unordered_map<std::thread::id, QString> m_claims;
    std::function<void()> m_changed;
};
