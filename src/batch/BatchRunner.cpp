// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchRunner.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "batch/HostGate.h"
#include "config/ServerList.h"
#include "config/ServerListSource.h"
#include "engine/ResolutionSink.h"
#include "engine/ResponseFilters.h"
#include "engine/ServerExchange.h"
#include "engine/QueryPlan.h"
#include "facts/FactsReport.h"
#include "batch/BatchRecords.h"
#include "store/Lookup.h"
#include "store/StoreConnection.h"
#include "store/StoreWriter.h"

namespace {

// Upper bound for Options::jobs, applied in the constructor.
constexpr int maxJobs = 64;
// A worker with nothing to do looks again at least this often.
constexpr auto idleSlice = std::chrono::milliseconds(200);

// Nothing of a batch lookup is shown while it runs; the runner only needs
// to be able to stop it.
class StopSink : public ResolutionSink
{
public:
    // The flag is the runner's own, held by reference, so a stop made in the middle of a lookup
    // shows at the next call of cancelled().
    explicit StopSink(const std::atomic<bool> &stopped) : m_stopped(stopped) {}
    void log(const LogEvent &) override {}
    void exchange(const RawExchange &) override {}
    void chunk(const AnswerChunk &) override {}
    bool cancelled() const override { return m_stopped.load(); }

private:
    const std::atomic<bool> &m_stopped;
};

} // namespace

// One lookup thread's own connection to the store and what lives on it.
class BatchRunner::Worker
{
public:
    // run() builds the worker inside its thread, which matters because a Qt SQL connection may be
    // used only from the thread that created it. Without the store, both the connection and the
    // writer passed on are null.
    explicit Worker(BatchRunner &runner)
        : m_runner(runner)
        , m_connection(runner.m_options.useStore ? std::make_unique<StoreConnection>(runner.m_options.storePath)
                                                 : nullptr)
    {
        m_lookup = std::make_unique<Lookup>(
            m_connection.get(), Lookup::Options{runner.m_options.maxAgeSeconds, false, runner.m_writer.get()});
    }

    // An item that the cache does not answer passes through next() at least twice: first
    // unchecked, to be looked up in the cache and sorted into a host's queue, then checked, with
    // that host claimed if it is known. Each task taken is paid back with one done(), except when
    // a stop ends the loop.
    void run(const Listener &listener)
    {
        StopSink sink(m_runner.m_stopped);
        Task task;
        while (m_runner.next(&task)) {
            Pending &pending = task.pending;
            // An item that could not be read as a query ends here with no attempt made, but it is
            // still recorded and reported, so the results cover the whole input.
            if (!pending.item.isValid()) {
                LookupResult invalid;
                invalid.status = LookupStatus::Refused;
                invalid.error = pending.item.error;
                invalid.facts = FactsReport::json(AnswerFacts());
                finish({pending.item, invalid, false, 0}, listener);
                m_runner.done(nullptr, false);
                continue;
            }
            const LookupRequest request = requestFor(pending.item);
            if (!task.checked) {
                // Cached answers first: they need no host.
                if (!m_runner.m_options.refresh) {
                    if (const auto stored = m_lookup->stored(request, nullptr)) {
                        finish({pending.item, *stored, true, 0}, listener);
                        m_runner.done(nullptr, false);
                        continue;
                    }
                }
                // No host is claimed yet; the item joins the back of its host's queue, and next()
                // hands it out again when that host is free.
                const Pending predicted = m_runner.predict(pending.item);
                m_runner.done(&predicted, false);
                continue;
            }

            // The count includes the try about to start and travels with the item when it is
            // queued again.
            ++pending.attempts;
            // The cache was asked when the item was first taken.
            LookupRequest asked = request;
            asked.source = LookupRequest::Source::Network;
            ServerListSource list = ServerListSource::of(m_runner.m_list);
            const LookupResult looked = m_lookup->run(asked, list, m_runner.m_resolution, &sink);
            // A lookup that entered the claimed host has used up the claim, and this does nothing.
            // One that ended without entering it would otherwise leave the host marked busy.
            m_runner.m_gate->releaseClaim();
            // A lookup the stop cut short ends nowhere: a later run asks it again.
            if (m_runner.m_stopped.load())
                break;
            // With maxRetries at 3, the first three throttled answers queue the item again and a
            // fourth ends it as throttled.
            if (looked.status == LookupStatus::Throttled
                && pending.attempts <= m_runner.m_options.maxRetries) {
                // The host refused for now: it is left alone for a while,
                // longer each time, and the item waits at the head of its queue.
                // A server that named its time ("Retry-After") gets at least that.
                const qint64 pause =
                    std::max(qint64(std::max(m_runner.m_options.backoffMs, m_runner.m_options.intervalMs))
                                 << (pending.attempts - 1),
                             looked.retryAfterMs);
                // With a back-off of 10000 ms and an interval of 1000 ms the pauses are 10, 20 and
                // 40 seconds; a server that asked for 60 gets 60. The cap of one hour is applied
                // to the 64-bit value, before it is narrowed to int.
                const int pauseMs = int(std::min<qint64>(pause, 3600 * 1000));
                if (!pending.host.isEmpty())
                    m_runner.m_gate->pause(pending.host, pauseMs);
                // The host that refused need not be the one the item was queued under, so both are
                // held back. Naming the same host twice does no harm, as the gate keeps the later
                // time.
                if (!looked.throttledBy.isEmpty())
                    m_runner.m_gate->pause(looked.throttledBy, pauseMs);
                m_runner.done(&pending, true);
                continue;
            }
            finish({pending.item, looked, false, pending.attempts}, listener);
            m_runner.done(nullptr, false);
        }
    }

private:
    LookupRequest requestFor(const BatchItem &item) const
    {
        LookupRequest request;
        request.query = item.query;
        request.host = m_runner.m_options.host;
        request.port = m_runner.m_options.port;
        // With refresh set, stored answers are passed over here as well as in run().
        request.source = m_runner.m_options.refresh ? LookupRequest::Source::Network
                                                    : LookupRequest::Source::CacheOrNetwork;
        return request;
    }

