// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class ServerList;

// The user's server list as the program uses it now. Windows, dialogs and
// batches take their snapshot here; a reload makes a new snapshot and swaps
// it in, while whoever holds the old one keeps it unchanged. Any thread.
class CurrentServerList
{
public:
    // The snapshot of the user's list, made anew when the file's bytes
    // changed since the last one; an empty list when it cannot be read.
    static std::shared_ptr<const ServerList> get();
    // A snapshot made now, with the RDAP bootstrap files as they are now:
    // for after the updater stored new files.
    static std::shared_ptr<const ServerList> reload();
    // The part of the user's list a query to the named server reads (see
    // ServerList::readForServer), read now and kept by no one else; an empty
    // list when it cannot be read.
    static std::shared_ptr<const ServerList> forServer(const QString &host);
    // The part of the user's list that routing a domain name under tld
    // reads (see ServerList::readForDomain), kept by no one else; an empty
    // list when it cannot be read.
    static std::shared_ptr<const ServerList> forDomain(const QString &tld, const QStringList &hosts);
};
