// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPair>
#include <QStringList>

#include <variant>

#include "engine/LogEventText.h"
#include "engine/ResolutionSink.h"

// Keeps everything a resolution reports, in order: log lines as plain text
// (a request's start as "start host:port query"), raw answers, and the chunks
// it shows with their lines. steps holds the log events and the chunks as
// they came, in one sequence, for tests of what happened in which order.
class RecordingSink : public ResolutionSink
{
public:
    QStringList logLines;
    QStringList raws;
    QList<QPair<QString, QStringList>> answers;
    QList<AnswerChunk> chunks;
    QList<std::variant<LogEvent, AnswerChunk>> steps;

    void log(const LogEvent &event) override
    {
        steps.append(event);
        if (event.kind == LogEvent::Kind::RequestStarted) {
            logLines.append(QStringLiteral("start %1:%2 %3")
                           .arg(event.args.value(1), event.args.value(2), event.args.value(3)));
            return;
        }
        logLines.append(LogEventText::plain(event));
    }
    void exchange(const RawExchange &exchange) override { raws.append(exchange.text); }
    void chunk(const AnswerChunk &chunk) override
    {
        chunks.append(chunk);
        steps.append(chunk);
        if (chunk.shown)
            answers.append({chunk.server, chunk.text.split(QLatin1Char('\n'))});
    }

    bool logContains(const QString &part) const
    {
        for (const QString &l : logLines)
            if (l.contains(part))
                return true;
        return false;
    }
};
