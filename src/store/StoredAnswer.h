// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "engine/LookupStatus.h"
#include "engine/ResolutionEvents.h"

class ResolutionSink;

// A lookup as the cache keeps it: what the servers said (every exchange and
// every chunk, in the order they came), the facts read from it and when.
struct StoredAnswer
{
    struct Event
    {
        bool isChunk = false; // else a raw exchange
        QString server;
        QString text;
        AnswerVerdict verdict = AnswerVerdict::Answer;
        bool shown = true;
        bool cut = false; // a chunk the time-out or a size cap ended early
        bool unencrypted = false; // an RDAP chunk that came over plain HTTP
        bool local = false; // answered by the program itself
    };

    QString query;  // as it was asked
    QString target; // empty: smart resolution; else host:port
    QString server;
    QString status;
    ResolutionOutcome::Kind outcome = ResolutionOutcome::Kind::Answered;
    QList<Event> events;
    QByteArray facts; // JSON
    qint64 fetchedMs = 0;

    // Whether a lookup that ended so is kept: whatever a server said, a "not
    // found" included (smart resolution without a fallback server ends such a
    // lookup as ambiguous); never a failure, a refusal or a stop.
    static bool keeps(ResolutionOutcome::Kind outcome)
    {
        using Kind = ResolutionOutcome::Kind;
        return outcome == Kind::Answered || outcome == Kind::NoRecords || outcome == Kind::Ambiguous;
    }

    // Whether a lookup of this verdict is kept: what it learned, never a
    // refusal for now or a stop.
    static bool keeps(LookupStatus status) { return lookupStatusLearned(status); }

    // Hands the exchanges and chunks to sink as a resolution would.
    void replay(ResolutionSink &sink) const;

    QByteArray encodedEvents() const;
    // False when the bytes are not events of this form.
    static bool decodeEvents(const QByteArray &bytes, QList<Event> *events);
};
