// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvSynopsisStore.h"

// Keeps the results of a run and its progress text. Records sit behind unique_ptr and are reached
// by index, with null for an index out of range. The mutex covers the progress text alone, so the
// records must not be read while the worker is changing them.
KsvSynopsisByEmail *KsvSynopsisStore::record(int index)
{
    return index >= 0 && index < recordCount() ? records[size_t(index)].get() : nullptr;
}

const KsvSynopsisByEmail *KsvSynopsisStore::record(int index) const
{
    return index >= 0 && index < recordCount() ? records[size_t(index)].get() : nullptr;
}

KsvSynopsisByEmail *KsvSynopsisStore::appendRecord()
{
    records.push_back(std::make_unique<KsvSynopsisByEmail>());
    // The pointer stays valid while more records are added, since the vector moves just the owning
    // pointers; it ends when the record is removed.
    return records.back().get();
}

void KsvSynopsisStore::removeLastRecord()
{
    // Does nothing on an empty store, where pop_back() would be undefined.
    if (!records.empty())
        records.pop_back();
}

void KsvSynopsisStore::clearResults()
{
    // Pointers from record() and appendRecord() are dead after this; the progress text is kept.
    emailRows.clear();
    records.clear();
}

QString KsvSynopsisStore::progressText() const
{
    // The copy is made while the lock is held, so a concurrent write can't tear it.
    QMutexLocker lock(&progressMutex);
    return progress;
}

void KsvSynopsisStore::setProgressText(const QString &text)
{
    QMutexLocker lock(&progressMutex);
    progress = text;
}
