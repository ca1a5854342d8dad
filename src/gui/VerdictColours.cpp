// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/VerdictColours.h"

namespace {

// Hue of each state; -1 for none (grey).
int hueOf(Availability availability)
{
    switch (availability) {
    case Availability::Available: return 130;
    case Availability::Registered: return 212;
    case Availability::Reserved: return 38;
    case Availability::Throttled:
    case Availability::Unknown: break;
    }
    return -1;
}

} // namespace

std::pair<QColor, QColor> VerdictColours::of(Availability availability, const QPalette &palette)
{
    const int hue = hueOf(availability);
    const int saturation = hue < 0 ? 0 : 150;
    // The window's lightness tells a light theme from a dark one.
    if (palette.color(QPalette::Window).lightness() >= 128)
        return {QColor::fromHsl(hue, saturation, 215), QColor::fromHsl(hue, saturation, 45)};
    return {QColor::fromHsl(hue, saturation, 70), QColor::fromHsl(hue, saturation, 225)};
}
