// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Facade of the process-wide server list updater. Hold one by value, in the
// GUI thread; the last one destroyed stops the updater, waiting for a pass in
// progress to end. finished() arrives in the holder's thread after every pass,
// after the signal hub's serversListChanged().
class ServerListUpdater : public QObject
{
    Q_OBJECT
public:
    ServerListUpdater();
    ~ServerListUpdater() override;

    // Asks for one update pass; a pass already running answers the request.
    void startUpdate();

Q_SIGNALS:
    void finished();

private Q_SLOTS:
    void finishedThunk();

private:
    Q_DISABLE_COPY_MOVE(ServerListUpdater)
};
