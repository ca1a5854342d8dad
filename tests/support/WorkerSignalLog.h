// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

class LookupWorker;

// Everything a query worker emits, in arrival order, as "signal: argument" lines.
class WorkerSignalLog : public QObject
{
public:
    explicit WorkerSignalLog(LookupWorker *worker);

    // Spins the event loop until count requests have finished or the time is up.
    bool waitForFinished(int count = 1, int timeoutMs = 30000);

    QStringList entries;
    int finishedCount = 0;
};
