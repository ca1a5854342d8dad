// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <utility>

#include "facts/Availability.h"

// The colours of an availability badge, wherever one is drawn: green for
// available, blue for registered, amber for reserved, grey when unknown;
// pale with dark text on a light theme and deep with light text on a dark one.
class VerdictColours
{
public:
    // Background and text.
    static std::pair<QColor, QColor> of(Availability availability, const QPalette &palette);
};
