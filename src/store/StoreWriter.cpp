// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreWriter.h"

#include <vector>

// Collects work from callers in a queue and runs it on one thread, a whole queue at a time. post()
// counts into m_posted, run() adds what it finished to m_written, and flush() waits on the two
// counts. The worker and the flushing threads share one condition variable, hence notify_all().
StoreWriter::StoreWriter(const QString &path) : m_path(path)
{
    m_thread = std::thread([this] { run(); });
}

StoreWriter::~StoreWriter()
{
    {
        std::lock_guard lock(m_lock);
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void StoreWriter::post(StoreConnection::Work work)
{
    {
        std::lock_guard lock(m_lock);
        m_queue.push_back(std::move(work));
        ++m_posted;
    }
    m_changed.notify_all();
}

void StoreWriter::flush()
{
    std::unique_lock lock(m_lock);
    // Fixed at entry: with 5 posted, later posts do not prolong the wait.
    const quint64 target = m_posted;
    m_changed.wait(lock, [&] { return m_written >= target; });
}

int StoreWriter::failures() const
{
    std::lock_guard lock(m_lock);
    return m_failures;
}

void StoreWriter::run()
{
    // The connection belongs to this thread.
    StoreConnection connection(m_path);
    std::unique_lock lock(m_lock);
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || !m_queue.empty(); });
        if (m_queue.empty())
            return; // quit, with everything written
        std::vector<StoreConnection::Work> works(std::make_move_iterator(m_queue.begin()),
                                                 std::make_move_iterator(m_queue.end()));
        m_queue.clear();
        // Released while writing, so post() is not held up by the database.
        lock.unlock();

        int failed = 0;
        const bool together = connection.write([&](QSqlDatabase &db, QSqlError &error) {
            for (const StoreConnection::Work &work : works) {
                if (!work(db, error))
                    return false;
            }
            return true;
        });
        if (!together) {
            // Work may run twice: if the second of three fails, the first has already run once.
            for (const StoreConnection::Work &work : works)
                failed += connection.write(work) ? 0 : 1;
        }

        lock.lock();
        // Failed works count too, or flush() would never return.
        m_written += works.size();
        m_failures += failed;
        m_changed.notify_all();
    }
}
