// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <atomic>

// The one process-wide signal hub behind every SignalHub.
// Created by the first facade, deleted with the last, on whichever threads
// they live; any thread may announce through it without a facade of its own
// (emitSignal). The hub, its count and the pointer to it change only under
// one lock; the hub belongs to the application's thread wherever it was made.
class SignalHubCore : public QObject
{
    Q_OBJECT
public:
    // The hub, made when there is none, with one more facade counted.
    static SignalHubCore *acquire();
    // One facade fewer; the last one deletes the hub.
    static void release();
    // Emits one of the hub's signals, held alive meanwhile; without a hub
    // there is no facade to tell, and nothing happens. Any thread.
    static void emitSignal(void (SignalHubCore::*signal)());

    // Read under the lock, or where no other thread holds a facade (tests).
    static SignalHubCore *provider;
    // Changed under the lock; atomic so that a test may read it any time.
    std::atomic<qint32> refCount{0};

Q_SIGNALS:
    void serversListChanged();
    void fallbackExclusiveChanged();
    void fallbackHostChanged();
    void coloursChanged();

private:
    SignalHubCore();
    ~SignalHubCore() override;
    friend class SignalHub;
};
