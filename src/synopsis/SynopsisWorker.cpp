// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisWorker.h"

#include <QCoreApplication>

#include <chrono>

#include <arpa/inet.h>

#include "common/AppSettings.h"
#include "synopsis/InterruptibleResolver.h"
#include "synopsis/HostResolver.h"
#include "synopsis/RoutingReport.h"
#include "synopsis/RoutingService.h"
#include "synopsis/SynopsisByEmail.h"
#include "synopsis/SynopsisComposer.h"
#include "synopsis/SynopsisEvent.h"
#include "synopsis/SynopsisStore.h"
#include "synopsis/SystemResolver.h"
#include "synopsis/RoutingWhoisExchange.h"
#include "net/UserAgent.h"

namespace {

bool isDottedAddress(const QString &host)
{
    in_addr addr {};
    return inet_pton(AF_INET, host.toLatin1().constData(), &addr) == 1;
}

} // namespace

SynopsisWorker::SynopsisWorker(QObject *receiver, SynopsisStore *store, QObject *parent)
    : QThread(parent), owner(receiver), store(store)
{
}

SynopsisWorker::~SynopsisWorker()
{
    // Quit replaces a pending run, so none can start once the stop is set.
    {
        std::lock_guard lock(commandMutex);
        command = Quit;
        commandCondition.notify_all();
    }
    // Every wait of a run gives up within a slice once it sees the stop, the
    // system resolver's included (see InterruptibleResolver).
    stopRequested = true;
    wait();
}

QString SynopsisWorker::applicationId()
{
    return UserAgent::text(true);
}

void SynopsisWorker::setResolver(std::shared_ptr<HostResolver> resolver)
{
    nextResolver = std::move(resolver);
}

void SynopsisWorker::setTimeoutOverride(int milliseconds)
{
    nextTimeoutOverride = milliseconds;
}

void SynopsisWorker::newRequest(const SynopsisRequest &newRequest)
{
    {
        std::lock_guard lock(commandMutex);
        command = None;
    }
    if (!waitForWorkEnd(0)) {
        stopRequested = true;
        // A stopped run ends within a wait slice; should it not, the new run
        // is refused in words rather than the window frozen.
        if (!waitForWorkEnd(stopWaitMs)) {
            QCoreApplication::postEvent(
                owner, new SynopsisEvent(SynopsisReset, tr("The previous synopsis is still stopping; "
                                                              "trace again to generate one.")));
            return;
        }
    }
    // A completion of the old run still queued would compose a page from the
    // store the new run is about to fill.
    QCoreApplication::removePostedEvents(owner, SynopsisFinished);

    request = newRequest;
    // A stop reaches the run even inside the system resolver.
    resolver = std::make_shared<InterruptibleResolver>(
        nextResolver ? nextResolver : std::make_shared<SystemResolver>(), stopRequested);
    timeoutOverride = nextTimeoutOverride;
    store->clearResults();
    doWork();
}

void SynopsisWorker::doWork()
{
    std::lock_guard lock(commandMutex);
    command = Work;
    commandCondition.notify_all();
}

bool SynopsisWorker::waitForWorkEnd(unsigned long time)
{
    std::unique_lock lock(workMutex);
    // The predicate form also outlasts spurious wake-ups.
    if (time == ULONG_MAX)
        workDone.wait(lock, [this] { return !working; });
    else
        workDone.wait_for(lock, std::chrono::milliseconds(time), [this] { return !working; });
    return !working;
}

bool SynopsisWorker::stopRun()
{
    // Under both locks a run is either taken and working, so the flag set
    // here is seen by it, or not taken yet, and dropped here.
    std::scoped_lock lock(commandMutex, workMutex);
    if (command == Work)
        command = None;
    if (!working)
        return false;
    stopRequested = true;
    return true;
}

bool SynopsisWorker::isIdle() const
{
    std::scoped_lock lock(commandMutex, workMutex);
    return command == None && !working;
}

