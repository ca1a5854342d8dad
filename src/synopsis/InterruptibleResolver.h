// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>

#include "synopsis/KsvHostResolver.h"

// Puts each lookup of another resolver on a detached thread of its own and
// waits for it in short slices, giving up once `stop` is set. The system
// resolver cannot be interrupted: a lookup given up on finishes on its own and
// its answer is dropped, so a stopped synopsis never waits for it.
class InterruptibleResolver : public KsvHostResolver
{
public:
    static constexpr int sliceMs = 100;

    // stop must outlive this resolver; the inner one lives as long as its
    // last lookup.
    InterruptibleResolver(std::shared_ptr<KsvHostResolver> inner, const std::atomic_bool &stop);

    // False as well when stopped before the answer came.
    bool lookupName(const QString &name, KsvHostEntry &entry) override;
    bool lookupAddress(const QString &address, KsvHostEntry &entry) override;

private:
    bool lookUp(const QString &key, bool reverse, KsvHostEntry &entry);

    std::shared_ptr<KsvHostResolver> m_inner;
    const std::atomic_bool &m_stop;
};
