// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/ResolutionOptions.h"
#include "batch/BatchItem.h"

class HostGate;
class StoreWriter;
class ServerList;

// Runs the items of a batch: up to `jobs` lookups at once, each on a worker
// thread of its own, polite to every server host (see HostGate). An item the
// cache answers sends nothing. A throttled answer is asked again after a
// pause that doubles each time, at most maxRetries times, after which the
// item ends as throttled. Each item is recorded in the store as soon as it
// ends (when a run id is given), then handed to the listener, so a run
// stopped or killed on the way loses no answer it had. Items stopped while
// in flight end nowhere: a later run asks them again.
class BatchRunner
{
    Q_DECLARE_TR_FUNCTIONS(BatchRunner)
public:
    struct Options
    {
        int jobs = 8;
        int intervalMs = 1000;
        int maxRetries = 3;
        int backoffMs = 10000;  // the first pause after a throttled answer
        int maxAgeSeconds = 3600; // of a stored answer that may stand for the network's; 0 off
        bool refresh = false;   // ask the network even when an answer is stored
        QString storePath;      // empty: the user's store
        bool useStore = true;   // false: no cache, no records
        qint64 runId = -1;      // the run whose items are recorded; -1 none
        // Every lookup goes to this server when set (a direct query).
        QString host;
        quint16 port = 0;
        // The host an item's first exchange goes to, where the caller knows
        // it better than the server list (an RDAP service many TLDs share);
        // empty falls back to the list's server.
        std::function<QString(const BatchItem &item)> hostOf;
    };
    // Called on the worker threads, one call at a time, as each item ends.
    using Listener = std::function<void(const BatchItemResult &result)>;

    // The runner keeps list for the run: a reload elsewhere does not change
    // the servers its lookups ask.
    BatchRunner(std::shared_ptr<const ServerList> list, const ResolutionOptions &resolution, Options options);
    ~BatchRunner();
    BatchRunner(const BatchRunner &) = delete;
    BatchRunner &operator=(const BatchRunner &) = delete;

    // Runs items and returns once all have ended or the run is stopped;
    // once per runner. True when every item ended.
    bool run(const QList<BatchItem> &items, const Listener &listener);
    // Stops the run as soon as the lookups in flight notice. Any thread.
    void stop();
    bool stopped() const { return m_stopped.load(); }
    // Writes to the store that failed during the run: results and answers
    // that were shown but not kept. Read once run() returned.
    int storeFailures() const { return m_storeFailures; }

private:
    struct Pending
    {
        BatchItem item;
        QString host; // of its first exchange; empty when not known
        int intervalMs = -1;
        int attempts = 0;
    };
    struct Task
    {
        Pending pending;
        bool checked = false; // against the cache already
    };
    class Worker;

    // Blocks until there is a task for the calling worker; false when the run is over.
    bool next(Task *task);
    // A task taken by next() has ended; what is left of it (requeue) goes
    // back to its host's queue, else the item is done.
    void done(const Pending *requeue, bool toFront);
    Pending predict(const BatchItem &item) const;
    void wake();

    const std::shared_ptr<const ServerList> m_list;
    ResolutionOptions m_resolution;
    Options m_options;
    std::shared_ptr<HostGate> m_gate;
    // Results and answers to keep, written together by one thread.
    std::unique_ptr<StoreWriter> m_writer;
    int m_storeFailures = 0;
    std::atomic<bool> m_stopped{false};

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<BatchItem> m_fresh;             // not yet looked up in the cache
    QHash<QString, std::deque<Pending>> m_queued; // by the host of their first exchange
    int m_remaining = 0;

    std::mutex m_listenerLock;
};
