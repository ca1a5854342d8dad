// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures contrast from relative luminance and moves a colour towards white or black until it
// reads. luminance() undoes the sRGB transfer curve per channel before weighting. readable() tests
// each mixed candidate with ratio() and stops at the first that passes.
double luminance(const QColor &colour)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

double ColourContrast::ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter: black and white give 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColourContrast::readable(const QColor &colour, const QColor &background, double least)
{
    if (ratio(colour, background) >= least)
        return colour;
    // Near 0.18 both ends reach the default 4.5: white gives 1.05 / 0.23 = 4.57, black 0.23 / 0.05
    // = 4.6.
    const QColor end = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // Twenty steps at most: the end itself reads on any background it was chosen for.
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(colour, end, step / 20.0);
        if (ratio(candidate, background) >= least)
            return candidate;
    }
    return end;
}
