// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunDeadline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

RunDeadline::RunDeadline(int afterMs, QByteArray lastWords, int exitStatus)
    : m_lastWords(std::move(lastWords))
    , m_exitStatus(exitStatus)
    , m_thread(&RunDeadline::watch, this, afterMs)
{
}

RunDeadline::~RunDeadline()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_over = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool RunDeadline::claim()
{
    bool expected = false;
    return m_claimed.compare_exchange_strong(expected, true);
}

void RunDeadline::watch(int afterMs)
{
    std::unique_lock<std::mutex> guard(m_lock);
    if (m_wake.wait_for(guard, std::chrono::milliseconds(afterMs), [this] { return m_over; }))
        return;
    if (!claim())
        return;
    // Whatever the run is doing, it gets no say any more: the lookup may be
    // blocked where no stop reaches it.
    std::fwrite(m_lastWords.constData(), 1, size_t(m_lastWords.size()), stdout);
    std::fflush(stdout);
    std::_Exit(m_exitStatus);
}
