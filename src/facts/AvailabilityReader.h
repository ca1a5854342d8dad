// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "facts/Availability.h"

class FactLabels;

// What an answer's text says of a name's availability, from its lines alone:
// a whole line that is a registry's "not found" or "reserved" text, or a
// refusal for now; for an answer without a record, also a line of the
// general form (AvailabilityStatement). Never Registered: that takes a
// record, which the reader of the answer's values decides. A reserved name
// outweighs a general "not found".
class AvailabilityReader
{
public:
    // A line longer than this is never one of those texts.
    static constexpr int maxLineLength = 300;

    // The general rule reads only answers that hold no record facts: a
    // record's terms may say anything.
    enum class Rules { TablesOnly, TablesAndGeneral };

    static Availability read(const QString &text, const FactLabels &labels, Rules rules);
};
