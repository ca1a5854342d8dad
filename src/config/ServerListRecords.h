// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "config/ServerListReader.h"
#include "config/ServerRecord.h"


// The server records of one list file, built once from its parts and shared
// read-only by every configuration that loads the file (see ServerListCache).
struct ServerListRecords
{
    bool hasDate = false;
    QString date;                        // root "datetime" as written
    std::vector<ServerRecord> exact; // "exactname" servers, file order
    std::vector<ServerRecord> masks; // "regexname" servers, file order
    // The list's fallback server, the last one marked so: an index into exact,
    // or exact.size() + i for masks[i]; -1 for none.
    int fallbackServer = -1;
    QStringList notFoundMasks;

    static ServerListRecords fromContent(const ServerListReader::Content &content);
    // The record of one "server" element; none when it names no server or
    // no known type. fallbackServer tells whether the element is marked so.
    static std::optional<ServerRecord> build(const ServerElement &element, bool *fallbackServer);

    // The compact binary form of the disk cache, for this machine only;
    // fromBytes() is false for data that is not exactly what toBytes() made.
    QByteArray toBytes() const;
    bool fromBytes(QByteArrayView bytes);
    // What a query to the named server reads of those bytes: of the exact
    // records only the one a lookup of host by name finds, every mask record,
    // and the no-match patterns. The fallback server stays only when it is one
    // of the records kept. Steps over the other records without decoding them.
    bool fromBytesForServer(QByteArrayView bytes, const QString &host);
    // What routing a domain name under the top-level domain tld (lower
    // case, ASCII) reads: every exact record whose domains may match such a
    // name (see ListPatternShape::domainLiteral), every record named one of
    // hosts, the fallback server, every mask record and the no-match patterns.
    // A lookup of such a name, of hosts by name and of the fallback server
    // finds what it finds in the whole list; any other may find nothing.
    bool fromBytesForDomain(QByteArrayView bytes, const QString &tld, const QStringList &hosts);

    friend bool operator==(const ServerListRecords &, const ServerListRecords &) = default;
};
