// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "synopsis/SynopsisHostRecord.h"

// The results of synopsis runs. Its holder owns it; during a run only the
// worker writes it, and the holder reads it only while the worker is idle.
// The progress text is the exception: it is guarded by its own mutex.
class SynopsisResults
{
public:
    SynopsisResults() = default;
    SynopsisResults(const SynopsisResults &) = delete;
    SynopsisResults &operator=(const SynopsisResults &) = delete;

    int recordCount() const { return int(records.size()); }
    SynopsisHostRecord *record(int index);
    const SynopsisHostRecord *record(int index) const;
    SynopsisHostRecord *appendRecord();
    void removeLastRecord();
    // Frees every record and empties the e-mail rows.
    void clearResults();

    QString progressText() const;
    void setProgressText(const QString &text);

    QStringList emailRows;
    int preferredRecord = 0;
    bool emailResult = false;

private:
    std::vector<std::unique_ptr<SynopsisHostRecord>> records;
    mutable QMutex progressMutex;
    QString progress;
};
