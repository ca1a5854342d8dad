// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "store/StoreConnection.h"

// Writes of many threads, done by one thread of its own on its own
// connection: what was posted while it wrote goes into the next transaction
// together, so a batch pays one commit for many items instead of one each,
// and its threads never wait for the database's write lock. A write that
// fails in company is tried again alone, so one bad write loses only itself.
class StoreWriter
{
public:
    // path empty: the user's store.
    explicit StoreWriter(const QString &path = QString());
    // Writes what is still posted first.
    ~StoreWriter();
    StoreWriter(const StoreWriter &) = delete;
    StoreWriter &operator=(const StoreWriter &) = delete;

    // Any thread. Runs inside a transaction on the writer's thread.
    void post(StoreConnection::Work work);
    // Returns once everything posted before has been written (or failed).
    void flush();
    // Writes that failed so far.
    int failures() const;

private:
    void run();

    QString m_path;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<StoreConnection::Work> m_queue;
    quint64 m_posted = 0;  // guarded by m_lock
    quint64 m_written = 0; // guarded by m_lock
    int m_failures = 0;    // guarded by m_lock
    bool m_quit = false;   // guarded by m_lock
    std::thread m_thread;
};
