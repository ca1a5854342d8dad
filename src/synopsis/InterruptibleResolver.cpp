// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/InterruptibleResolver.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// What a detached lookup shares with its caller, who may have walked away.
struct PendingLookup
{
    // Guards the fields below; the lookup thread writes them and the waiting caller reads them.
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool found = false;
    HostEntry entry;
};

} // namespace

InterruptibleResolver::InterruptibleResolver(std::shared_ptr<HostResolver> inner,
                                             const std::atomic_bool &stop)
    : m_inner(std::move(inner)), m_stop(stop)
{
}

bool InterruptibleResolver::lookupName(const QString &name, HostEntry &entry)
{
    return lookUp(name, false, entry);
}

bool InterruptibleResolver::lookupAddress(const QString &address, HostEntry &entry)
{
    return lookUp(address, true, entry);
}

bool InterruptibleResolver::lookUp(const QString &key, bool reverse, HostEntry &entry)
{
    // Once stopped, no further thread is started and entry stays untouched.
    if (m_stop)
        return false;
    auto pending = std::make_shared<PendingLookup>();
    // The thread holds its own copies and shares of everything it uses, and not this, so it may
    // outlive both the caller and the resolver.
    std::thread([pending, inner = m_inner, key, reverse] {
        HostEntry found;
        const bool ok = reverse ? inner->lookupAddress(key, found) : inner->lookupName(key, found);
        std::lock_guard guard(pending->lock);
        pending->found = ok;
        pending->entry = std::move(found);
        pending->finished = true;
        pending->done.notify_all();
    }).detach();

    std::unique_lock guard(pending->lock);
    // The predicate also catches an answer that came before the wait began. With 100 ms slices, a
    // stop set 30 ms into one is noticed about 70 ms later; an answer already there still wins
    // over the stop.
    while (!pending->done.wait_for(guard, std::chrono::milliseconds(sliceMs),
                                   [&] { return pending->finished; })) {
        if (m_stop)
            return false;
    }
    entry = pending->entry;
    return pending->found;
}
