// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SignalHubCore.h"

#include <QCoreApplication>

#include <mutex>

namespace {

std::mutex &hubLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

SignalHubCore *SignalHubCore::provider = nullptr;

SignalHubCore::SignalHubCore()
{
    provider = this;
}

SignalHubCore::~SignalHubCore()
{
    provider = nullptr;
}

SignalHubCore *SignalHubCore::acquire()
{
    std::lock_guard lock(hubLock());
    if (!provider) {
        auto *hub = new SignalHubCore;
        // Made on a passing thread, it would belong to a thread that ends.
        if (const QCoreApplication *app = QCoreApplication::instance(); app && hub->thread() != app->thread())
            hub->moveToThread(app->thread());
    }
    ++provider->refCount;
    return provider;
}

void SignalHubCore::release()
{
    std::lock_guard lock(hubLock());
    if (provider && --provider->refCount == 0)
        delete provider;
}

void SignalHubCore::emitSignal(void (SignalHubCore::*signal)())
{
    SignalHubCore *hub = nullptr;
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
