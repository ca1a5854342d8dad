// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QThread>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "synopsis/HostResolver.h"
#include "synopsis/SynopsisRequest.h"

class SynopsisResults;

// The thread that builds synopses: it takes one request at a time, runs a
// SynopsisBuilder on it, and stops, replaces or ends a run when asked. It
// reports only through the result store and events posted to its receiver,
// never touching a widget.
class SynopsisWorker : public QThread
{
    Q_OBJECT

public:
    static constexpr QEvent::Type SynopsisReset = QEvent::Type(1050);
    static constexpr QEvent::Type SynopsisFinished = QEvent::Type(1051);
    static constexpr QEvent::Type SynopsisProgress = QEvent::Type(1052);

    // receiver gets the events and store the results; both must outlive the
    // worker. The thread is not started here.
    SynopsisWorker(QObject *receiver, SynopsisResults *store, QObject *parent = nullptr);
    ~SynopsisWorker() override;

    // How long newRequest() waits for a stopped run to end.
    static constexpr int stopWaitMs = 3000;

    // Stops a run in progress, empties the store and starts a run on a copy of
    // request. GUI thread; waits at most stopWaitMs.
    void newRequest(const SynopsisRequest &request);
    void doWork();
    // Drops a run not yet begun and asks the one in progress to stop, without
    // waiting: that run posts a reset once it notices. False when no run was
    // in progress. GUI thread.
    bool stopRun();
    // True when no run is in progress at the end; ULONG_MAX waits without limit.
    bool waitForWorkEnd(unsigned long time = ULONG_MAX);
    // No run in progress and none pending: the store may be read.
    bool isIdle() const;

    // Replaces the resolver from the next run on; null restores the system one.
    void setResolver(std::shared_ptr<HostResolver> resolver);
    // A network time-out for the next runs that bypasses the setting; a
    // negative value returns to the setting.
    void setTimeoutOverride(int milliseconds);

    // The identifier sent to the routing service.
    static QString applicationId();

protected:
    void run() override;

private:
    enum Command { None = 0, Work = 1, Quit = 2 };

    void postMessage(const QString &text, QEvent::Type type = SynopsisProgress);
    int timeout() const;

    // Standard locks rather than QMutex/QWaitCondition: the thread sanitizer
    // cannot see a QMutex released inside Qt's own wait, and reports the next
    // lock of it as a double lock.
    int command = None;
    mutable std::mutex commandMutex;
    std::condition_variable commandCondition;
    bool working = false;
    mutable std::mutex workMutex;
    std::condition_variable workDone;
    std::atomic_bool stopRequested {false};
    QObject *owner;
    SynopsisResults *store;

    // Set in the GUI thread between runs, read by the worker during a run.
    SynopsisRequest request;
    std::shared_ptr<HostResolver> resolver;
    std::shared_ptr<HostResolver> nextResolver;
    int timeoutOverride = -1;
    int nextTimeoutOverride = -1;
};
