// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "synopsis/SynopsisResults.h"

class DnsLookup;
class HostResolver;
class SynopsisWorker;
class QObject;

// What every holder of synopsis runs owns: the worker on its own thread, the
// result store it fills and the DNS lookups of e-mail domains. The holder
// derives from this after its QObject base and receives the worker's events.
class SynopsisOwner
{
public:
    // Takes ownership; replaces the DNS lookups of e-mail domains.
    void setDnsLookup(DnsLookup *lookup);
    // Replace the worker's resolver and network time-out from the next run on.
    void setResolver(std::shared_ptr<HostResolver> resolver);
    void setTimeoutOverride(int milliseconds);

protected:
    // holder receives the worker's events and is the parent of the worker and
    // the lookup.
    explicit SynopsisOwner(QObject *holder);
    // The worker writes the store: it stops and goes first.
    ~SynopsisOwner();
    SynopsisOwner(const SynopsisOwner &) = delete;
    SynopsisOwner &operator=(const SynopsisOwner &) = delete;

    SynopsisResults store;
    SynopsisWorker *worker;
    DnsLookup *dnsLookup;

private:
    QObject *holder;
};
