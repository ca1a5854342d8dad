// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMutex>

#include "synopsis/HostResolver.h"

// Fixed forward and reverse answers. Filled before a run; read by the worker.
class FakeHostResolver : public HostResolver
{
public:
    void addName(const QString &name, const HostEntry &entry)
    {
        QMutexLocker lock(&mutex);
        names.insert(name, entry);
    }
    void addAddress(const QString &address, const HostEntry &entry)
    {
        QMutexLocker lock(&mutex);
        addresses.insert(address, entry);
    }
    QStringList calls() const
    {
        QMutexLocker lock(&mutex);
        return log;
    }

    // On false, entry is left as the caller passed it.
    bool lookupName(const QString &name, HostEntry &entry) override
    {
        return find(names, QStringLiteral("name:") + name, name, entry);
    }
    bool lookupAddress(const QString &address, HostEntry &entry) override
    {
        return find(addresses, QStringLiteral("addr:") + address, address, entry);
    }

private:
    // Serves both lookups; call is the text for the log, key the one for the table. The mutex is
    // not recursive, so a caller must not hold it already. The table comes in by reference and is
    // first read under the lock.
    bool find(const QHash<QString, HostEntry> &table, const QString &call, const QString &key,
              HostEntry &entry)
    {
        QMutexLocker lock(&mutex);
        // Logged before the search, so lookups that find nothing show up in calls() too.
        log.append(call);
        const auto it = table.constFind(key);
        if (it == table.constEnd())
            return false;
        entry = *it;
        return true;
    }

    // Mutable so that calls() can lock it while const.
    mutable QMutex mutex;
    QHash<QString, HostEntry> names;
    QHash<QString, HostEntry> addresses;
    QStringList log;
};
