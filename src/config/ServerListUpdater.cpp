// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListUpdater.h"

#include "config/ServerListUpdateThread.h"

// Each facade holds a share in the one updater: construction adds to refCount and relays its
// finished(), and the destructor that brings refCount to zero deletes it. refCount is a plain
// integer, so facades must stay in one thread.
ServerListUpdater::ServerListUpdater()
{
    ServerListUpdateThread *updater = ServerListUpdateThread::getGlobalWhoisConfigUpdater();
    ++updater->refCount;
    connect(updater, &ServerListUpdateThread::finished, this, &ServerListUpdater::finishedThunk);
}

ServerListUpdater::~ServerListUpdater()
{
    ServerListUpdateThread *updater = ServerListUpdateThread::getGlobalWhoisConfigUpdater();
    if (--updater->refCount == 0)
        delete updater;
}

void ServerListUpdater::startUpdate()
{
    ServerListUpdateThread::getGlobalWhoisConfigUpdater()->startUpdate();
}

void ServerListUpdater::finishedThunk()
{
    emit finished();
}
