// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListCache.h"

#include <QByteArray>
#include <QFile>

#include <map>
#include <mutex>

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

} // namespace

std::shared_ptr<const ServerListRecords> ServerListCache::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return nullptr;
    }
    // One more byte than allowed, so the reader sees an oversized file as
    // such; no more than the file holds, as the bytes are kept for comparing.
    const qint64 limit = ServerListDocument::maxFileSize + 1;
    const qint64 size = file.size();
    const QByteArray data = file.read(size > 0 ? qMin(size + 1, limit) : limit);
    file.close();
    {
        std::lock_guard lock(cacheLock());
        const auto found = entries().find(path);
        // Comparing the bytes costs far less than parsing them again.
        if (found != entries().end() && found->second.data == data)
            return found->second.records;
    }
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
