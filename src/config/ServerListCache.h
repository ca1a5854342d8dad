// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

#include "config/ServerListRecords.h"

// The records of server list files, shared read-only by the configurations of
// the process: every window's worker, every preferences dialog and every
// reload read the same, mostly unchanged file. A file is read again whenever
// its bytes differ from those read last, from the disk cache when that holds
// its records (see ServerListDiskCache), else by parsing it; each
// configuration still holds copies of its own. Any thread.
class ServerListCache
{
public:
    // The records of the file at `path`, or null with `error` filled when it
    // cannot be read or is refused.
    static std::shared_ptr<const ServerListRecords> read(const QString &path, QString *error = nullptr);
    // What a query to the named server reads of that file: the part the disk
    // cache gives (see ServerListDiskCache::loadForServer), without reading
    // the file or decoding the rest, else all of it. Null as for read().
    static std::shared_ptr<const ServerListRecords> readForServer(const QString &path, const QString &host,
                                                                  QString *error = nullptr);
    // What routing a name under the top-level domain tld reads of that file
    // (see ServerListDiskCache::loadForDomain), else all of it. Null as for read().
    static std::shared_ptr<const ServerListRecords> readForDomain(const QString &path, const QString &tld,
                                                                  const QStringList &hosts, QString *error = nullptr);
    // Whether the file can be read as a list, as cheaply as can be told: a
    // disk cache entry for the file as it is counts, else it is read.
    static bool isReadable(const QString &path, QString *error = nullptr);
};
