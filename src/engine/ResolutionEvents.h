// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a resolution reports, as plain data: no markup, no colours. Front ends
// give the events their own form (the window's HTML log, the command line's
// text and JSON).

// One step of the narration. The arguments fill the kind's template in order;
// they are raw text, exactly as typed or received.
struct LogEvent
{
    enum class Kind {
        QueryChanged,          // typed, reduced
        DirectStarted,         // host, port, query
        DirectCompleted,
        SmartStarted,          // query
        RequestStarted,        // protocol, host, port, query
        RequestCompleted,
        SocketError,           // error text
        AnswerCutLines,        // line cap
        AnswerCutBytes,        // byte cap
        AnswerCutTime,         // seconds of the time-out
        RedirectNotFollowed,   // target
        CidrRemoved,
        AsPrefixRemoved,
        IdnConverted,          // typed, ASCII form
        IdnFailed,             // name
        RegisteredDomain,      // registered domain, the name typed
        HandleUnresolvable,
        NoRecords,
        ServiceRefused,        // server, the line that refuses
        RetryShorter,
        RdapNotAsked,          // query
        AskingRdap,            // query
        ProtocolChosen,        // query, which protocol comes first and why
        ProtocolFallback,      // protocol that had nothing, protocol asked now
        ProtocolFailed,        // protocol that failed, why, protocol asked now
        QueryingFallback,      // server
        Ambiguous,             // query
        TrashPatternTooCostly, // pattern
        TrashOutOfTime,        // seconds
        TrashKeptRecord,       // server: its trash patterns would remove every record line
        ReferralPatternTooCostly, // pattern
        ReferralOutOfTime,     // seconds
        ReferralAlreadyAsked,  // server
        ReferralLimit,         // server; count: the limit
        ReferralFound,         // server
        DisambiguationTooDeep, // picked text; count: the limit
        Disambiguation,
        RdapBootstrapService,  // service, query
        RdapRedirectService,   // query, service
        RdapNoService,         // query
        RdapRedirect,          // target
        RdapAnswerCut,         // server
        RdapHttpStatus,        // status
        RdapWaiting,           // server, status, seconds asked to wait
        RdapThrottled,         // server, status
        RdapUnusable,          // error text
        RdapRegistrarRefused,  // link, why
        RdapRegistrarRecord,   // link
        RdapRegistrarFailed,   // error text
        QueryRefused,          // what is wrong
        AnsweredLocally,       // the answer
        AsdotConverted,        // typed, plain number
        Stopped,               // the request was stopped before it was done
        StoredAnswer,          // query, age (see LogEventText::age), when fetched
        NothingStored,         // query
        ReferralRefused,       // target, why
        RedirectRefused,       // where from, where to, why
        RdapUnavailable,       // server, status: 503, the wait it asks too long or none
        RdapPlainHttp,         // host, why HTTPS failed: asked again over plain HTTP
    };

    Kind kind;
    QStringList args;
    int count = -1; // the number of a plural form; -1 when the kind has none
};

// What an answer told the resolution.
enum class AnswerVerdict {
    Answer,  // a record: shown and read
    NoMatch, // a registry's "not found" text
    Empty,   // nothing left once the trash was removed
    Throttled, // a refusal for now: a rate limit or quota, neither record nor "not found"
};

// One answer as the resolution judged it, after the server's filters.
struct AnswerChunk
{
    QString server;
    QString text;
    AnswerVerdict verdict = AnswerVerdict::Answer;
    // Whether the resolution presents it as an answer: smart resolution
    // passes over what found nothing, a named server's answer is shown as
    // it is. Front ends show these; readers of facts take every chunk.
    bool shown = true;
    // The time-out or a size cap ended the answer before the server did.
    bool cut = false;
    // An RDAP answer that came over plain HTTP: its service could not be
    // reached over HTTPS.
    bool unencrypted = false;
    // Answered by the program itself, without a server: "server" is only
    // the name shown for it.
    bool local = false;
    // A refusal for now: how long the server asked to be left alone
    // ("Retry-After"), in milliseconds; 0 when it named no time.
    qint64 retryAfterMs = 0;
};

// One exchange as it came off the wire: the bytes received and their text.
struct RawExchange
{
    QString server;
    QByteArray bytes;
    QString text;
};

// How a resolution ended.
struct ResolutionOutcome
{
    enum class Kind {
        Answered,       // at least one answer was a record
        NoRecords,      // every server asked found nothing
        Ambiguous,      // no server answers for the query
        NetworkFailure, // an exchange failed; errorText says how
        Cancelled,      // stopped before it was done
        Refused,        // the query cannot be right; errorText says why, nothing was sent
    };
    // Which exchange failed. Unreadable: an answer came whole, but it is
    // no RDAP document (malformed JSON, no object class); no network failure.
    enum class Failure { None, NamedServer, Whois, HttpGet, HttpPost, Rdap, Unreadable };

    Kind kind = Kind::NoRecords;
    Failure failure = Failure::None;
    QString errorText;
    int errorCode = 0;

    bool failed() const { return kind == Kind::NetworkFailure; }
    // What a window reports as an error: a failed exchange, or a query refused.
    bool endsInError() const { return failed() || kind == Kind::Refused; }

    // A query refused before anything was sent; -1 is no socket's error code.
    static ResolutionOutcome refusal(const QString &why)
    {
        ResolutionOutcome outcome;
        outcome.kind = Kind::Refused;
        outcome.errorText = why;
        outcome.errorCode = -1;
        return outcome;
    }
};
