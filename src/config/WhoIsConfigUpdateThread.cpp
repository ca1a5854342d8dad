// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/WhoIsConfigUpdateThread.h"

#include "config/pimplWhoIsConfigUpdateThread.h"

// Each instance adds one to the shared updater's refCount and passes its finished() on as a signal
// of its own.
WhoIsConfigUpdateThread::WhoIsConfigUpdateThread()
{
    pimplWhoIsConfigUpdateThread *updater = pimplWhoIsConfigUpdateThread::getGlobalWhoisConfigUpdater();
    ++updater->refCount;
    connect(updater, &pimplWhoIsConfigUpdateThread::finished, this, &WhoIsConfigUpdateThread::finishedThunk);
}

WhoIsConfigUpdateThread::~WhoIsConfigUpdateThread()
{
    pimplWhoIsConfigUpdateThread *updater = pimplWhoIsConfigUpdateThread::getGlobalWhoisConfigUpdater();
    // With two instances alive, the first destructor leaves the count at 1 and the updater stays;
    // the second reaches 0 and deletes it.
    if (--updater->refCount == 0)
        delete updater;
}

void WhoIsConfigUpdateThread::startUpdate()
{
    pimplWhoIsConfigUpdateThread::getGlobalWhoisConfigUpdater()->startUpdate();
}

void WhoIsConfigUpdateThread::finishedThunk()
{
    emit finished();
}
