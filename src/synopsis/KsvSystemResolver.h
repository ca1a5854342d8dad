// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synopsis/KsvHostResolver.h"

// The C library's resolver through its reentrant calls, so any number of
// workers may look up at once without sharing static storage.
class KsvSystemResolver : public KsvHostResolver
{
public:
    bool lookupName(const QString &name, KsvHostEntry &entry) override;
    bool lookupAddress(const QString &address, KsvHostEntry &entry) override;
};
