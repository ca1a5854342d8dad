// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class StoreConnection;

// The queries the user ran, one entry per query and server choice with the
// last time it ran and what it came to, on one connection of the store.
class LookupHistory
{
public:
    struct Entry
    {
        QString query;
        QString target; // empty: smart resolution; else host:port
        qint64 ranMs = 0;
        QString status; // as LookupResult words it
    };

    explicit LookupHistory(StoreConnection &connection);

    // Adds the entry, or moves the one of the same query and target to now.
    bool add(const Entry &entry);
    // The newest first.
    QList<Entry> recent(int limit) const;
    // Distinct queries, the newest first, for completion.
    QStringList queries(int limit) const;
    bool clear();

private:
    StoreConnection &m_connection;
};
