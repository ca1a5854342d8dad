// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/QGlobalWhoisSignalProvider.h"

#include "common/pimplGlobalSignalProvider.h"

// Relays four change notices through a shared hub. The constructor acquires the hub and connects
// its signals to this object's thunks, and each thunk emits the signal of the same name on this
// object. The emit methods hand the hub's signal to emitSignal() instead of emitting their own, so
// a notice takes the way through the hub.
QGlobalWhoisSignalProvider::QGlobalWhoisSignalProvider()
{
    pimplGlobalSignalProvider *hub = pimplGlobalSignalProvider::acquire();
    connect(hub, &pimplGlobalSignalProvider::serversListChanged, this,
            &QGlobalWhoisSignalProvider::serversListChangedThunk);
    connect(hub, &pimplGlobalSignalProvider::fallbackExclusiveChanged, this,
            &QGlobalWhoisSignalProvider::fallbackExclusiveChangedThunk);
    connect(hub, &pimplGlobalSignalProvider::fallbackHostChanged, this,
            &QGlobalWhoisSignalProvider::fallbackHostChangedThunk);
    connect(hub, &pimplGlobalSignalProvider::colorsWasChanged, this,
            &QGlobalWhoisSignalProvider::colorsWasChangedThunk);
}

QGlobalWhoisSignalProvider::~QGlobalWhoisSignalProvider()
{
    // Pairs with acquire() in the constructor. The connections need no explicit disconnect, since
    // Qt drops them when either end is destroyed.
    pimplGlobalSignalProvider::release();
}

void QGlobalWhoisSignalProvider::emitServersListChanged()
{
    pimplGlobalSignalProvider::emitSignal(&pimplGlobalSignalProvider::serversListChanged);
}

void QGlobalWhoisSignalProvider::emitFallbackExclusiveChanged()
{
    pimplGlobalSignalProvider::emitSignal(&pimplGlobalSignalProvider::fallbackExclusiveChanged);
}

void QGlobalWhoisSignalProvider::emitFallbackHostChanged()
{
    pimplGlobalSignalProvider::emitSignal(&pimplGlobalSignalProvider::fallbackHostChanged);
}

void QGlobalWhoisSignalProvider::emitColorsWasChanged()
{
    pimplGlobalSignalProvider::emitSignal(&pimplGlobalSignalProvider::colorsWasChanged);
}

void QGlobalWhoisSignalProvider::serversListChangedThunk()
{
    // Emits this object's own signal; calling emitServersListChanged() here would send the notice
    // to the hub again.
    Q_EMIT serversListChanged();
}

void QGlobalWhoisSignalProvider::fallbackExclusiveChangedThunk()
{
    Q_EMIT fallbackExclusiveChanged();
}

void QGlobalWhoisSignalProvider::fallbackHostChangedThunk()
{
    Q_EMIT fallbackHostChanged();
}

void QGlobalWhoisSignalProvider::colorsWasChangedThunk()
{
    Q_EMIT colorsWasChanged();
}
