// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "facts/Availability.h"

class FactLabels;

// What an answer's text says of a name's availability, from its lines alone:
// a whole line that is a registry's "not found" or "reserved" text, or a
// refusal for now. Never Registered: that takes a record, which the reader of
// the answer's values decides.
class AvailabilityReader
{
public:
    // A line longer than this is never one of those texts.
    static constexpr int maxLineLength = 300;

    static Availability read(const QString &text, const FactLabels &labels);
};
