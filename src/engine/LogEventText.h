// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "engine/LogLineMarker.h"
#include "engine/ResolutionEvents.h"

// The words of each log event, in the two forms the front ends show: the
// window's HTML line (marked lines take their kind's style and colour) and
// plain text. Both come from one template per kind, so they never drift
// apart; arguments are escaped for HTML and left as they are in plain text.
class LogEventText
{
    Q_DECLARE_TR_FUNCTIONS(LogEventText)
public:
    static QString html(const LogEvent &event, const LogLineMarker &marker);
    static QString plain(const LogEvent &event);
    // How old a stored answer is, in words: the largest whole unit.
    static QString age(qint64 seconds);

    // Replaces %1 to %9 in one pass with values[0] to values[8], so a '%' in
    // a value is never read as a place marker; a marker without a value stays.
    static QString fill(const QString &lineTemplate, const QStringList &values);
};
