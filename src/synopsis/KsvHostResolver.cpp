// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvHostResolver.h"

// Defines the destructor once here, rather than in every includer.
KsvHostResolver::~KsvHostResolver() = default;
