// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "engine/ResolutionEvents.h"

// The words of each log event: one template per kind and the tone of its
// line. The command line shows them as plain text; the window marks them up
// by their tone (query/LogLineHtml), so the two never drift apart.
class LogEventText
{
    Q_DECLARE_TR_FUNCTIONS(LogEventText)
public:
    // How a line stands out: a request's heading, a step of it, or a note of
    // one of three kinds that the settings give colours and styles.
    enum class Tone { Plain, Heading, Step, Information, Warning, Error };

    static Tone tone(LogEvent::Kind kind);
    // The event's template, translated, with values in place of its arguments.
    static QString words(const LogEvent &event, const QStringList &values);
    // "> " and the words with the arguments as they are.
    static QString plain(const LogEvent &event);
    // How old a stored answer is, in words: the largest whole unit.
    static QString age(qint64 seconds);

    // Replaces %1 to %9 in one pass with values[0] to values[8], so a '%' in
    // a value is never read as a place marker; a marker without a value stays.
    static QString fill(const QString &lineTemplate, const QStringList &values);
};
