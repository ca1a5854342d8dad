// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMutex>

#include "synopsis/KsvHostResolver.h"

// Fixed forward and reverse answers. Filled before a run; read by the worker.
class FakeHostResolver : public KsvHostResolver
{
public:
    void addName(const QString &name, const KsvHostEntry &entry)
    {
        QMutexLocker lock(&mutex);
        // A second call with the same name replaces the earlier entry.
        names.insert(name, entry);
    }
    void addAddress(const QString &address, const KsvHostEntry &entry)
    {
        QMutexLocker lock(&mutex);
        addresses.insert(address, entry);
    }
    QStringList calls() const
    {
        // The copy is made under the lock, so the caller can read it while lookups go on adding to
        // the log.
        QMutexLocker lock(&mutex);
        return log;
    }

    bool lookupName(const QString &name, KsvHostEntry &entry) override
    {
        // No lock is taken here: find() takes it, and the mutex is not recursive, so locking in
        // both places would deadlock.
        return find(names, QStringLiteral("name:") + name, name, entry);
    }
    bool lookupAddress(const QString &address, KsvHostEntry &entry) override
    {
        return find(addresses, QStringLiteral("addr:") + address, address, entry);
    }

private:
    bool find(const QHash<QString, KsvHostEntry> &table, const QString &call, const QString &key,
              KsvHostEntry &entry)
    {
        QMutexLocker lock(&mutex);
        // Logged before the search, so calls() also shows lookups that found nothing. In that case
        // entry is left as the caller passed it.
        log.append(call);
        const auto it = table.constFind(key);
        if (it == table.constEnd())
            return false;
        entry = *it;
        return true;
    }

    // Mutable so that the const calls() can lock it.
    mutable QMutex mutex;
    QHash<QString, KsvHostEntry> names;
    QHash<QString, KsvHostEntry> addresses;
    QStringList log;
};
