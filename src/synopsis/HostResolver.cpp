// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/HostResolver.h"

// Defines the virtual destructor once, outside the header.
HostResolver::~HostResolver() = default;
