// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

struct ServerRecord;
class ServerList;

// The user's choices about servers, kept in the settings: the servers the
// user added, the fallback server and whether it takes every request, and
// the host:port choices a server chooser offers. A change is announced on
// the signal hub. Any thread; a list passed in is only read.
class ServerSettings
{
public:
    // The chooser's entry for smart resolution.
    static QString smartServerName();
    // "host:port" with 43 as the default port; smartServerName() and text
    // that names no server unchanged.
    static QString normalizeHostName(const QString &host);
    // The three hosts moved to the front of the choices, in promotion order.
    static QStringList promotedHosts();

    // The fallback server: the list's fallback server, or the one named in the
    // settings with the list's record of it; null when there is none.
    // Valid while the list lives.
    static const ServerRecord *fallbackServer(const ServerList &list);
    // The host fallbackServer() looks up by name; empty when it takes the
    // list's fallback server or the setting names no server.
    static QString fallbackHost();
    // Stores the fallback; the list's own fallback server is stored as "default".
    static void setFallbackServer(QString server, const ServerList &list);
    static bool isFallbackExclusive();
    static void setFallbackExclusive(bool exclusive);

    // The servers the user added, those the settings name usably.
    static QStringList userServers();
    static void saveUserServers(const QStringList &servers);
    // Adds a server, normalised, unless it is no server or among the
    // choices already; true when it was added.
    static bool addUserServer(const QString &server, const ServerList &list);
    // The host:port choices offered to the user: the list's WHOIS servers and
    // the user's, sorted, promoted hosts first.
    static QStringList serverChoices(const ServerList &list);
};
