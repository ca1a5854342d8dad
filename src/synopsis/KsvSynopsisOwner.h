// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "synopsis/KsvSynopsisStore.h"

class KsvDnsLookup;
class KsvHostResolver;
class KsvSynopsisThread;
class QObject;

// What every holder of synopsis runs owns: the worker on its own thread, the
// result store it fills and the DNS lookups of e-mail domains. The holder
// derives from this after its QObject base and receives the worker's events.
class KsvSynopsisOwner
{
public:
    // Takes ownership; replaces the DNS lookups of e-mail domains.
    void setDnsLookup(KsvDnsLookup *lookup);
    // Replace the worker's resolver and network time-out from the next run on.
    void setResolver(std::shared_ptr<KsvHostResolver> resolver);
    void setTimeoutOverride(int milliseconds);

protected:
    // holder receives the worker's events and is the parent of the worker and
    // the lookup.
    explicit KsvSynopsisOwner(QObject *holder);
    // The worker writes the store: it stops and goes first.
    ~KsvSynopsisOwner();
    KsvSynopsisOwner(const KsvSynopsisOwner &) = delete;
    KsvSynopsisOwner &operator=(const KsvSynopsisOwner &) = delete;

    KsvSynopsisStore store;
    KsvSynopsisThread *worker;
    KsvDnsLookup *dnsLookup;

private:
    QObject *holder;
};
