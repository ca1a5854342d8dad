// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synopsis/DnsLookup.h"

// Declares the Qt-backed lookup, with QDnsLookup only forward-declared so that includers don't
// pull in its header.
class QDnsLookup;

// The DNS lookups through Qt's asynchronous resolver.
class AsyncDnsLookup : public DnsLookup
{
    Q_OBJECT

public:
    using DnsLookup::DnsLookup;

    void lookupMailExchangers(const QString &domain) override;
    void lookupAddresses(const QString &domain) override;
    void abort() override;

private:
    void start(const QString &domain, bool mx);
    void finished();

    // The lookup in progress, null when idle; a child of this object.
    QDnsLookup *current = nullptr;
};
