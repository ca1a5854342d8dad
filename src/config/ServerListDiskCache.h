// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct ServerListRecords;

// The records of a server list kept on disk between runs, so that a start of
// the command line reads a compact binary file instead of parsing the list.
// An entry belongs to one list file and is used only while that file has the
// same size, modification time and CRC-32 as when the entry was written; an
// entry that is damaged in any way is ignored and written anew. Files go to
// the user's cache location. Any thread.
class ServerListDiskCache
{
public:
    // Raised whenever what the entries hold changes.
    static constexpr quint32 formatVersion = 6;

    // The records stored for the list at sourcePath whose bytes are source;
    // null when there is no usable entry.
    static std::shared_ptr<const ServerListRecords> load(const QString &sourcePath, const QByteArray &source);
    // The part of those records a query to the named server reads (see
    // ServerListRecords::fromBytesForServer); null when there is no usable entry.
    static std::shared_ptr<const ServerListRecords> loadForServer(const QString &sourcePath, const QByteArray &source,
                                                                  const QString &host);
    // Whether an entry is stored for that file, without reading its records:
    // it was made from a list that parsed, byte for byte the same.
    static bool holds(const QString &sourcePath, const QByteArray &source);
    // Stores records for that file; a failure only costs the next start a parse.
    static void store(const QString &sourcePath, const QByteArray &source, const ServerListRecords &records);

    // Where the entry of a list file lives.
    static QString entryPath(const QString &sourcePath);

private:
    class Entry;
};
