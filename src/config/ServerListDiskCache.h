// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct ServerListRecords;

// The records of a server list kept on disk between runs, so that a start of
// the command line reads a compact binary file instead of parsing the list.
// An entry belongs to one list file as it was when the entry was written:
// its size, modification and status change times, and its CRC-32. As every
// write, rename or change of times moves the status change time on, a file
// whose size and times are unchanged is taken as unchanged without reading
// it; one changed within seconds before its entry was written is read and
// checked too. An entry that is damaged in any way is ignored and written
// anew. Files go to the user's cache location. Any thread.
class ServerListDiskCache
{
public:
    // Raised whenever what the entries hold changes.
    static constexpr quint32 formatVersion = 9;

    // The records stored for the list at sourcePath whose bytes are source;
    // null when there is no usable entry.
    static std::shared_ptr<const ServerListRecords> load(const QString &sourcePath, const QByteArray &source);
    // The part of the records stored for the list at sourcePath that a query
    // to the named server reads (see ServerListRecords::fromBytesForServer);
    // null when there is no usable entry.
    static std::shared_ptr<const ServerListRecords> loadForServer(const QString &sourcePath, const QString &host);
    // The part that routing a name under the top-level domain tld reads
    // (see ServerListRecords::fromBytesForDomain); null when there is no
    // usable entry.
    static std::shared_ptr<const ServerListRecords> loadForDomain(const QString &sourcePath, const QString &tld,
                                                                  const QStringList &hosts);
    // Whether an entry is stored for the list file as it is, without reading
    // its records: it was made from a list that parsed, byte for byte the same.
    static bool holds(const QString &sourcePath);
    // Stores records for the list file whose bytes are source (nothing when
    // the file holds other bytes by now); a failure only costs the next start a parse.
    static void store(const QString &sourcePath, const QByteArray &source, const ServerListRecords &records);

    // Where the entry of a list file lives.
    static QString entryPath(const QString &sourcePath);

private:
    class Entry;
};
