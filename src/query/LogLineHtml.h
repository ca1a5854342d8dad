// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/ResolutionEvents.h"
#include "query/LogLineMarker.h"

// A log event as a line of the window's log: its words with the arguments
// escaped, marked up by the tone of its kind, notes in the colour and style
// the settings give them.
class LogLineHtml
{
public:
    static QString of(const LogEvent &event, const LogLineMarker &marker);
};
