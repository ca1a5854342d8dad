// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pimplGlobalSignalProvider.h"

#include <QCoreApplication>

#include <mutex>

namespace {

std::mutex &hubLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

pimplGlobalSignalProvider *pimplGlobalSignalProvider::provider = nullptr;

pimplGlobalSignalProvider::pimplGlobalSignalProvider()
{
    provider = this;
}

pimplGlobalSignalProvider::~pimplGlobalSignalProvider()
{
    provider = nullptr;
}

pimplGlobalSignalProvider *pimplGlobalSignalProvider::acquire()
{
    std::lock_guard lock(hubLock());
    if (!provider) {
        auto *hub = new pimplGlobalSignalProvider;
        // Made on a passing thread, it would belong to a thread that ends.
        if (const QCoreApplication *app = QCoreApplication::instance(); app && hub->thread() != app->thread())
            hub->moveToThread(app->thread());
    }
    ++provider->refCount;
    return provider;
}

void pimplGlobalSignalProvider::release()
{
    std::lock_guard lock(hubLock());
    if (provider && --provider->refCount == 0)
        delete provider;
}

void pimplGlobalSignalProvider::emitSignal(void (pimplGlobalSignalProvider::*signal)())
{
    pimplGlobalSignalProvider *hub = nullptr;
    {
        std::lock_guard lock(hubLock());
        if (!provider)
            return;
        hub = provider;
        ++hub->refCount;
    }
    // Outside the lock: a listener called directly may make or drop a facade.
    (hub->*signal)();
    release();
}
