// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "common/SignalHub.h"
#include "config/ServerList.h"
#include "engine/LookupRequest.h"
#include "engine/LookupResult.h"
#include "engine/ResolutionEvents.h"
#include "engine/ResolutionOptions.h"
#include "query/LogLineMarker.h"
#include "query/WorkerReport.h"


// The WHOIS requests of one query window, carried out one at a time in a
// thread of their own. The window hands a request over with whoisQuery() and
// hears back through reported(), in the window's thread, in emission order.
// The reports wait in a locked queue and one queued signal per batch tells the
// window's thread to deliver them, so the hand-over is a lock the thread
// sanitizer sees, not Qt's event queue, which it does not. Each request is a
// Resolution whose events this thread turns into the window's HTML log lines,
// answers and raw text, and ends with the lookup's whole result (its verdict
// and facts) just before the report that it finished.
//
// Threads: the object lives in the GUI thread; construction, destruction,
// whoisQuery() and the slot run there. run() and every operation marked "worker thread"
// run in the worker thread and post their reports from there.
//
// The server list is a snapshot (see CurrentServerList), the current one
// until the window hands over another (its ServerChooser does): each request
// takes the one it has when it starts and keeps it to its end, so a running
// request never sees records change under it, and the window never waits for
// a request to read the server list.
class LookupWorker : public QThread
{
    Q_OBJECT
public:
    explicit LookupWorker(QObject *parent = nullptr);
    // Waits for the run, which ends within a network wait slice once it sees
    // the quit flag; a window that must not wait at all uses release().
    ~LookupWorker() override;

    // Stops every request and lets the worker go without waiting for it:
    // nothing it reports from now on reaches anyone, and it deletes itself
    // once its run has ended. For a worker made with new and no parent.
    void release();

    // Hands a request over and returns at once. An empty host (or port 0)
    // asks for smart resolution; source says whether a stored answer may
    // take the network's place (see setUsesStore).
    void whoisQuery(const QString &host, quint16 port, const QString &query,
                    LookupRequest::Source source = LookupRequest::Source::CacheOrNetwork);
    // Stops the requests handed over so far as soon as they notice: the one
    // running ends with "Request stopped" and its Finished report; a request
    // handed over later runs as usual.
    void stopRequests();

    // --- worker thread ---

    // Carries out one request: smart resolution when host is empty or port
    // is 0, else a direct query of host:port.
    LookupResult whoisMain(const QString &host, quint16 port, const QString &query,
                           LookupRequest::Source source = LookupRequest::Source::CacheOrNetwork);

    // Set once the owner is being destroyed or let go: stop at once.
    bool quitRequested() const { return m_quit.load(std::memory_order_acquire); }
    // Whether the running request is to stop: the owner quits or stopped it.
    bool requestStopped() const;
    // The server list the next request resolves against. Any thread.
    std::shared_ptr<const ServerList> serverList() const;
    void setServerList(std::shared_ptr<const ServerList> list);
    // Changes the options of every request after they are read from the
    // settings; tests lower the budgets with it. Any thread.
    void setOptionsAdjustment(std::function<void(ResolutionOptions &)> adjust);
    // Whether requests go through the user's store from the next one on:
    // the answer cache and the query history (see Lookup). Without it each
    // asks the network and keeps nothing. Any thread.
    void setUsesStore(bool uses);
    const LogLineMarker &logMarker() const { return styles; }
    // How long release() waits for a run to end before leaving it to end on
    // its own: long enough for a stop to reach any wait but the system resolver.
    static constexpr int releaseWaitMs = 500;

    // The three fragments that close every request in the log.
    // The log lines that part one lookup from the next; the rule in colour.
    static QStringList separatorFragments(const QColor &colour = QColor(Qt::black));
    // The rule's colour from now on: the log's text colour, so that it shows
    // on a light or a dark log alike. Any thread.
    void setSeparatorColour(const QColor &colour) { separatorRgb.store(colour.rgb()); }

public Q_SLOTS:
    void updateColorConfig();

Q_SIGNALS:
    // Everything a request tells the window, one report at a time, in the
    // window's thread.
    void reported(const WorkerReport &report);
    // Reports wait to be delivered; worker thread.
    void reportsWaiting(QPrivateSignal);

protected:
    void run() override;

private:
    struct Request
    {
        QString host;
        quint16 port = 0;
        QString query;
        // Numbers the requests handed over, from 1; stopRequests() ends all
        // up to the latest.
        quint64 number = 0;
        LookupRequest::Source source = LookupRequest::Source::CacheOrNetwork;
    };

    // Sets the quit flag and wakes a run waiting for a request.
    void requestQuit();
    void report(WorkerReport::Kind kind, const QString &text = QString(), int number = 0);
    // Worker thread: queues a report for the window's thread.
    void post(const WorkerReport &report);
    // The window's thread: emits reported() for every report waiting.
    void deliverReports();

    // The resolution's events become the window's reports: log events as
    // marked HTML lines, shown chunks and raw answers as they are.
    class WindowSink;

    // Standard locks rather than QMutex/QWaitCondition: the thread sanitizer
    // sees these, and the run's hand-over is checked with it.
    std::mutex requestLock;
    mutable std::mutex configurationLock;
    std::condition_variable requestCondition;
    std::atomic<bool> m_quit{false};
    std::mutex reportLock;
    std::vector<WorkerReport> waitingReports; // guarded by reportLock
    // Guarded by requestLock.
    Request pending;
    bool hasPending = false;
    quint64 requestsIssued = 0;
    // The number of the request the run carries out, and the last one stopped.
    std::atomic<quint64> runningRequest{0};
    std::atomic<quint64> stoppedThrough{0};
    bool runActive = false;
    // Guarded by configurationLock.
    std::shared_ptr<const ServerList> snapshot;
    std::function<void(ResolutionOptions &)> optionsAdjustment;
    bool usesStore = false;
    LogLineMarker styles;
    SignalHub signalProvider;
    std::atomic<QRgb> separatorRgb{qRgb(0, 0, 0)};
};
