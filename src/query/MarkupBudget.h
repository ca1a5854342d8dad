// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Whether server markup can be handed to a rich-text document. Qt's HTML
// reader costs about (elements x nesting depth): 5 MB of nested tags keeps it
// busy for hours. Markup beyond these bounds is treated as text instead.
class MarkupBudget
{
public:
    static constexpr int maxDepth = 512;
    static constexpr qint64 maxWork = 8 * 1000 * 1000; // elements x deepest nesting

    // Counts start and end tags in one pass. Elements that have no end tag or
    // whose end tag HTML lets the reader imply (br, img, p, li, td, ...) do
    // not add to the nesting.
    static bool fitsRendering(QStringView html);
};
