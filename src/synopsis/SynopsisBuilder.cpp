// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisBuilder.h"

#include <arpa/inet.h>

#include "synopsis/RoutingReport.h"
#include "synopsis/RoutingService.h"
#include "synopsis/RoutingWhoisExchange.h"
#include "synopsis/SynopsisHostRecord.h"
#include "synopsis/SynopsisComposer.h"
#include "synopsis/SynopsisResults.h"

namespace {

// Works through a request's hosts one after another and fills the store with one record for each.
// build picks the single-host or e-mail path; both lead to generateDnsPart, which resolves the
// host and, for each address, calls generateRoutingPart and then generateInterceptPart with the
// organisation name just found. A false return from these means that stopped() has already sent
// the Reset notice, so callers just unwind, and Finished is sent only after the last host.
bool isDottedAddress(const QString &host)
{
    in_addr addr {};
    return inet_pton(AF_INET, host.toLatin1().constData(), &addr) == 1;
}

} // namespace

SynopsisBuilder::SynopsisBuilder(const SynopsisRequest &request, SynopsisResults &store, HostResolver &resolver,
                                 int timeoutMs, const QString &applicationId, const std::atomic_bool &stopRequested,
                                 Notifier notify)
    : request(request)
    , store(store)
    , resolver(resolver)
    , timeoutMs(timeoutMs)
    , applicationId(applicationId)
    , stopRequested(stopRequested)
    , notify(std::move(notify))
{
}

bool SynopsisBuilder::stopped()
{
    // The notice goes out on each call made with the flag set, so callers must return at once on
    // true or it is sent twice.
    if (!stopRequested)
        return false;
    notify(tr("A synopsis will be generated when you execute a trace."), Report::Reset);
    return true;
}

void SynopsisBuilder::build()
{
    notify(tr("Generating synopsis..."), Report::Progress);
    store.emailResult = request.emailMode;

    if (!request.emailMode) {
        store.preferredRecord = 0;
        if (generateDnsPart(request.analysedHost))
            notify(QString(), Report::Finished);
        return;
    }

    notify(tr("Generating e-mail synopsis..."), Report::Progress);
    const int count = int(request.mailServers.isEmpty() ? request.hostAddresses.size()
                                                        : request.mailServers.size());
    const QString header = SynopsisComposer::emailHeader(count, request.emailAddress, request.analysedHost,
                                                         request.mailDomain);
    // Each analysed host gets its own copy of the whole table. With 3 mail servers there are 3
    // strings, and each later receives 3 rows, the row writer being told both the copy k and the
    // row i.
    for (int k = 0; k < count; ++k)
        store.emailRows.append(header);

    if (!request.mailServers.isEmpty())
        generateMailServerRows();
    else
        generateAddressRows();
}

void SynopsisBuilder::generateMailServerRows()
{
    QStringList &rows = store.emailRows;
    for (int i = 0; i < request.mailServers.size(); ++i) {
        const MailServer &server = request.mailServers.at(i);
        // generateDnsPart adds one record per host, so the loop index is also the record's index
        // within this run. If a name occurs twice, the last one is preferred.
        if (server.name == request.analysedHost)
            store.preferredRecord = i;

        HostEntry entry;
        const QString address = resolver.lookupName(server.name, entry) ? entry.addresses.first() : QString();
        for (int k = 0; k < rows.size(); ++k)
            rows[k] += SynopsisComposer::mailExchangerRow(k, i, server.name, address, server.priority);

        // A stopped run returns before the tables are closed and without Finished.
        if (stopped() || !generateDnsPart(server.name))
            return;
    }
    for (QString &row : rows)
        row += SynopsisComposer::emailTableEnd();
    notify(QString(), Report::Finished);
}

void SynopsisBuilder::generateAddressRows()
{
    QStringList &rows = store.emailRows;
    for (int j = 0; j < request.hostAddresses.size(); ++j) {
        const QString text = request.hostAddresses.at(j).toString();
        // Compared as text, so only the form that QHostAddress::toString() writes can match the
        // analysed host.
        if (text == request.analysedHost)
            store.preferredRecord = j;
        for (int k = 0; k < rows.size(); ++k)
            rows[k] += SynopsisComposer::addressRow(k, j, text);
        if (stopped() || !generateDnsPart(text))
            return;
    }
    for (QString &row : rows)
        row += SynopsisComposer::emailTableEnd();
    notify(QString(), Report::Finished);
}

