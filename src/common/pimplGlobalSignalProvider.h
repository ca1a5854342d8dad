// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The one process-wide signal hub behind every QGlobalWhoisSignalProvider.
// Created by the first facade, deleted with the last, on whichever threads
// they live: a batch builds its configuration, and with it a facade, on a
// thread of its own while windows come and go. The hub, its count and the
// pointer to it change only under one lock; the hub belongs to the
// application's thread wherever it was made.
class pimplGlobalSignalProvider : public QObject
{
    Q_OBJECT
public:
    // The hub, made when there is none, with one more facade counted.
    static pimplGlobalSignalProvider *acquire();
    // One facade fewer; the last one deletes the hub.
    static void release();
    // The hub a facade emits through; only a facade, which keeps it alive, calls this.
    static pimplGlobalSignalProvider *getGlobalSignalProvider();

    // Read under the lock, or where no other thread holds a facade (tests).
    static pimplGlobalSignalProvider *provider;
    qint32 refCount = 0;

Q_SIGNALS:
    void serversListChanged();
    void fallbackExclusiveChanged();
    void fallbackHostChanged();
    void colorsWasChanged();

private:
    pimplGlobalSignalProvider();
    ~pimplGlobalSignalProvider() override;
    friend class QGlobalWhoisSignalProvider;
};
