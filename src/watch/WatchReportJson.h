// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

#include "watch/WatchEvent.h"

// A check's reports as JSON, the same for the command line's JSON lines and
// for the report command's standard input: {"reports": [...]}, one object an
// event with its name, UTC time and kind ("change", "expiry", "not_checked").
class WatchReportJson
{
public:
    static QJsonObject event(const WatchEvent &event);
    // What a report command reads: every event of one check.
    static QByteArray document(const QList<WatchEvent> &events);
};
