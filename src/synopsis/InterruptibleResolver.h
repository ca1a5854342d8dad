// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>

#include "synopsis/HostResolver.h"

// Puts each lookup of another resolver on a detached thread of its own and
// waits for it in short slices, giving up once `stop` is set. The system
// resolver cannot be interrupted: a lookup given up on finishes on its own and
// its answer is dropped, so a stopped synopsis never waits for it.
class InterruptibleResolver : public HostResolver
{
public:
    static constexpr int sliceMs = 100;

    // stop must outlive this resolver; the inner one lives as long as its
    // last lookup.
    InterruptibleResolver(std::shared_ptr<HostResolver> inner, const std::atomic_bool &stop);

    // False as well when stopped before the answer came.
    bool lookupName(const QString &name, HostEntry &entry) override;
    bool lookupAddress(const QString &address, HostEntry &entry) override;

private:
    bool lookUp(const QString &key, bool reverse, HostEntry &entry);

    std::shared_ptr<HostResolver> m_inner;
    const std::atomic_bool &m_stop;
};
