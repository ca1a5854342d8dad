// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// The last word of a run that must end in time, whatever blocks it: when
// the deadline passes before the run has written its own result, a thread
// of its own writes lastWords to standard output and ends the process with
// exitStatus. A run claims the output first with claim(); after that the
// deadline does nothing.
class RunDeadline
{
public:
    RunDeadline(int afterMs, QByteArray lastWords, int exitStatus);
    ~RunDeadline();
    RunDeadline(const RunDeadline &) = delete;
    RunDeadline &operator=(const RunDeadline &) = delete;

    // False once the deadline has spoken: the process is about to end.
    bool claim();

private:
    void watch(int afterMs);

    QByteArray m_lastWords;
    int m_exitStatus;
    std::atomic<bool> m_claimed{false};
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_over = false; // guarded by m_lock
    std::thread m_thread;
};
