// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>

#include "synopsis/MailServer.h"

// Asynchronous MX and A lookups of a domain, one at a time. Starting a lookup
// or abort() drops the one in progress: its result never arrives. A lookup that
// fails or finds nothing reports an empty list.
class DnsLookup : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void lookupMailExchangers(const QString &domain) = 0;
    virtual void lookupAddresses(const QString &domain) = 0;
    virtual void abort() = 0;

signals:
    void mailExchangersFound(const MailServerList &servers);
    void addressesFound(const QList<QHostAddress> &addresses);
};
