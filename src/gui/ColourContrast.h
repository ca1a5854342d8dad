// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Contrast of text against its background as WCAG measures it (1 to 21),
// and a colour moved just far enough to read on a given background.
class ColourContrast
{
public:
    static constexpr double minimum = 4.5;

    static double ratio(const QColor &a, const QColor &b);
    // colour where it reads against background at minimum; else the colour
    // mixed towards white on a dark background, towards black on a light
    // one, as little as that takes.
    static QColor readable(const QColor &colour, const QColor &background, double least = minimum);
};
