// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListCache.h"

#include <QByteArray>
#include <QFile>

#include <map>
#include <mutex>
#include <optional>

#include "config/ServerListDiskCache.h"
#include "config/ServerListDocument.h"

namespace {

struct Entry
{
    QByteArray data;
    std::shared_ptr<const ServerListRecords> records;
};

// A handful of files at most in a program (the user list, a test's lists);
// the bound keeps a long test run from holding every list it ever read.
constexpr std::size_t maxEntries = 4;

std::mutex &cacheLock()
{
    static std::mutex lock;
    return lock;
}

std::map<QString, Entry> &entries()
{
    static std::map<QString, Entry> map;
    return map;
}

// The records kept in memory for these bytes of the file at path; null when
// none are.
std::shared_ptr<const ServerListRecords> kept(const QString &path, const QByteArray &data)
{
    std::lock_guard lock(cacheLock());
    const auto found = entries().find(path);
    // Comparing the bytes costs far less than parsing them again.
    return found != entries().end() && found->second.data == data ? found->second.records : nullptr;
}

// The records of these bytes from the disk cache, else parsed (and then
// stored there); kept in memory. Null, with error filled, for a list refused.
std::shared_ptr<const ServerListRecords> load(const QString &path, const QByteArray &data, QString *error)
{
    std::shared_ptr<const ServerListRecords> records = ServerListDiskCache::load(path, data);
    if (!records) {
        ServerListReader::Content content;
        if (!ServerListReader::read(data, content, error))
            return nullptr;
        auto built = std::make_shared<const ServerListRecords>(ServerListRecords::fromContent(content));
        ServerListDiskCache::store(path, data, *built);
        records = std::move(built);
    }
    std::lock_guard lock(cacheLock());
    if (entries().size() >= maxEntries && entries().find(path) == entries().end())
        entries().clear();
    entries()[path] = Entry{data, records};
    return records;
}

} // namespace

std::shared_ptr<const ServerListRecords> ServerListCache::read(const QString &path, QString *error)
{
    const std::optional<QByteArray> data = ServerListDocument::readFile(path, error);
    if (!data)
        return nullptr;
    if (std::shared_ptr<const ServerListRecords> records = kept(path, *data))
        return records;
    return load(path, *data, error);
}

std::shared_ptr<const ServerListRecords> ServerListCache::readForServer(const QString &path, const QString &host,
                                                                        QString *error)
{
    // A part is never kept in memory: the next reader may want the whole.
    if (std::shared_ptr<const ServerListRecords> part = ServerListDiskCache::loadForServer(path, host))
        return part;
    return read(path, error);
}

std::shared_ptr<const ServerListRecords> ServerListCache::readForDomain(const QString &path, const QString &tld,
                                                                        const QStringList &hosts, QString *error)
{
    if (std::shared_ptr<const ServerListRecords> part = ServerListDiskCache::loadForDomain(path, tld, hosts))
        return part;
    return read(path, error);
}

bool ServerListCache::isReadable(const QString &path, QString *error)
{
    return ServerListDiskCache::holds(path) || read(path, error);
}
