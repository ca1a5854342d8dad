#pragma once

#include <QHostAddress>
#include <QString>

#include "synopsis/KsvMailServer.h"

// What a synopsis run analyses. The worker takes a copy at the start of every
// run, so the holder may change its own while a run is in progress.
class KsvSynopsisRequest
{
public:
    // A query without an at sign: the query itself is analysed.
    static KsvSynopsisRequest forHost(const QString &query);

    static bool isEmailQuery(const QString &query);
    // Everything after the first at sign (a second one included).
    static QString mailDomainOf(const QString &emailAddress);
    // The first exchanger among those with the lowest preference; empty when
    // the list is empty.
    static QString preferredExchanger(const KsvMailServerList &servers);

    // An e-mail query whose domain has mail exchangers.
    static KsvSynopsisRequest forMailServers(const QString &emailAddress,
                                             const KsvMailServerList &servers);
    // An e-mail query whose domain has only address records.
    static KsvSynopsisRequest forHostAddresses(const QString &emailAddress,
                                               const QList<QHostAddress> &addresses);

    KsvMailServerList mailServers;
    QList<QHostAddress> hostAddresses;
    QString emailAddress;
    QString mailDomain;
    QString analysedHost;
    bool emailMode = false;
};
