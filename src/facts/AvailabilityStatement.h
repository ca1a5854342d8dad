// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include "facts/Availability.h"

class FactLabels;

// One line of an answer read by the general rule beside the registries'
// own texts: an optional opening ("Domain", "Status:"), the name, a link
// word, then a phrase of the table ("not found", "no match", "is free",
// "is reserved") and a short remainder that goes on the statement. "Available", "Reserved" or
// "Unknown"; the caller applies it only to an answer without a record.
class AvailabilityStatement
{
public:
    // What follows the phrase up to its first full stop: longer, and the line
    // is a sentence of terms.
    static constexpr int maxTailLength = 120;
    static constexpr int maxTailWords = 14;

    static Availability read(QStringView line, const FactLabels &labels);
};
