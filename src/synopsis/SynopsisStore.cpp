// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisStore.h"

// Holds records by index and lends out pointers while keeping ownership; an index out of range
// gives null. Progress text is read and written under one mutex.
SynopsisByEmail *SynopsisStore::record(int index)
{
    return index >= 0 && index < recordCount() ? records[size_t(index)].get() : nullptr;
}

const SynopsisByEmail *SynopsisStore::record(int index) const
{
    return index >= 0 && index < recordCount() ? records[size_t(index)].get() : nullptr;
}

SynopsisByEmail *SynopsisStore::appendRecord()
{
    records.push_back(std::make_unique<SynopsisByEmail>());
    return records.back().get();
}

void SynopsisStore::removeLastRecord()
{
    if (!records.empty())
        records.pop_back();
}

void SynopsisStore::clearResults()
{
    emailRows.clear();
    // Destroys the records, so pointers obtained from record or appendRecord must not be used
    // afterwards.
    records.clear();
}

QString SynopsisStore::progressText() const
{
    QMutexLocker lock(&progressMutex);
    return progress;
}

void SynopsisStore::setProgressText(const QString &text)
{
    QMutexLocker lock(&progressMutex);
    progress = text;
}
