// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisResults.h"

// Keeps the records of a run in order and hands out plain pointers to them, null for an index out
// of range. The progress text is copied in and out under its mutex.
SynopsisHostRecord *SynopsisResults::record(int index)
{
    return index >= 0 && index < recordCount() ? records[size_t(index)].get() : nullptr;
}

const SynopsisHostRecord *SynopsisResults::record(int index) const
{
    return index >= 0 && index < recordCount() ? records[size_t(index)].get() : nullptr;
}

SynopsisHostRecord *SynopsisResults::appendRecord()
{
    // Each record has its own allocation, so pointers to it survive growth of the vector, but not
    // removeLastRecord or clearResults.
    records.push_back(std::make_unique<SynopsisHostRecord>());
    return records.back().get();
}

void SynopsisResults::removeLastRecord()
{
    if (!records.empty())
        records.pop_back();
}

void SynopsisResults::clearResults()
{
    emailRows.clear();
    records.clear();
}

QString SynopsisResults::progressText() const
{
    QMutexLocker lock(&progressMutex);
    return progress;
}

void SynopsisResults::setProgressText(const QString &text)
{
    QMutexLocker lock(&progressMutex);
    progress = text;
}
