// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvSynopsisOwner.h"

#include "synopsis/KsvQtDnsLookup.h"
#include "synopsis/KsvSynopsisThread.h"

// Creates the worker and the default DNS lookup as children of the holder and starts the worker's
// thread at once; the setters swap parts in later.
KsvSynopsisOwner::KsvSynopsisOwner(QObject *holder)
    : worker(new KsvSynopsisThread(holder, &store, holder)), dnsLookup(new KsvQtDnsLookup(holder)),
      holder(holder)
{
    worker->start(QThread::InheritPriority);
}

KsvSynopsisOwner::~KsvSynopsisOwner()
{
    // Not left to the holder's QObject base, which deletes its children only after the store is
    // gone.
    delete worker;
}

void KsvSynopsisOwner::setDnsLookup(KsvDnsLookup *lookup)
{
    // The new lookup must be another, non-null object.
    delete dnsLookup;
    dnsLookup = lookup;
    dnsLookup->setParent(holder);
}

void KsvSynopsisOwner::setResolver(std::shared_ptr<KsvHostResolver> resolver)
{
    worker->setResolver(std::move(resolver));
}

void KsvSynopsisOwner::setTimeoutOverride(int milliseconds)
{
    worker->setTimeoutOverride(milliseconds);
}