    // The record is posted before the listener hears of the result. The posted function holds
    // copies, because it runs later on the writer's thread, when the worker may be on another
    // item.
    void finish(const BatchItemResult &result, const Listener &listener)
    {
        if (m_runner.m_writer && m_runner.m_options.runId >= 0) {
            m_runner.m_writer->post([run = m_runner.m_options.runId, result](QSqlDatabase &db, QSqlError &error) {
                return BatchRecords::insert(db, error, run, result);
            });
        }
        // The lock is held through the call, so listeners need no locking among themselves, but a
        // slow one holds up every worker that has an item to finish.
        std::lock_guard lock(m_runner.m_listenerLock);
        if (listener)
            listener(result);
    }

    BatchRunner &m_runner;
    // Declared before m_lookup, which holds a plain pointer to it, so that it is destroyed after
    // it.
    std::unique_ptr<StoreConnection> m_connection;
    std::unique_ptr<Lookup> m_lookup;
};

// The gate takes its interval from m_options, not from the parameter, which has been moved from by
// then. This relies on m_options being declared before m_gate.
BatchRunner::BatchRunner(std::shared_ptr<const ServerList> list, const ResolutionOptions &resolution, Options options)
    : m_list(std::move(list))
    , m_resolution(resolution)
    , m_options(std::move(options))
    , m_gate(std::make_shared<HostGate>(m_options.intervalMs))
{
    // 0 becomes 1 and 500 becomes 64, so there is at least one worker.
    m_options.jobs = std::clamp(m_options.jobs, 1, maxJobs);
    m_options.maxRetries = std::max(m_options.maxRetries, 0);
    // The lookups share the gate that next() claims hosts from; with a second gate, a claim would
    // mean nothing to the lookup that follows it.
    m_resolution.gate = m_gate;
    // A service's "come back later" ends the item throttled at once; the
    // host gate holds the host back while other items go on.
    m_resolution.rdap.retryWaitBudgetMs = 0;
    // wake() takes m_lock, and next() asks the gate while holding m_lock. The gate therefore has
    // to call this with its own lock released, or the two could deadlock.
    m_gate->setChanged([this] { wake(); });
    if (m_options.useStore)
        m_writer = std::make_unique<StoreWriter>(m_options.storePath);
}

// Defined here because the header only declares StoreWriter, and a unique_ptr needs the whole type
// to destroy it.
BatchRunner::~BatchRunner() = default;

void BatchRunner::stop()
{
    // The flag is set before the wake-up, so a worker that wakes finds it.
    m_stopped.store(true);
    wake();
}

void BatchRunner::wake()
{
    {
        // Under the lock, so a worker about to wait cannot miss it.
        std::lock_guard lock(m_lock);
    }
    m_wake.notify_all();
}

bool BatchRunner::run(const QList<BatchItem> &items, const Listener &listener)
{
    {
        std::lock_guard lock(m_lock);
        m_fresh.assign(items.cbegin(), items.cend());
        // Counts the items that have not ended, wherever they are: fresh, queued or in a worker's
        // hands.
        m_remaining = int(items.size());
    }
    // Three items with eight jobs get three threads. An empty batch gets one, whose first next()
    // finds nothing remaining and returns false.
    const int jobs = std::min<int>(m_options.jobs, std::max<qsizetype>(items.size(), 1));
    std::vector<std::thread> threads;
    threads.reserve(size_t(jobs));
    for (int i = 0; i < jobs; ++i) {
        threads.emplace_back([this, &listener] {
            Worker worker(*this);
            worker.run(listener);
        });
    }
    // The threads use the listener by reference, so they have to end before this function returns.
    for (std::thread &thread : threads)
        thread.join();

    bool complete = false;
    {
        std::lock_guard lock(m_lock);
        complete = m_remaining == 0 && !m_stopped.load();
    }
    // Posted after the join, and so after the result of every item that ended.
    if (m_writer && m_options.runId >= 0) {
        m_writer->post([run = m_options.runId, complete](QSqlDatabase &db, QSqlError &error) {
            return BatchRecords::markEnded(db, error, run, complete);
        });
    }
    if (m_writer) {
        // The failures are read after the flush, so that the writes still waiting are counted too.
        m_writer->flush();
        m_storeFailures = m_writer->failures();
    }
    return complete;
}

