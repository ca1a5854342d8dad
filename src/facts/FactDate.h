// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class FactLabels;

// Dates as answers write them, read by the table's formats and normalised to
// UTC ISO 8601: "2024-06-30T12:00:00Z", or "2024-06-30" when the answer gives
// no time of day. A time without a zone is taken as UTC; a bare day keeps no
// zone at all.
class FactDate
{
public:
    // Empty when the value does not start with a date of a known format, or
    // with a bound such as "before Aug-1996".
    static QString normalise(const QString &value, const FactLabels &labels);
};
