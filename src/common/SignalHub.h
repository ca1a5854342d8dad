// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Facade of the process-wide signal hub. Hold one by value; an event emitted
// through any facade reaches the listeners of every facade, each in the thread
// its facade lives in.
class SignalHub : public QObject
{
    Q_OBJECT
public:
    SignalHub();
    ~SignalHub() override;

    // Emitted in the calling thread to every facade there is; any thread may
    // call these, with or without a facade of its own.
    static void emitServersListChanged();
    static void emitFallbackExclusiveChanged();
    static void emitFallbackHostChanged();
    static void emitColoursChanged();

Q_SIGNALS:
    void serversListChanged();
    void fallbackExclusiveChanged();
    void fallbackHostChanged();
    void coloursChanged();

private Q_SLOTS:
    void serversListChangedThunk();
    void fallbackExclusiveChangedThunk();
    void fallbackHostChangedThunk();
    void coloursChangedThunk();

private:
    Q_DISABLE_COPY_MOVE(SignalHub)
};