// Finds the host to queue an item under without asking the network. A fixed server comes first,
// then the caller's hostOf, then the server list and last the fallback server.
BatchRunner::Pending BatchRunner::predict(const BatchItem &item) const
{
    Pending pending;
    pending.item = item;
    if (!m_options.host.isEmpty() && m_options.port != 0) {
        pending.host = m_options.host.trimmed().toLower();
        // A server that is not in the list keeps an interval of -1, which leaves the gate's own
        // interval in force.
        if (const ServerRecord *record = m_list->serverForName(m_options.host))
            pending.intervalMs = record->queryIntervalMs;
        return pending;
    }
    if (m_options.hostOf) {
        // Queue and gate tell hosts apart by exact spelling, so the name is lowered to keep one
        // host from counting as two.
        pending.host = m_options.hostOf(item).toLower();
        if (!pending.host.isEmpty())
            return pending;
    }
    const QueryPlan::Prepared prepared =
        QueryPlan::prepare(*m_list, ResponseFilters::stripUrl(item.query).trimmed());
    const ServerRecord *server = prepared.server;
    if (!server && m_resolution.fallbackServer)
        server = &*m_resolution.fallbackServer;
    // With no server at all the host stays empty, and next() hands such an item out without a
    // claim.
    if (server) {
        pending.host = ServerExchange::hostOf(*server);
        pending.intervalMs = server->queryIntervalMs;
    }
    return pending;
}

bool BatchRunner::next(Task *task)
{
    std::unique_lock lock(m_lock);
    for (;;) {
        if (m_stopped.load())
            return false;
        // The free host whose next item comes first in the input.
        QList<std::pair<int, QString>> heads;
        // The maximum stands for "no host is known to become free at a certain time".
        auto earliest = HostGate::Clock::time_point::max();
        for (auto queue = m_queued.cbegin(); queue != m_queued.cend(); ++queue) {
            if (queue->empty())
                continue;
            if (queue.key().isEmpty()) {
                heads << std::pair{queue->front().item.position, queue.key()};
                continue;
            }
            // A busy host reports the maximum, which leaves earliest as it is.
            const auto freeAt = m_gate->freeAt(queue.key());
            if (freeAt <= HostGate::Clock::now())
                heads << std::pair{queue->front().item.position, queue.key()};
            else
                earliest = std::min(earliest, freeAt);
        }
        // Pairs sort by position first: heads at positions 7 and 3 are tried as 3, then 7.
        std::sort(heads.begin(), heads.end());
        for (const auto &[position, host] : std::as_const(heads)) {
            std::deque<Pending> &queue = m_queued[host];
            // A lookup in flight may have entered the host since freeAt() was asked, as it does
            // not need m_lock for that. The next head is tried then.
            if (!host.isEmpty() && !m_gate->tryClaim(host, queue.front().intervalMs))
                continue;
            task->pending = std::move(queue.front());
            task->checked = true;
            queue.pop_front();
            return true;
        }
        // Fresh items come after the queues, so the time in which hosts are held back goes into
        // cache checks.
        if (!m_fresh.empty()) {
            task->pending = Pending{m_fresh.front(), QString(), -1, 0};
            task->checked = false;
            m_fresh.pop_front();
            return true;
        }
        if (m_remaining == 0) {
            // The other workers may be asleep in the wait below and have to see that the run is
            // over.
            m_wake.notify_all();
            return false;
        }
        const auto now = HostGate::Clock::now();
        // A host free in 70 ms sets a wait of 70 ms, one free in 5 seconds the idle slice of 200
        // ms.
        const auto until = earliest == HostGate::Clock::time_point::max() ? now + idleSlice
                                                                          : std::min(earliest, now + idleSlice);
        // The lock is given up while waiting, so the loop starts over and trusts nothing it read
        // before.
        m_wake.wait_until(lock, until);
    }
}

void BatchRunner::done(const Pending *requeue, bool toFront)
{
    {
        std::lock_guard lock(m_lock);
        if (requeue) {
            // A queue is made on first use; items without a known host share the one under the
            // empty name.
            std::deque<Pending> &queue = m_queued[requeue->host];
            if (toFront)
                queue.push_front(*requeue);
            else
                queue.push_back(*requeue);
        } else {
            --m_remaining;
        }
    }
    // A queued item may be work for a waiting worker, and the last item to end lets them all
    // leave.
    m_wake.notify_all();
}
