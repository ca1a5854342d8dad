// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisRequest.h"

// Turns a typed query into the request that a run analyses. prepare is the way in: a query without
// an at sign becomes a host request at once, while an e-mail address asks the wait function for
// mail exchangers and, only if there are none, for address records. The matching factory then
// fills a fresh request, with the preferred exchanger or the first address as analysedHost.
SynopsisRequest SynopsisRequest::forHost(const QString &query)
{
    SynopsisRequest request;
    request.analysedHost = query;
    return request;
}

bool SynopsisRequest::isEmailQuery(const QString &query)
{
    return query.contains(QLatin1Char('@'));
}

QString SynopsisRequest::mailDomainOf(const QString &emailAddress)
{
    const qsizetype at = emailAddress.indexOf(QLatin1Char('@'));
    // For example, a@b@c gives b@c.
    return at < 0 ? QString() : emailAddress.mid(at + 1);
}

// DNS preferences are 16-bit, at most 65535, so the starting bound admits each of them.
// Preferences 20, 10, 10 choose the second server: 10 is below 20, but the last 10 is not below
// 10.
QString SynopsisRequest::preferredExchanger(const MailServerList &servers)
{
    // Strictly lower only, so the first of several equal preferences wins.
    int bound = 100000;
    QString chosen;
    for (const MailServer &server : servers) {
        if (server.priority < bound) {
            bound = server.priority;
            chosen = server.name;
        }
    }
    return chosen;
}

SynopsisRequest SynopsisRequest::forMailServers(const QString &emailAddress,
                                                      const MailServerList &servers)
{
    SynopsisRequest request;
    request.emailMode = true;
    request.emailAddress = emailAddress;
    request.mailDomain = mailDomainOf(emailAddress);
    request.mailServers = servers;
    request.analysedHost = preferredExchanger(servers);
    return request;
}

SynopsisRequest SynopsisRequest::forHostAddresses(const QString &emailAddress,
                                                        const QList<QHostAddress> &addresses)
{
    SynopsisRequest request;
    request.emailMode = true;
    request.emailAddress = emailAddress;
    request.mailDomain = mailDomainOf(emailAddress);
    request.hostAddresses = addresses;
    // first needs a non-empty list; without addresses analysedHost stays empty.
    if (!addresses.isEmpty())
        request.analysedHost = addresses.first().toString();
    return request;
}

SynopsisRequest::Preparation SynopsisRequest::prepare(const QString &query, const DnsWait &wait,
                                                            SynopsisRequest &request)
{
    if (!isEmailQuery(query)) {
        request = forHost(query);
        return Preparation::Ready;
    }
    const QString domain = mailDomainOf(query);
    MailServerList servers;
    QList<QHostAddress> addresses;
    if (!wait(domain, true, servers, addresses))
        return Preparation::Cancelled;
    if (!servers.isEmpty()) {
        request = forMailServers(query, servers);
        return Preparation::Ready;
    }
    // Only a completed lookup that found no exchangers gets here.
    if (!wait(domain, false, servers, addresses))
        return Preparation::Cancelled;
    if (addresses.isEmpty())
        return Preparation::NoMailServer;
    request = forHostAddresses(query, addresses);
    return Preparation::Ready;
}

QString SynopsisRequest::noMailServerText(const QString &emailAddress)
{
    return tr("There is currently no mail server associated\nwith ") + mailDomainOf(emailAddress);
}