void SynopsisWorker::run()
{
    for (;;) {
        int taken;
        {
            std::unique_lock lock(commandMutex);
            commandCondition.wait(lock, [this] { return command != None; });
            taken = command;
            command = None;
            if (taken == Work) {
                // Cleared here, under the lock, rather than once the run is under
                // way: a stop requested as soon as `working` shows must not be lost.
                stopRequested = false;
                std::lock_guard workLock(workMutex);
                working = true;
            }
        }
        if (taken == Work)
            generateAll();
        {
            std::lock_guard lock(workMutex);
            working = false;
            workDone.notify_all();
        }
        if (taken == Quit)
            return;
    }
}

void SynopsisWorker::postMessage(const QString &text, QEvent::Type type)
{
    if (type != SynopsisFinished)
        store->setProgressText(text);
    QCoreApplication::postEvent(owner, new SynopsisEvent(type, text));
}

bool SynopsisWorker::stopped()
{
    if (!stopRequested)
        return false;
    postMessage(tr("A synopsis will be generated when you execute a trace."), SynopsisReset);
    return true;
}

int SynopsisWorker::timeout() const
{
    return timeoutOverride >= 0 ? timeoutOverride : AppSettings::timeout();
}

void SynopsisWorker::generateAll()
{
    postMessage(tr("Generating synopsis..."));
    store->emailResult = request.emailMode;

    if (!request.emailMode) {
        store->preferredRecord = 0;
        if (generateDnsPart(request.analysedHost))
            postMessage(QString(), SynopsisFinished);
        return;
    }

    postMessage(tr("Generating e-mail synopsis..."));
    const int count = int(request.mailServers.isEmpty() ? request.hostAddresses.size()
                                                        : request.mailServers.size());
    const QString header = SynopsisComposer::emailHeader(count, request.emailAddress, request.analysedHost,
                                                         request.mailDomain);
    for (int k = 0; k < count; ++k)
        store->emailRows.append(header);

    if (!request.mailServers.isEmpty())
        generateMailServerRows();
    else
        generateAddressRows();
}

void SynopsisWorker::generateMailServerRows()
{
    QStringList &rows = store->emailRows;
    for (int i = 0; i < request.mailServers.size(); ++i) {
        const MailServer &server = request.mailServers.at(i);
        if (server.name == request.analysedHost)
            store->preferredRecord = i;

        HostEntry entry;
        const QString address = resolver->lookupName(server.name, entry) ? entry.addresses.first() : QString();
        for (int k = 0; k < rows.size(); ++k)
            rows[k] += SynopsisComposer::mailExchangerRow(k, i, server.name, address, server.priority);

        if (stopped() || !generateDnsPart(server.name))
            return;
    }
    for (QString &row : rows)
        row += SynopsisComposer::emailTableEnd();
    postMessage(QString(), SynopsisFinished);
}

void SynopsisWorker::generateAddressRows()
{
    QStringList &rows = store->emailRows;
    for (int j = 0; j < request.hostAddresses.size(); ++j) {
        const QString text = request.hostAddresses.at(j).toString();
        if (text == request.analysedHost)
            store->preferredRecord = j;
        for (int k = 0; k < rows.size(); ++k)
            rows[k] += SynopsisComposer::addressRow(k, j, text);
        if (stopped() || !generateDnsPart(text))
            return;
    }
    for (QString &row : rows)
        row += SynopsisComposer::emailTableEnd();
    postMessage(QString(), SynopsisFinished);
}

