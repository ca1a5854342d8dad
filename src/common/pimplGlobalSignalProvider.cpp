// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pimplGlobalSignalProvider.h"

pimplGlobalSignalProvider *pimplGlobalSignalProvider::provider = nullptr;

pimplGlobalSignalProvider::pimplGlobalSignalProvider()
{
    provider = this;
    refCount = 0;
}

pimplGlobalSignalProvider::~pimplGlobalSignalProvider()
{
    provider = nullptr;
}

pimplGlobalSignalProvider *pimplGlobalSignalProvider::getGlobalSignalProvider()
{
    if (!provider)
        new pimplGlobalSignalProvider;
    return provider;
}
