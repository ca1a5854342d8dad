// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QtGlobal>

// The time of day as the program sees it: the system's, unless a test puts a
// clock of its own in its place so that ages and expiry dates can be moved
// without waiting. Safe to read from any thread; a replacement is installed
// before the threads that read it start.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds since 1970-01-01T00:00:00Z.
    static qint64 nowMs();
    static QDateTime nowUtc();

    // Installs a clock in place of the system's; null restores the system's.
    // The caller keeps ownership.
    static void install(const Clock *clock);

protected:
    virtual qint64 msecsSinceEpoch() const;
};