bool SynopsisWorker::generateDnsPart(const QString &host)
{
    if (stopped())
        return false;
    postMessage(tr("Generating DNS synopsis..."));

    const bool nameInput = !isDottedAddress(host);
    HostEntry entry;
    const bool resolved = nameInput ? resolver->lookupName(host, entry)
                                    : resolver->lookupAddress(host, entry);

    // A host name, not a handle or an AS number, which the routing service
    // may know as they are.
    const bool hostName = nameInput && host.contains(QLatin1Char('.'));
    if (hostName && (!resolved || entry.addresses.isEmpty())) {
        // A lookup the stop cut short found nothing, and says nothing.
        if (stopped())
            return false;
        // No address: there is nothing to route or intercept, and no section
        // is built on the name as if it were one.
        SynopsisByEmail *record = store->appendRecord();
        record->hasDns = true;
        record->dnsParts.append(SynopsisComposer::unresolvedName(host));
        record->routingParts.append(QString());
        record->locationParts.append(QString());
        record->interceptParts.append(QString());
        return true;
    }

    SynopsisByEmail *record = store->appendRecord();
    QString orgName;
    if (!resolved || entry.addresses.isEmpty()) {
        record->hasDns = false;
        if (generateRoutingPart(record, host, orgName) && generateInterceptPart(record, orgName))
            return true;
        // A stopped record is incomplete; the store keeps only whole ones.
        store->removeLastRecord();
        return false;
    }

    record->hasDns = true;
    for (int j = 0; j < entry.addresses.size(); ++j) {
        if (stopRequested) {
            stopped();
            store->removeLastRecord();
            return false;
        }
        if (!generateRoutingPart(record, entry.addresses.at(j), orgName)
            || !generateInterceptPart(record, orgName)) {
            store->removeLastRecord();
            return false;
        }
        record->dnsParts.append(SynopsisComposer::dnsBody(host, nameInput, entry.addresses, j,
                                                          reverseName(entry, j, nameInput), entry.aliases));
    }
    return true;
}

QString SynopsisWorker::reverseName(const HostEntry &entry, int index, bool nameInput)
{
    // An address looked up in reverse holds its PTR name already; a name's
    // official name is the forward answer's, so each address is asked.
    if (!nameInput)
        return entry.officialName;
    HostEntry reverse;
    if (resolver->lookupAddress(entry.addresses.at(index), reverse) && !reverse.officialName.isEmpty())
        return reverse.officialName;
    return tr("none");
}

bool SynopsisWorker::generateRoutingPart(SynopsisByEmail *record, const QString &ip,
                                            QString &orgName)
{
    if (stopped())
        return false;
    postMessage(tr("Generating routing synopsis..."));

    QString host;
    quint16 port = 0;
    RoutingService::endpoint(host, port);
    QString errorText;
    int errorCode = 0;
    QStringList lines;
    if (simpleRequest(host, port, RoutingService::query(applicationId(), ip), errorText,
                      errorCode, lines) != 0) {
        // Nothing came: say so, rather than route the address to "Unknown".
        orgName.clear();
        record->locationParts.append(QString());
        record->routingParts.append(
            SynopsisComposer::routingUnavailable(ip, QStringLiteral("%1:%2").arg(host).arg(port), errorText));
        return true;
    }

    const QString mapRecord = request.emailMode ? request.emailAddress : request.analysedHost;
    const RoutingReport report = RoutingReport::fromAnswer(lines, mapRecord, ip);
    orgName = report.orgName;
    record->locationParts.append(report.locationBody);
    record->routingParts.append(report.routingSentence(ip));
    return true;
}

bool SynopsisWorker::generateInterceptPart(SynopsisByEmail *record, const QString &orgName)
{
    if (stopped())
        return false;
    postMessage(tr("Generating intercept synopsis..."));
    if (orgName.isEmpty()) {
        record->interceptParts.append(QString());
        return true;
    }
    RoutingReport report;
    report.orgName = orgName;
    record->interceptParts.append(report.interceptSentence());
    return true;
}

int SynopsisWorker::simpleRequest(const QString &host, quint16 port, const QString &query,
                                     QString &errorText, int &errorCode, QStringList &lines)
{
    return RoutingWhoisExchange::request(host, port, query, timeout(), errorText, errorCode, lines,
                                     &stopRequested);
}
