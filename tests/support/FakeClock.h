// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

#include "common/Clock.h"

// The program's clock, held still and moved by hand while it lives.
class FakeClock : public Clock
{
public:
    explicit FakeClock(qint64 nowMs) : m_nowMs(nowMs) { Clock::install(this); }
    ~FakeClock() override { Clock::install(nullptr); }
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;

    void advance(qint64 ms) { m_nowMs += ms; }

protected:
    qint64 msecsSinceEpoch() const override { return m_nowMs.load(); }

private:
    std::atomic<qint64> m_nowMs;
};
