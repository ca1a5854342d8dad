// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synopsis/HostResolver.h"

// The C library's resolver through its reentrant calls, so any number of
// workers may look up at once without sharing static storage.
class SystemResolver : public HostResolver
{
public:
    bool lookupName(const QString &name, HostEntry &entry) override;
    bool lookupAddress(const QString &address, HostEntry &entry) override;
};
