// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the server list lives, and the start-up work that puts a list there:
// the one-time copy of a machine-wide list, the shipped list on a first start,
// and the shipped list again when it is newer than the stored one.
class ServerListLocation
{
    Q_DECLARE_TR_FUNCTIONS(ServerListLocation)
public:
    // serverslist.xml in the per-user application config folder.
    static QString userListPath();
    // serverslist.xml in the XDG system config folder, "" when there is none.
    static QString machineListPath();
    // The list compiled into the program, ":/data/serverslist.xml".
    static QString shippedListPath();

    // Replaces the three paths (an empty string keeps the default) and lets
    // the next prepareUserList() run again. For tests.
    static void overridePaths(const QString &user, const QString &machine, const QString &shipped);
    static void resetOverrides();

    // Runs provision() with the current paths once per process.
    static void prepareUserList();
    // Creates the user folder; when no user list exists copies the machine-wide
    // one, or else the shipped one; then replaces the user list by the shipped
    // one when the shipped "datetime" is newer. A user list that cannot be
    // read (cut short by a crash or a full disk, or junk) is moved aside as
    // serverslist.xml.corrupt-<time> and replaced the same way, with a
    // notice. Returns true when it wrote.
    static bool provision(const QString &user, const QString &machine, const QString &shipped);
    // The notices of provision() not taken yet, each one sentence for the
    // user; they are in the log already.
    static QStringList takeNotices();

    // The "datetime" of a list file, invalid when unreadable or refused.
    static QDateTime listDateOf(const QString &path);
    // The date of a list whose root has this "datetime" attribute; a list
    // without a usable date is dated as the reader dates it.
    static QDateTime listDate(const QString &datetime);
};
