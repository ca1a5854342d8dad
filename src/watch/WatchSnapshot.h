// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

// What one check of a watched name learned: the lookup's word on the name
// and the facts read from its answer, with the time of the check.
struct WatchSnapshot
{
    QString name;     // the watched name
    qint64 takenMs = 0; // milliseconds since the epoch, UTC; 0: no snapshot
    QString status;   // registered, available, reserved
    QJsonObject facts; // as FactsReport::json gives them

    bool isValid() const { return takenMs > 0; }
};
