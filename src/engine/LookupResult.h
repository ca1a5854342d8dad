// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

#include "engine/LookupStatus.h"
#include "engine/ResolutionEvents.h"

// Read from the answers above the engine (src/facts); the engine only
// carries them.
struct AnswerFacts;

// The whole of one lookup as every front end reads it: how the resolution
// ended, the verdict, the facts, whose answer counts and where it came from.
// The window's facts card and status bar, the command line's exit status and
// JSON, batch rows and the history take their verdict from here and read no
// answer again.
struct LookupResult
{
    // A server that could not be reached or read, and why.
    struct ServerFailure
    {
        QString server;
        QString why;
        quint16 port = 0; // 0 where it is not known

        // "whois.example.net:43: host not found": where and how it failed.
        QString text() const;
    };

    ResolutionOutcome outcome;
    LookupStatus status = LookupStatus::Failed;
    QString server; // whose answer counts; empty when none came
    QString error;  // why there is no answer; empty for an answer
    QList<ServerFailure> failures; // in the order they happened
    QString throttledBy; // the host that refused for now, in lower case
    qint64 retryAfterMs = 0; // how long it asked to be left alone; 0 when it did not say
    bool fromCache = false;
    bool cut = false; // a shown answer was cut before its end
    // As FactsReport::json gives them; empty where no facts were read.
    QJsonObject facts;
    // The same facts for views that lay them out; null where none were read.
    std::shared_ptr<const AnswerFacts> answerFacts;

    QString statusName() const { return lookupStatusName(status); }
    // Why a failed lookup failed, naming the server and the step where it
    // can ("whois.example.net:43: host not found"); else the error.
    QString failureText() const;
    // The status as batch rows and the history word it: a domain's record is
    // "registered", a query refused "invalid", else the status name.
    QString word() const;
    // The status a row's word stands for; rows older than the statuses said
    // "unknown" for what found nothing.
    static std::optional<LookupStatus> statusOfWord(const QString &word);
};

Q_DECLARE_METATYPE(LookupResult)
