// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/HostGate.h"

#include <algorithm>

namespace {

// Waits are cut into slices this long so a stopped batch is heard at once.
constexpr auto slice = std::chrono::milliseconds(50);

} // namespace

// A negative interval counts as no pause.
HostGate::HostGate(int intervalMs) : m_intervalMs(std::max(intervalMs, 0))
{
}

// The caller holds m_lock. The interval of a host only grows, so a caller that passes -1 changes
// nothing, and the reference is good only until the table grows.
HostGate::Host &HostGate::host(const QString &name, int intervalMs)
{
    Host &entry = m_hosts[name];
    entry.listIntervalMs = std::max(entry.listIntervalMs, intervalMs);
    return entry;
}

// On true the host is held for the caller until leave(); on false, after a cancel, nothing is
// held.
bool HostGate::enter(const QString &name, int intervalMs, const std::function<bool()> &cancelled)
{
    const auto me = std::this_thread::get_id();
    bool released = false;
    {
        std::unique_lock lock(m_lock);
        const auto claim = m_claims.find(me);
        // tryClaim() on this thread has already marked the host busy, so the lookup goes in
        // without waiting. Busy stays set, and only the claim is used up.
        if (claim != m_claims.end() && claim->second == name) {
            m_claims.erase(claim);
            Host &entry = host(name, intervalMs);
            entry.claimed = false;
            return true;
        }
        // The lookup went elsewhere first: its claim is given up before it waits.
        released = dropClaim();
        Host *entry = &host(name, intervalMs);
        // While this is above zero, tryClaim() and freeAt() treat the host as taken, so a lookup
        // under way goes before items still in a queue.
        ++entry->waiting;
        bool stop = false;
        for (;;) {
            entry = &m_hosts[name]; // the table may have grown while the lock was given up
            const auto now = Clock::now();
            if (!entry->busy && now >= entry->freeAt)
                break;
            if (cancelled && cancelled()) {
                stop = true;
                break;
            }
            // Nobody knows when a busy host will be left, so it is looked at again after one
            // slice; a pause has an end that can be waited for.
            const auto until = entry->busy ? now + slice : std::min(entry->freeAt, now + slice);
            m_free.wait_until(lock, until);
        }
        --entry->waiting;
        if (!stop) {
            entry->busy = true;
            entry->owner = me;
            entry->claimed = false;
        }
        if (stop) {
            // changed() runs without m_lock, because it leads into the runner, which may hold its
            // own lock while it asks this gate.
            lock.unlock();
            if (released)
                changed();
            return false;
        }
    }
    if (released)
        changed();
    return true;
}

void HostGate::leave(const QString &name)
{
    {
        std::lock_guard lock(m_lock);
        Host &entry = m_hosts[name];
        entry.busy = false;
        entry.claimed = false;
        const int interval = std::max(m_intervalMs, entry.listIntervalMs);
        // The larger interval counts from now, but a longer pause already set stands: with 10
        // seconds left and an interval of 1, it remains 10.
        entry.freeAt = std::max(entry.freeAt, Clock::now() + std::chrono::milliseconds(interval));
    }
    m_free.notify_all();
    changed();
}

bool HostGate::tryClaim(const QString &name, int intervalMs)
{
    std::lock_guard lock(m_lock);
    Host &entry = host(name, intervalMs);
    if (entry.busy || entry.waiting > 0 || Clock::now() < entry.freeAt)
        return false;
    // A thread has at most one claim, so an older one is given up. changed() is not called here,
    // as next() holds the lock that the callback would take.
    dropClaim();
    entry.busy = true;
    entry.claimed = true;
    entry.owner = std::this_thread::get_id();
    m_claims[entry.owner] = name;
    return true;
}

void HostGate::releaseClaim()
{
    bool released = false;
    {
        std::lock_guard lock(m_lock);
        released = dropClaim();
    }
    if (released) {
        m_free.notify_all();
        changed();
    }
}

// The caller holds m_lock and, on true, calls changed() once it has released it, except in
// tryClaim().
bool HostGate::dropClaim()
{
    const auto claim = m_claims.find(std::this_thread::get_id());
    if (claim == m_claims.end())
        return false;
    // Nothing was sent under the claim, so no pause follows it.
    Host &entry = m_hosts[claim->second];
    entry.busy = false;
    entry.claimed = false;
    m_claims.erase(claim);
    m_free.notify_all();
    return true;
}

HostGate::Clock::time_point HostGate::freeAt(const QString &name) const
{
    std::lock_guard lock(m_lock);
    const auto found = m_hosts.constFind(name);
    // A host not seen yet gets the start of the clock, which lies in the past and so reads as
    // free.
    if (found == m_hosts.constEnd())
        return Clock::time_point();
    // No time can be named while the host is in use or waited for.
    if (found->busy || found->waiting > 0)
        return Clock::time_point::max();
    return found->freeAt;
}

void HostGate::pause(const QString &name, int pauseMs)
{
    {
        std::lock_guard lock(m_lock);
        Host &entry = m_hosts[name];
        // A pause can only move the time back, so a shorter one does not cut a longer one short.
        // Threads waiting in enter() read the new time on their next slice.
        entry.freeAt = std::max(entry.freeAt, Clock::now() + std::chrono::milliseconds(pauseMs));
    }
    changed();
}

void HostGate::changed()
{
    // To be called without m_lock held.
    if (m_changed)
        m_changed();
}
