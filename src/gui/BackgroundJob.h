// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

// A window's work on a thread of its own: start() runs it, stop() asks it to
// end, and what it posts reaches the window's thread in order, drained in
// batches. When it has ended the window hears so once, after the last of its
// results. close() ends it for good: it stops the work, waits for it (for a
// bounded time), hands over what is left and lets no job start again. The
// window's close calls it (the windows that own a job never refuse a close),
// and so does the application's aboutToQuit. The destructor stops and waits the same way but calls no handler, as
// the window around it is half gone by then.
//
// The work must not touch the window: it gets what it needs by value, posts
// its results through its Run and reads stopRequested() there. Where it waits
// on something that stop() must interrupt (a runner, a search), it names that
// with setStopper(). A work that ignores stop is left to end on its own once
// the wait runs out; the Run outlives the job for it, and its results from
// then on go nowhere.
//
// Threads: the job's members run in the window's thread, the Run's in the
// work's thread.
template <typename Result>
class BackgroundJob
{
public:
    // The window's side: drained gets each batch of results in order,
    // ended comes once a run is over, after its last results.
    struct Handlers
    {
        std::function<void(QList<Result> results)> drained;
        std::function<void()> ended;
    };

    // What the work sees of its run, shared with the job.
    class Run
    {
    public:
        bool stopRequested() const
        {
            std::lock_guard lock(m_lock);
            return m_stopRequested;
        }
        // What stop() calls to interrupt the work; runs at once when a stop
        // came first. Clear it before what it names goes away.
        void setStopper(std::function<void()> stopper)
        {
            std::lock_guard lock(m_lock);
            m_stopper = std::move(stopper);
            if (m_stopper && m_stopRequested)
                m_stopper();
        }
        void post(Result result)
        {
            std::lock_guard lock(m_lock);
            if (m_abandoned)
                return;
            const bool first = m_arrived.isEmpty();
            m_arrived.append(std::move(result));
            // One wake-up for a batch; a drain timer picks them up on its own.
            if (first && !m_drainsOnTimer)
                wake(false);
        }

    private:
        friend class BackgroundJob;

        // Under the lock: a queued call to the window's thread, which does
        // anything only while the job that started this run is there.
        void wake(bool end)
        {
            QMetaObject::invokeMethod(
                m_owner,
                [self = m_self.lock(), end] {
                    if (!self || !self->m_job || self != self->m_job->m_run)
                        return;
                    if (end)
                        self->m_job->ended();
                    else
                        self->m_job->drain();
                },
                Qt::QueuedConnection);
        }
        // The work has returned.
        void finish()
        {
            std::lock_guard lock(m_lock);
            m_stopper = nullptr;
            m_finished = true;
            m_done.notify_all();
            if (!m_abandoned)
                wake(true);
        }

        QObject *m_owner = nullptr;       // alive while the run is not abandoned
        bool m_drainsOnTimer = false;
        std::weak_ptr<Run> m_self;
        mutable std::mutex m_lock;
        std::condition_variable m_done;
        bool m_stopRequested = false;     // guarded by m_lock
        bool m_finished = false;          // guarded by m_lock
        bool m_abandoned = false;         // guarded by m_lock: the window no longer listens
        std::function<void()> m_stopper;  // guarded by m_lock
        QList<Result> m_arrived;          // guarded by m_lock
        BackgroundJob *m_job = nullptr;   // the window's thread only
    };

    // The owner is the window: the job lives no longer than it, and the
    // handlers run in its thread. drainIntervalMs 0 drains as results come;
    // more gathers them for that long, for a window that redraws a lot.
    static constexpr int defaultJoinWaitMs = 10000;
    BackgroundJob(QObject *owner, Handlers handlers, int drainIntervalMs = 0, int joinWaitMs = defaultJoinWaitMs)
        : m_owner(owner)
        , m_handlers(std::move(handlers))
        , m_joinWaitMs(joinWaitMs)
    {
        m_drainTimer.setInterval(drainIntervalMs);
        QObject::connect(&m_drainTimer, &QTimer::timeout, owner, [this] { drain(); });
        m_closeFilter.job = this;
        owner->installEventFilter(&m_closeFilter);
        if (QCoreApplication *application = QCoreApplication::instance())
            m_quitConnection =
                QObject::connect(application, &QCoreApplication::aboutToQuit, owner, [this] { close(); });
    }

