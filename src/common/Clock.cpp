// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Clock.h"

#include <atomic>

namespace {

// Holds one process-wide clock pointer that nowMs() loads with acquire and install() stores with
// release, so a reader that sees a new pointer also sees that clock fully built.
std::atomic<const Clock *> installed{nullptr};

} // namespace

qint64 Clock::msecsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 Clock::nowMs()
{
    if (const Clock *clock = installed.load(std::memory_order_acquire))
        return clock->msecsSinceEpoch();
    return QDateTime::currentMSecsSinceEpoch();
}

QDateTime Clock::nowUtc()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::UTC);
}

void Clock::install(const Clock *clock)
{
    installed.store(clock, std::memory_order_release);
}
