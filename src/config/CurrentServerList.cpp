// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/CurrentServerList.h"

#include <QDebug>
#include <QFile>

#include <mutex>

#include "config/ServerList.h"
#include "config/ServerListCache.h"
#include "config/ServerListLocation.h"

namespace {

// Hands out the user's server list either whole, as one snapshot shared by the process, or as a
// part read for a single query and not kept. Each way calls prepareUserList() before it reads, and
// turns a failed read into a warning and an empty list. The shared snapshot is swapped as a
// pointer under the lock, so a caller that still holds the old list is not disturbed.
std::mutex &snapshotLock()
{
    static std::mutex lock;
    return lock;
}

// Guarded by snapshotLock().
std::shared_ptr<const ServerList> &snapshot()
{
    static std::shared_ptr<const ServerList> current;
    return current;
}

// A list that exists but cannot be read leaves lookups without servers.
void warnUnread(const QString &path, const QString &why)
{
    if (QFile::exists(path))
        qWarning().noquote() << QStringLiteral("Server list %1 not read: %2").arg(path, why);
}

std::shared_ptr<const ServerList> take(bool always)
{
    ServerListLocation::prepareUserList();
    const QString path = ServerListLocation::userListPath();
    QString why;
    // The same records while the file's bytes stay the same.
    std::shared_ptr<const ServerListRecords> records = ServerListCache::read(path, &why);
    if (!records)
        warnUnread(path, why);
    {
        // The inner scope frees the lock before the list is built: building may take long, and
        // locking the mutex again below while still holding it would deadlock.
        std::lock_guard lock(snapshotLock());
        if (!always && snapshot() && snapshot()->records() == records)
            return snapshot();
    }
    std::shared_ptr<const ServerList> made =
        records ? ServerList::withStoredBootstrap(std::move(records)) : std::make_shared<const ServerList>();
    // Two threads may have built a list at the same time; the last one to get here sets the
    // snapshot, and each returns the list it made itself.
    std::lock_guard lock(snapshotLock());
    snapshot() = made;
    return made;
}

} // namespace

std::shared_ptr<const ServerList> CurrentServerList::get()
{
    return take(false);
}

std::shared_ptr<const ServerList> CurrentServerList::reload()
{
    return take(true);
}

std::shared_ptr<const ServerList> CurrentServerList::forServer(const QString &host)
{
    ServerListLocation::prepareUserList();
    const QString path = ServerListLocation::userListPath();
    QString why;
    std::shared_ptr<const ServerList> part = ServerList::readForServer(path, host, &why);
    if (part)
        return part;
    warnUnread(path, why);
    return std::make_shared<const ServerList>();
}

std::shared_ptr<const ServerList> CurrentServerList::forDomain(const QString &tld, const QStringList &hosts)
{
    ServerListLocation::prepareUserList();
    const QString path = ServerListLocation::userListPath();
    QString why;
    std::shared_ptr<const ServerList> part = ServerList::readForDomain(path, tld, hosts, &why);
    if (part)
        return part;
    warnUnread(path, why);
    return std::make_shared<const ServerList>();
}
