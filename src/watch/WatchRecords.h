// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "watch/WatchSnapshot.h"

class QSqlDatabase;
class QSqlError;
class StoreConnection;

// The watch list as the store keeps it, on one connection: the watched names
// and the snapshots of their checks. Names are taken as given; the caller
// makes them registered domains first.
class WatchRecords
{
public:
    struct Entry
    {
        QString name;
        qint64 addedMs = 0;
        WatchSnapshot latest; // invalid before the first good check
        QString enteredExpiry; // a day the user entered (ISO 8601); empty for none
    };
    // A snapshot with the one before it of the same name.
    struct Pair
    {
        WatchSnapshot before; // invalid for a name's first snapshot
        WatchSnapshot after;
    };

    explicit WatchRecords(StoreConnection &connection);

    // Adds the names not watched yet, in one transaction; nothing when it failed.
    std::optional<QStringList> add(const QStringList &names, qint64 nowMs);
    // Removes the names watched, with their snapshots; nothing when it failed.
    std::optional<QStringList> remove(const QStringList &names);

    // Every watched name with its newest snapshot, by name; nothing when the
    // store cannot be read.
    std::optional<QList<Entry>> entries() const;
    // Names whose newest snapshot was taken before the time, or that have none.
    QStringList takenBefore(qint64 timeMs) const;
    // A name's snapshots, the newest first, at most limit of them.
    QList<WatchSnapshot> history(const QString &name, int limit) const;
    // The snapshots taken since the time, each with the one before it, the
    // newest first.
    QList<Pair> pairsSince(qint64 timeMs) const;

    // Adds a snapshot inside a transaction of the caller's; previous gets the
    // name's newest snapshot before it (invalid when there was none). False
    // also when the name is no longer watched.
    static bool insert(QSqlDatabase &db, QSqlError &error, const WatchSnapshot &snapshot, WatchSnapshot *previous);
    // Sets (or with an empty day clears) the expiry a user entered, inside
    // a transaction of the caller's; false also when the name is not watched.
    static bool setEnteredExpiry(QSqlDatabase &db, QSqlError &error, const QString &name, const QString &day);
    // The entered expiry of a name, cleared in the same step, inside a
    // transaction of the caller's: the registry's date replaces it.
    static bool takeEnteredExpiry(QSqlDatabase &db, QSqlError &error, const QString &name, QString *day);
    // The entered expiry of a name; empty for none or a name not watched.
    QString enteredExpiry(const QString &name) const;

private:
    StoreConnection &m_connection;
};
