// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// One thing a check of the watch list reports about a name.
struct WatchEvent
{
    enum class Kind {
        Change,     // a field differs from the snapshot before
        Expiry,     // the name expires within the warning window (or has expired)
        NotChecked, // no answer came; the last good snapshot stands
    };

    Kind kind = Kind::Change;
    QString name;
    qint64 timeMs = 0; // of the snapshot, or of the failed check
    // A change:
    QString field;
    QString before;
    QString after;
    // A near expiry:
    QDate expires;
    int days = 0; // from today; negative once expired
    // A name not checked:
    QString error;
};