    ~BackgroundJob()
    {
        QObject::disconnect(m_quitConnection);
        m_closed = true;
        if (m_run)
            m_run->m_job = nullptr;
        endWork();
    }

    BackgroundJob(const BackgroundJob &) = delete;
    BackgroundJob &operator=(const BackgroundJob &) = delete;

    // Runs work on a new thread; false, and nothing runs, while a run is
    // under way or once the job is closed.
    bool start(std::function<void(Run &run)> work)
    {
        if (m_closed || m_running)
            return false;
        if (m_run)
            m_run->m_job = nullptr;
        m_run = std::make_shared<Run>();
        m_run->m_owner = m_owner;
        m_run->m_drainsOnTimer = m_drainTimer.interval() > 0;
        m_run->m_self = m_run;
        m_run->m_job = this;
        m_running = true;
        if (m_run->m_drainsOnTimer)
            m_drainTimer.start();
        m_thread = std::thread([run = m_run, work = std::move(work)] {
            work(*run);
            run->finish();
        });
        return true;
    }

    // From start() until the window has heard that the run ended.
    bool isRunning() const { return m_running; }
    bool isClosed() const { return m_closed; }

    // Asks the run to end: the flag is set and the stopper, if any, runs.
    void stop()
    {
        if (!m_run)
            return;
        std::lock_guard lock(m_run->m_lock);
        m_run->m_stopRequested = true;
        if (m_run->m_stopper)
            m_run->m_stopper();
    }

    // Stops the run, waits for it and hands over what is left, with its end;
    // no run starts after it.
    void close()
    {
        m_closed = true;
        m_drainTimer.stop();
        if (!m_running)
            return;
        if (endWork())
            ended();
        else
            m_running = false; // left to end on its own
    }

private:
    // Closes the job when its window closes.
    class CloseFilter : public QObject
    {
    public:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                job->close();
            return false;
        }
        BackgroundJob *job = nullptr;
    };

    // Stops the run and waits for its thread, no longer than the join wait;
    // false when it did not end in time and was let go.
    bool endWork()
    {
        if (!m_thread.joinable())
            return true;
        stop();
        bool finished;
        {
            std::unique_lock lock(m_run->m_lock);
            finished = m_run->m_done.wait_for(lock, std::chrono::milliseconds(m_joinWaitMs),
                                              [this] { return m_run->m_finished; });
            if (!finished)
                m_run->m_abandoned = true;
        }
        if (finished) {
            m_thread.join();
            return true;
        }
        qWarning("A background job did not stop within %d ms; it is left to end on its own.", m_joinWaitMs);
        m_thread.detach();
        return false;
    }

    void drain()
    {
        if (!m_run)
            return;
        QList<Result> results;
        {
            std::lock_guard lock(m_run->m_lock);
            results.swap(m_run->m_arrived);
        }
        if (!results.isEmpty() && m_handlers.drained)
            m_handlers.drained(std::move(results));
    }

    // The run is over: its thread is joined, its last results handed over.
    void ended()
    {
        if (!m_running)
            return;
        endWork();
        m_drainTimer.stop();
        drain();
        m_running = false;
        if (m_handlers.ended)
            m_handlers.ended();
    }

    QObject *m_owner;
    Handlers m_handlers;
    int m_joinWaitMs;
    QTimer m_drainTimer;
    CloseFilter m_closeFilter;
    QMetaObject::Connection m_quitConnection;
    std::thread m_thread;
    std::shared_ptr<Run> m_run;
    bool m_running = false;
    bool m_closed = false;
};
