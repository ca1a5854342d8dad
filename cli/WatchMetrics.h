// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "watch/WatchRecords.h"

// The watch list in Prometheus's text exposition format, for the textfile
// collector of node_exporter: per watched name its expiry (as a time and in
// days), the time of its last good check, whether that check is recent, and
// its status. Names come from the store, so label values are escaped.
class WatchMetrics
{
public:
    // A good check older than this counts as failing.
    static constexpr qint64 successWindowMs = 24LL * 3600 * 1000;

    static QByteArray text(const QList<WatchRecords::Entry> &entries, qint64 nowMs);
    // A label value with backslash, double quote and line feed escaped.
    static QByteArray escaped(const QString &value);
};
