// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "watch/WatchSnapshot.h"

// What changed from one snapshot of a name to the next, on the fields that
// matter to a holder: status, registrar, expiry, the set of name servers,
// DNSSEC and the registrant organisation. A change of status is reported
// alone, since the other fields come and go with it; the registrant
// organisation only counts where both snapshots show it, and a field the
// server withheld in either snapshot counts nowhere. The updated date never
// counts.
class SnapshotDiff
{
public:
    struct Change
    {
        QString field; // a key of the facts: status, registrar, expires, ...
        QString before; // as shown; empty for a value not known
        QString after;
    };

    // The fields compared, in the order they are reported.
    static QStringList fields();
    // A field's value in a snapshot as it is shown: name servers sorted and
    // joined with ", ", dates as given.
    static QString value(const WatchSnapshot &snapshot, const QString &field);
    static QList<Change> changes(const WatchSnapshot &before, const WatchSnapshot &after);
    // The day a snapshot says the name expires; invalid when it says none.
    static QDate expiry(const WatchSnapshot &snapshot);
};
