// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStringList>

#include "synopsis/DnsLookup.h"

// Fixed MX and A answers, given from the event loop like a real lookup.
// Domains without an entry get an empty list; with setSilent() nothing ever
// answers.
class FakeDnsLookup : public DnsLookup
{
public:
    using DnsLookup::DnsLookup;

    void setMailExchangers(const QString &domain, const MailServerList &servers)
    {
        mx.insert(domain, servers);
    }
    void setAddresses(const QString &domain, const QList<QHostAddress> &list) { a.insert(domain, list); }
    void setSilent(bool on) { silent = on; }

    void lookupMailExchangers(const QString &domain) override;
    void lookupAddresses(const QString &domain) override;
    void abort() override { ++generation; }

    // "MX domain" or "A domain" for every lookup started.
    QStringList calls;

private:
    QHash<QString, MailServerList> mx;
    QHash<QString, QList<QHostAddress>> a;
    bool silent = false;
    int generation = 0;
};
