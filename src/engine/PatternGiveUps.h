// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// What a bounded search with the server list's patterns gave up on, for the
// caller to tell the user.
struct PatternGiveUps
{
    QStringList abandonedPatterns; // the regular-expression engine gave up on these
    bool outOfTime = false;        // the search's time budget ran out first
};
