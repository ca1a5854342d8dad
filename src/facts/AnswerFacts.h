// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "facts/AsFacts.h"
#include "facts/DomainFacts.h"
#include "facts/NetworkFacts.h"

// The facts of one lookup: of the kind its answers describe.
struct AnswerFacts
{
    enum class Kind { None, Domain, Network, AutonomousSystem };

    Kind kind = Kind::None;
    DomainFacts domain;
    NetworkFacts network;
    AsFacts as;
    // An answer came over plain HTTP: its RDAP service could not be reached
    // over HTTPS, so what it says may have been read or changed on the way.
    bool unencrypted = false;
};
