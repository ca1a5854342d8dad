// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/LogLineHtml.h"

#include "engine/LogEventText.h"

// Builds one HTML log line from an event. The arguments are escaped before they are put into
// words, because the result is placed inside markup. The tone then decides: plain, heading and
// step lines return at once, the others take style and colour from the marker.
QString LogLineHtml::of(const LogEvent &event, const LogLineMarker &marker)
{
    QStringList values;
    values.reserve(event.args.size());
    for (const QString &arg : event.args)
        values << arg.toHtmlEscaped();
    const QString words = LogEventText::words(event, values);
    using Tone = LogEventText::Tone;
    LogLineMarker::Kind kind;
    switch (LogEventText::tone(event.kind)) {
    case Tone::Plain: return QStringLiteral("> ") + words;
    case Tone::Heading: return QStringLiteral("> <b>%1</b>").arg(words);
    case Tone::Step: return QStringLiteral("> <i>%1</i>").arg(words);
    case Tone::Information: kind = LogLineMarker::Information; break;
    case Tone::Warning: kind = LogLineMarker::Warning; break;
    // A tone without a case of its own is shown as an error, which also leaves the kind set on
    // every path below.
    case Tone::Error:
    default: kind = LogLineMarker::Error; break;
    }
    // Filled in one pass, so a '%' in the words is never read as a marker.
    return LogEventText::fill(QStringLiteral("> <span style=\"%1 color: %2;\">%3</span>"),
                              {marker.style(kind), marker.colourName(kind), words});
}
