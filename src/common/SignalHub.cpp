// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SignalHub.h"

#include "common/SignalHubCore.h"

// Relays events between facades through one shared SignalHubCore. A static emit function raises
// the core's signal, the connections made here carry it to a private thunk, and the thunk raises
// the facade's own signal. Qt compares the emitting thread with the facade's at each emission: in
// the same thread the thunk runs at once, in another it waits for that thread's event loop.
SignalHub::SignalHub()
{
    SignalHubCore *hub = SignalHubCore::acquire();
    connect(hub, &SignalHubCore::serversListChanged, this,
            &SignalHub::serversListChangedThunk);
    connect(hub, &SignalHubCore::fallbackExclusiveChanged, this,
            &SignalHub::fallbackExclusiveChangedThunk);
    connect(hub, &SignalHubCore::fallbackHostChanged, this,
            &SignalHub::fallbackHostChangedThunk);
    connect(hub, &SignalHubCore::coloursChanged, this,
            &SignalHub::coloursChangedThunk);
}

SignalHub::~SignalHub()
{
    // Gives back the count taken by acquire() in the constructor; each facade must do so exactly
    // once.
    SignalHubCore::release();
}

void SignalHub::emitServersListChanged()
{
    SignalHubCore::emitSignal(&SignalHubCore::serversListChanged);
}

void SignalHub::emitFallbackExclusiveChanged()
{
    SignalHubCore::emitSignal(&SignalHubCore::fallbackExclusiveChanged);
}

void SignalHub::emitFallbackHostChanged()
{
    SignalHubCore::emitSignal(&SignalHubCore::fallbackHostChanged);
}

void SignalHub::emitColoursChanged()
{
    SignalHubCore::emitSignal(&SignalHubCore::coloursChanged);
}

void SignalHub::serversListChangedThunk()
{
    Q_EMIT serversListChanged();
}

void SignalHub::fallbackExclusiveChangedThunk()
{
    Q_EMIT fallbackExclusiveChanged();
}

void SignalHub::fallbackHostChangedThunk()
{
    Q_EMIT fallbackHostChanged();
}

void SignalHub::coloursChangedThunk()
{
    Q_EMIT coloursChanged();
}