bool SynopsisBuilder::generateDnsPart(const QString &host)
{
    if (stopped())
        return false;
    notify(tr("Generating DNS synopsis..."), Report::Progress);

    // Chooses the direction: a dotted IPv4 address is looked up in reverse, everything else as a
    // name.
    const bool nameInput = !isDottedAddress(host);
    HostEntry entry;
    const bool resolved = nameInput ? resolver.lookupName(host, entry)
                                    : resolver.lookupAddress(host, entry);

    // A host name, not a handle or an AS number, which the routing service
    // may know as they are.
    const bool hostName = nameInput && host.contains(QLatin1Char('.'));
    if (hostName && (!resolved || entry.addresses.isEmpty())) {
        // A lookup the stop cut short found nothing, and says nothing.
        if (stopped())
            return false;
        // No address: there is nothing to route or intercept, and no section
        // is built on the name as if it were one.
        SynopsisHostRecord *record = store.appendRecord();
        record->hasDns = true;
        record->dnsParts.append(SynopsisComposer::unresolvedName(host));
        // The empty strings keep the four lists at the same length, one entry each.
        record->routingParts.append(QString());
        record->locationParts.append(QString());
        record->interceptParts.append(QString());
        return true;
    }

    SynopsisHostRecord *record = store.appendRecord();
    QString orgName;
    // Reached by an address without a reverse name, or by text without a dot such as AS64500: the
    // host itself goes to the routing service and dnsParts stays empty.
    if (!resolved || entry.addresses.isEmpty()) {
        record->hasDns = false;
        if (generateRoutingPart(record, host, orgName) && generateInterceptPart(record, orgName))
            return true;
        // A stopped record is incomplete; the store keeps only whole ones.
        store.removeLastRecord();
        return false;
    }

    record->hasDns = true;
    // Entry j of each list describes address j: a name with 3 addresses gets 3 DNS, routing,
    // location and intercept parts. A stop between the steps leaves lists of unequal length, which
    // is why the whole record is then removed.
    for (int j = 0; j < entry.addresses.size(); ++j) {
        if (stopRequested) {
            stopped();
            store.removeLastRecord();
            return false;
        }
        if (!generateRoutingPart(record, entry.addresses.at(j), orgName)
            || !generateInterceptPart(record, orgName)) {
            store.removeLastRecord();
            return false;
        }
        record->dnsParts.append(SynopsisComposer::dnsBody(host, nameInput, entry.addresses, j,
                                                          reverseName(entry, j, nameInput), entry.aliases));
    }
    return true;
}

QString SynopsisBuilder::reverseName(const HostEntry &entry, int index, bool nameInput)
{
    // An address looked up in reverse holds its PTR name already; a name's
    // official name is the forward answer's, so each address is asked.
    if (!nameInput)
        return entry.officialName;
    HostEntry reverse;
    // A failed lookup and an empty name both end as "none".
    if (resolver.lookupAddress(entry.addresses.at(index), reverse) && !reverse.officialName.isEmpty())
        return reverse.officialName;
    return tr("none");
}

bool SynopsisBuilder::generateRoutingPart(SynopsisHostRecord *record, const QString &ip,
                                            QString &orgName)
{
    if (stopped())
        return false;
    notify(tr("Generating routing synopsis..."), Report::Progress);

    QString host;
    quint16 port = 0;
    RoutingService::endpoint(host, port);
    QString errorText;
    int errorCode = 0;
    QStringList lines;
    // A stop during the exchange is not told apart here; the check at the start of
    // generateInterceptPart catches it and the record is dropped.
    if (simpleRequest(host, port, RoutingService::query(applicationId, ip), errorText,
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

bool SynopsisBuilder::generateInterceptPart(SynopsisHostRecord *record, const QString &orgName)
{
    if (stopped())
        return false;
    notify(tr("Generating intercept synopsis..."), Report::Progress);
    // Empty after a failed exchange. An answer without an organisation line gives "Unknown"
    // instead, and the sentence is still written.
    if (orgName.isEmpty()) {
        record->interceptParts.append(QString());
        return true;
    }
    // Used only for its sentence; orgName was escaped by fromAnswer and is not escaped again.
    RoutingReport report;
    report.orgName = orgName;
    record->interceptParts.append(report.interceptSentence());
    return true;
}

int SynopsisBuilder::simpleRequest(const QString &host, quint16 port, const QString &query,
                                     QString &errorText, int &errorCode, QStringList &lines)
{
    // The stop flag goes along so that a silent server cannot hold a stopped run for the whole
    // time-out.
    return RoutingWhoisExchange::request(host, port, query, timeoutMs, errorText, errorCode, lines,
                                     &stopRequested);
}
