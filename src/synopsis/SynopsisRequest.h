// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QString>

#include <functional>

#include "synopsis/MailServer.h"

// What a synopsis run analyses. The worker takes a copy at the start of every
// run, so the holder may change its own while a run is in progress.
class SynopsisRequest
{
    Q_DECLARE_TR_FUNCTIONS(SynopsisRequest)

public:
    // One DNS lookup of an e-mail domain as the holder waits for it: the mail
    // exchangers into servers when mx is true, else the address records into
    // addresses. False when the holder gave up waiting (the user cancelled).
    using DnsWait = std::function<bool(const QString &domain, bool mx, MailServerList &servers,
                                       QList<QHostAddress> &addresses)>;
    enum class Preparation { Ready, Cancelled, NoMailServer };

    // The request for a query as typed. An e-mail address takes the domain's
    // mail exchangers, or without any its address records, through wait.
    // request is written only when the result is Ready.
    static Preparation prepare(const QString &query, const DnsWait &wait, SynopsisRequest &request);
    // What to tell when the domain of emailAddress has neither.
    static QString noMailServerText(const QString &emailAddress);

    // A query without an at sign: the query itself is analysed.
    static SynopsisRequest forHost(const QString &query);

    static bool isEmailQuery(const QString &query);
    // Everything after the first at sign (a second one included).
    static QString mailDomainOf(const QString &emailAddress);
    // The first exchanger among those with the lowest preference; empty when
    // the list is empty.
    static QString preferredExchanger(const MailServerList &servers);

    // An e-mail query whose domain has mail exchangers.
    static SynopsisRequest forMailServers(const QString &emailAddress,
                                             const MailServerList &servers);
    // An e-mail query whose domain has only address records.
    static SynopsisRequest forHostAddresses(const QString &emailAddress,
                                               const QList<QHostAddress> &addresses);

    MailServerList mailServers;
    QList<QHostAddress> hostAddresses;
    QString emailAddress;
    QString mailDomain;
    QString analysedHost;
    bool emailMode = false;
};
