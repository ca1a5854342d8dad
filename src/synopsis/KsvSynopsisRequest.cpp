// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvSynopsisRequest.h"

// Decides what a synopsis run analyses. A plain query is taken as the host itself; an e-mail query
// goes through prepare(), which asks a caller-supplied wait function for DNS answers and builds
// the request from the mail exchangers or, failing those, from the domain's addresses. The request
// is filled in only when the outcome is Ready.
KsvSynopsisRequest KsvSynopsisRequest::forHost(const QString &query)
{
    KsvSynopsisRequest request;
    request.analysedHost = query;
    return request;
}

bool KsvSynopsisRequest::isEmailQuery(const QString &query)
{
    return query.contains(QLatin1Char('@'));
}

QString KsvSynopsisRequest::mailDomainOf(const QString &emailAddress)
{
    const qsizetype at = emailAddress.indexOf(QLatin1Char('@'));
    return at < 0 ? QString() : emailAddress.mid(at + 1);
}

QString KsvSynopsisRequest::preferredExchanger(const KsvMailServerList &servers)
{
    // Strictly lower only, so the first of several equal preferences wins.
    int bound = 100000;
    QString chosen;
    for (const KsvMailServer &server : servers) {
        // With preferences 20, 10, 10 the bound drops to 20, then 10, and the third fails 10 < 10,
        // so the second name stays. DNS preferences are 16-bit, so they all start below 100000.
        if (server.priority < bound) {
            bound = server.priority;
            chosen = server.name;
        }
    }
    return chosen;
}

KsvSynopsisRequest KsvSynopsisRequest::forMailServers(const QString &emailAddress,
                                                      const KsvMailServerList &servers)
{
    KsvSynopsisRequest request;
    request.emailMode = true;
    request.emailAddress = emailAddress;
    request.mailDomain = mailDomainOf(emailAddress);
    request.mailServers = servers;
    // Empty for an empty list; prepare() calls this only with at least one server.
    request.analysedHost = preferredExchanger(servers);
    return request;
}

KsvSynopsisRequest KsvSynopsisRequest::forHostAddresses(const QString &emailAddress,
                                                        const QList<QHostAddress> &addresses)
{
    KsvSynopsisRequest request;
    request.emailMode = true;
    request.emailAddress = emailAddress;
    request.mailDomain = mailDomainOf(emailAddress);
    request.hostAddresses = addresses;
    // The first address, as text, stands in for a mail server name.
    if (!addresses.isEmpty())
        request.analysedHost = addresses.first().toString();
    return request;
}

KsvSynopsisRequest::Preparation KsvSynopsisRequest::prepare(const QString &query, const DnsWait &wait,
                                                            KsvSynopsisRequest &request)
{
    if (!isEmailQuery(query)) {
        request = forHost(query);
        return Preparation::Ready;
    }
    const QString domain = mailDomainOf(query);
    KsvMailServerList servers;
    QList<QHostAddress> addresses;
    // A false return means the user or caller gave up, not that nothing was found; an empty list
    // says that.
    if (!wait(domain, true, servers, addresses))
        return Preparation::Cancelled;
    if (!servers.isEmpty()) {
        request = forMailServers(query, servers);
        return Preparation::Ready;
    }
    // Without MX records mail goes to the domain's own address, so that is tried next.
    if (!wait(domain, false, servers, addresses))
        return Preparation::Cancelled;
    if (addresses.isEmpty())
        return Preparation::NoMailServer;
    request = forHostAddresses(query, addresses);
    return Preparation::Ready;
}

QString KsvSynopsisRequest::noMailServerText(const QString &emailAddress)
{
    return tr("There is currently no mail server associated\nwith ") + mailDomainOf(emailAddress);
}
