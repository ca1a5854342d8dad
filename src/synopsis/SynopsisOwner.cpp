// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisOwner.h"

#include "synopsis/AsyncDnsLookup.h"
#include "synopsis/SynopsisWorker.h"

// Ties the worker, its store and the DNS lookup to one holder. The worker thread starts on
// construction, and the setters swap the lookup or pass settings on to the worker.
SynopsisOwner::SynopsisOwner(QObject *holder)
    : worker(new SynopsisWorker(holder, &store, holder)), dnsLookup(new AsyncDnsLookup(holder)),
      holder(holder)
{
    worker->start(QThread::InheritPriority);
}

SynopsisOwner::~SynopsisOwner()
{
    // Deleted while store still exists; the holder's QObject base would delete it only later.
    delete worker;
}

void SynopsisOwner::setDnsLookup(DnsLookup *lookup)
{
    delete dnsLookup;
    dnsLookup = lookup;
    dnsLookup->setParent(holder);
}

void SynopsisOwner::setResolver(std::shared_ptr<HostResolver> resolver)
{
    worker->setResolver(std::move(resolver));
}

void SynopsisOwner::setTimeoutOverride(int milliseconds)
{
    worker->setTimeoutOverride(milliseconds);
}
