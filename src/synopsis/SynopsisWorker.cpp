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
#include "synopsis/SynopsisEvent.h"
#include "synopsis/SynopsisStore.h"
#include "synopsis/SystemResolver.h"
#include "synopsis/RoutingWhoisExchange.h"
#include "net/UserAgent.h"

namespace {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

bool isDottedAddress(const QString &host)
{
    in_addr addr {};
    return inet_pton(AF_INET, host.toLatin1().constData(), &addr) == 1;
}

QString changeLink(const char *script, int index, const QString &text)
{
    return QStringLiteral("<a href=\"execscript.fun?name=%1&idx=%2\">%3</a>")
        .arg(QLatin1String(script), QString::number(index), text);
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
    const QString header = emailHeader(count);
    for (int k = 0; k < count; ++k)
        store->emailRows.append(header);

    if (!request.mailServers.isEmpty())
        generateMailServerRows();
    else
        generateAddressRows();
}

QString SynopsisWorker::emailHeader(int count) const
{
    QString header;
    if (count > 1)
        header = tr("Multiple mail exchangers were found for the e-mail address <b>")
                 + escaped(request.emailAddress)
                 + tr("</b>. All the records will be listed below, but only the mail exchanger "
                      "with the highest preference (<b>")
                 + escaped(request.analysedHost) + tr("</b>) will be used for the analysis.");
    else
        header = tr("One mail exchanger was found for the e-mail address <b>")
                 + escaped(request.emailAddress) + tr("</b>.");
    header += QStringLiteral("<i>");
    header += tr("<br />Mail Exchangers (DNS MX records) for <b>%1</b>:</i>")
                  .arg(escaped(request.mailDomain));
    header += QStringLiteral("<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">");
    header += tr("<tr><td><i><b>Hostname</b></i></td>");
    header += tr("<td><i><b>IP Address</b></i></td>");
    header += tr("<td><i><b>Preference<br />(lower = more specific)</b></i></td></tr>");
    return header;
}

void SynopsisWorker::generateMailServerRows()
{
    QStringList &rows = store->emailRows;
    for (int i = 0; i < request.mailServers.size(); ++i) {
        const MailServer &server = request.mailServers.at(i);
        const QString name = escaped(server.name);
        for (int k = 0; k < rows.size(); ++k)
            rows[k] += k == i ? QStringLiteral("<tr><td><i>%1</i></td>").arg(name)
                              : QStringLiteral("<tr><td>%1</td>")
                                    .arg(changeLink("changesynopsis", i, name));
        if (server.name == request.analysedHost)
            store->preferredRecord = i;

        HostEntry entry;
        const QString address = resolver->lookupName(server.name, entry)
                                    ? escaped(entry.addresses.first())
                                    : QStringLiteral("unknown");
        const QString preference = QStringLiteral("<td><i>%1</i></td></tr>")
                                       .arg(QString::number(server.priority));
        for (int k = 0; k < rows.size(); ++k)
            rows[k] += (k == i ? QStringLiteral("<td><i>%1</i></td>").arg(address)
                               : QStringLiteral("<td>%1</td>")
                                     .arg(changeLink("changesynopsis", i, address)))
                       + preference;

        if (stopped() || !generateDnsPart(server.name))
            return;
    }
    for (QString &row : rows)
        row += QStringLiteral("</table>");
    postMessage(QString(), SynopsisFinished);
}

void SynopsisWorker::generateAddressRows()
{
    QStringList &rows = store->emailRows;
    for (int j = 0; j < request.hostAddresses.size(); ++j) {
        const QString text = request.hostAddresses.at(j).toString();
        const QString shown = escaped(text);
        if (text == request.analysedHost)
            store->preferredRecord = j;
        for (int k = 0; k < rows.size(); ++k) {
            rows[k] += k == j ? QStringLiteral("<tr><td><i>%1</i></td><td><i>%1</i></td>").arg(shown)
                              : QStringLiteral("<tr><td>%1</td><td>%1</td>")
                                    .arg(changeLink("changesynopsis", j, shown));
            rows[k] += tr("<td><i>A-record only</i></td></tr>");
        }
        if (stopped() || !generateDnsPart(text))
            return;
    }
    for (QString &row : rows)
        row += QStringLiteral("</table>");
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
        record->dnsParts.append(tr("The name <b>%1</b> did not resolve: DNS holds no address record for it.")
                                    .arg(escaped(host)));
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
    const QString first = escaped(entry.addresses.first());
    QString aliases;
    for (int a = 0; a < entry.aliases.size(); ++a)
        aliases += QString::fromLatin1(a == 0 ? "<i>%1</i>" : "<br><i>%1</i>").arg(escaped(entry.aliases.at(a)));

    for (int j = 0; j < entry.addresses.size(); ++j) {
        if (stopRequested) {
            stopped();
            store->removeLastRecord();
            return false;
        }
        QString forward;
        if (nameInput) {
            for (int k = 0; k < entry.addresses.size(); ++k) {
                const QString text = escaped(entry.addresses.at(k));
                forward += k == j ? QStringLiteral("%1<br>").arg(text)
                                  : changeLink("changedns", k, text) + QStringLiteral("<br>");
            }
        }
        if (!generateRoutingPart(record, entry.addresses.at(j), orgName)
            || !generateInterceptPart(record, orgName)) {
            store->removeLastRecord();
            return false;
        }

        QString body;
        if (nameInput) {
            if (entry.addresses.size() > 1)
                body += tr("Multiple DNS address records were found for the hostname <b>%1</b>. ")
                            .arg(escaped(host))
                        + tr("All the records will be listed below, but the first record (<b>%1</b>) "
                             "will be used for the analysis.")
                              .arg(first);
            else
                body += tr("One DNS address record was found for the hostname <b>%1</b> (<b>%2</b>).")
                            .arg(escaped(host), first);
        }
        body += QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">");
        if (nameInput)
            body += tr("<tr><td><b><i>Forward DNS (A-records)</i></b></td><td>")
                    + QStringLiteral("<i>%1</i></td></tr>").arg(forward);
        body += tr("<tr><td><b><i>Reverse DNS (PTR-record)</i></b></td><td>")
                + QStringLiteral("<i>%1</i>").arg(escaped(reverseName(entry, j, nameInput)));
        if (entry.aliases.size() == 1)
            body += tr("</td></tr><tr><td><b><i>Alternate Name</i></b></td><td>") + aliases;
        else if (entry.aliases.size() > 1)
            body += tr("</td></tr><tr><td><b><i>Alternate Names</i></b></td><td>") + aliases;
        body += QStringLiteral("</td></tr></table>");
        record->dnsParts.append(body);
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
        record->routingParts.append(tr("No routing data for <b>%1</b>: the routing service %2 could not be asked (%3).")
                                        .arg(escaped(ip), escaped(QStringLiteral("%1:%2").arg(host).arg(port)),
                                             escaped(errorText)));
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
