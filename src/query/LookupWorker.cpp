// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/LookupWorker.h"

#include <QDeadlineTimer>

#include "config/CurrentServerList.h"
#include "config/ServerListSource.h"
#include "engine/ResolutionSink.h"
#include "query/LogLineHtml.h"
#include "store/Lookup.h"
#include "store/StoreConnection.h"

class LookupWorker::WindowSink : public ResolutionSink
{
public:
    explicit WindowSink(LookupWorker &worker) : m_worker(worker) {}

    void log(const LogEvent &event) override
    {
        using Kind = WorkerReport::Kind;
        if (const QString server = askedServer(event); !server.isEmpty())
            send(Kind::AskingServer, server);
        if (event.kind == LogEvent::Kind::RdapWaiting)
            send(Kind::ServerAskedToWait, event.args.value(0), QString(), event.args.value(2).toInt());
        send(Kind::LogLine, QString(), LogLineHtml::of(event, m_worker.styles));
    }
    void exchange(const RawExchange &exchange) override
    {
        send(WorkerReport::Kind::Raw, exchange.server, exchange.text);
    }
    void chunk(const AnswerChunk &chunk) override
    {
        if (chunk.shown)
            send(WorkerReport::Kind::Answer, chunk.server, chunk.text);
    }
    bool cancelled() const override { return m_worker.requestStopped(); }

private:
    void send(WorkerReport::Kind kind, const QString &server, const QString &text = QString(),
              int number = 0)
    {
        WorkerReport report;
        report.kind = kind;
        report.server = server;
        report.text = text;
        report.number = number;
        m_worker.post(report);
    }

    // The host named by an event that starts an exchange, else "".
    static QString askedServer(const LogEvent &event)
    {
        if (event.kind == LogEvent::Kind::DirectStarted)
            return event.args.value(0);
        if (event.kind == LogEvent::Kind::RequestStarted)
            return event.args.value(1);
        return QString();
    }

    LookupWorker &m_worker;
};

LookupWorker::LookupWorker(QObject *parent)
    : QThread(parent)
{
    qRegisterMetaType<LookupResult>();
    qRegisterMetaType<WorkerReport>();
    snapshot = CurrentServerList::get();
    updateColorConfig();
    // Queued from the worker thread, direct when a request runs on the
    // window's own thread (whoisMain() called there).
    connect(this, &LookupWorker::reportsWaiting, this, &LookupWorker::deliverReports);
    connect(&signalProvider, &SignalHub::coloursChanged, this,
            &LookupWorker::updateColorConfig);
}

LookupWorker::~LookupWorker()
{
    requestQuit();
    // Transports give up connecting and reading as soon as they see the quit
    // flag, within one wait slice.
    wait();
    // Pairs with the run's last unlock: whatever the run touched happened
    // before the members below are destroyed.
    std::lock_guard lock(requestLock);
}

void LookupWorker::requestQuit()
{
    // Under the lock, so a worker about to wait cannot miss the wake-up.
    std::lock_guard lock(requestLock);
    m_quit.store(true, std::memory_order_release);
    requestCondition.notify_all();
}

void LookupWorker::release()
{
    requestQuit();
    disconnect(this, &LookupWorker::reported, nullptr, nullptr);
    if (wait(QDeadlineTimer(releaseWaitMs))) {
        delete this;
        return;
    }
    // Still inside the system resolver, which nothing interrupts: the run
    // ends on its own and the object goes with it. QThread's own finished.
    setParent(nullptr);
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    if (isFinished())
        deleteLater();
}

void LookupWorker::report(WorkerReport::Kind kind, const QString &text, int number)
{
    WorkerReport report;
    report.kind = kind;
    report.text = text;
    report.number = number;
    post(report);
}

void LookupWorker::post(const WorkerReport &report)
{
    bool first;
    {
        std::lock_guard lock(reportLock);
        first = waitingReports.empty();
        waitingReports.push_back(report);
    }
    // One wake-up for every batch: the window takes all that waits.
    if (first)
        Q_EMIT reportsWaiting(QPrivateSignal());
}

void LookupWorker::deliverReports()
{
    std::vector<WorkerReport> reports;
    {
        std::lock_guard lock(reportLock);
        reports.swap(waitingReports);
    }
    for (const WorkerReport &report : reports)
        Q_EMIT reported(report);
}

void LookupWorker::whoisQuery(const QString &host, quint16 port, const QString &query,
                             LookupRequest::Source source)
{
    std::lock_guard lock(requestLock);
    pending = Request{host, port, query, ++requestsIssued, source};
    hasPending = true;
    if (runActive) {
        // The run is waiting, or is about to look for a pending request
        // before it waits or ends: either way it picks this one up.
        requestCondition.notify_one();
        return;
    }
    // The previous run (if any) has decided to end and holds no lock any
    // more; let it return before starting the thread again.
    QThread::wait();
    runActive = true;
    start(InheritPriority);
}

void LookupWorker::stopRequests()
{
    std::lock_guard lock(requestLock);
    stoppedThrough.store(requestsIssued, std::memory_order_release);
}

bool LookupWorker::requestStopped() const
{
    // Number 0 is no request handed over: whoisMain() called on its own.
    const quint64 running = runningRequest.load(std::memory_order_acquire);
    return quitRequested() || (running != 0 && running <= stoppedThrough.load(std::memory_order_acquire));
}

std::shared_ptr<const ServerList> LookupWorker::serverList() const
{
    std::lock_guard lock(configurationLock);
    return snapshot;
}

void LookupWorker::setServerList(std::shared_ptr<const ServerList> list)
{
    // The request in progress keeps the list it started with.
    std::lock_guard lock(configurationLock);
    snapshot = std::move(list);
}

void LookupWorker::updateColorConfig()
{
    styles.reload();
}

QStringList LookupWorker::separatorFragments(const QColor &colour)
{
    const QString gap = QStringLiteral("<table width=\"100%\" height=\"5\"><tr><td></td></tr></table>");
    const QString name = colour == QColor(Qt::black) ? QStringLiteral("black") : colour.name();
    return {gap,
            QStringLiteral("<table width=\"100%\" height=\"2\" bgcolor=\"%1\"><tr><td></td></tr></table>").arg(name),
            gap};
}

void LookupWorker::run()
{
    std::unique_lock lock(requestLock);
    for (;;) {
        const Request request = pending;
        hasPending = false;
        runningRequest.store(request.number, std::memory_order_release);
        if (quitRequested()) {
            runActive = false;
            return;
        }
        lock.unlock();

        const LookupResult result = whoisMain(request.host, request.port, request.query, request.source);
        const ResolutionOutcome &outcome = result.outcome;
        for (const QString &fragment : separatorFragments(QColor::fromRgb(separatorRgb.load())))
            report(WorkerReport::Kind::LogLine, fragment);
        WorkerReport ended;
        ended.kind = WorkerReport::Kind::LookupEnded;
        ended.result = result;
        post(ended);

        lock.lock();
        // A refused query ends like a failed exchange: the window hears why.
        if (outcome.endsInError()) {
            report(WorkerReport::Kind::Failed, outcome.errorText, outcome.errorCode);
            report(WorkerReport::Kind::Finished);
            // A failed run ends. A request handed over while it was ending
            // starts a fresh run here, in place of the restart the hand-over
            // would otherwise have to make.
            if (hasPending && !quitRequested())
                continue;
            runActive = false;
            return;
        }
        report(WorkerReport::Kind::Finished);
        requestCondition.wait(lock, [this] { return hasPending || quitRequested(); });
        if (quitRequested()) {
            runActive = false;
            return;
        }
    }
}

LookupResult LookupWorker::whoisMain(const QString &host, quint16 port, const QString &query,
                                    LookupRequest::Source source)
{
    WindowSink sink(*this);
    // Kept to the request's end, whatever a reload does meanwhile.
    const std::shared_ptr<const ServerList> config = serverList();
    ResolutionOptions options = ResolutionOptions::fromSettings(*config);
    std::function<void(ResolutionOptions &)> adjust;
    bool store = false;
    {
        std::lock_guard lock(configurationLock);
        adjust = optionsAdjustment;
        store = usesStore;
    }
    if (adjust)
        adjust(options);
    // A connection of this thread, for this request; the maximum age is read
    // at each request, so a change in the preferences counts from the next.
    std::optional<StoreConnection> connection;
    if (store)
        connection.emplace();
    ServerListSource list = ServerListSource::of(config);
    return Lookup(connection ? &*connection : nullptr, Lookup::Options::fromSettings(true))
        .run(LookupRequest{query, host, port, source}, list, options, &sink);
}

void LookupWorker::setUsesStore(bool uses)
{
    std::lock_guard lock(configurationLock);
    usesStore = uses;
}

void LookupWorker::setOptionsAdjustment(std::function<void(ResolutionOptions &)> adjust)
{
    std::lock_guard lock(configurationLock);
    optionsAdjustment = std::move(adjust);
}
