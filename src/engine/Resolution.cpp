// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Resolution.h"

#include "config/ServerList.h"
#include "engine/IdnQuery.h"
#include "engine/InputValidator.h"
#include "engine/ResolutionSink.h"
#include "engine/QueryPlan.h"
#include "engine/SmartResolver.h"

namespace {

// A name with a dot and no spaces: what a named server is asked in its
// ASCII form when it holds other letters.
bool looksLikeDomain(const QString &query)
{
    const QString trimmed = query.trimmed();
    return trimmed.contains(QLatin1Char('.')) && !trimmed.contains(QLatin1Char(' '))
        && !trimmed.contains(QLatin1Char('@'));
}

} // namespace

Resolution::Resolution(const ServerList &config, const ResolutionOptions &options,
                       ResolutionSink &sink)
    : m_config(config)
    , m_options(options)
    , m_sink(sink)
    , m_exchange(options, sink)
{
}

ResolutionOutcome Resolution::run(const QString &query, const QString &host, quint16 port)
{
    const QString reduced = QueryPlan::reduce(query, m_sink);
    const ResolutionOutcome outcome = host.isEmpty() || port == 0
        ? SmartResolver(m_config, m_options, m_sink, m_exchange).resolve(reduced)
        : direct(host, port, reduced);
    if (outcome.kind == ResolutionOutcome::Kind::Cancelled)
        m_sink.log({LogEvent::Kind::Stopped, {}});
    return outcome;
}

ResolutionOutcome Resolution::direct(const QString &host, quint16 port, const QString &query)
{
    // A named server gets the query as typed, but never an empty one or one
    // that would end the request line early.
    if (const QString why = InputValidator::problemForNamedServer(query); !why.isEmpty()) {
        m_sink.log({LogEvent::Kind::QueryRefused, {why}});
        return ResolutionOutcome::refusal(why);
    }
    m_sink.log({LogEvent::Kind::DirectStarted, {host, QString::number(port), query}});
    // A domain name goes in its ASCII form, which every server reads.
    QString wire = query;
    if (IdnQuery::isInternational(query) && looksLikeDomain(query)) {
        if (const QString ascii = IdnQuery::toAscii(query); !ascii.isEmpty()) {
            m_sink.log({LogEvent::Kind::IdnConverted, {query, ascii}});
            wire = ascii;
        }
    }
    ResolutionOutcome outcome;
    WhoisTransport::Answer answer;
    if (!m_exchange.askWhois(host, port, wire, m_config.serverForName(host), answer, outcome.errorText,
                             outcome.errorCode)) {
        // A stopped exchange ends without an answer; that is no network failure.
        if (m_sink.cancelled()) {
            outcome.kind = ResolutionOutcome::Kind::Cancelled;
            return outcome;
        }
        m_sink.log({LogEvent::Kind::SocketError, {outcome.errorText}});
        outcome.kind = ResolutionOutcome::Kind::NetworkFailure;
        outcome.failure = ResolutionOutcome::Failure::NamedServer;
        return outcome;
    }
    // A named server's answer is shown whatever it says; the verdict is for
    // those who read facts from it.
    const AnswerVerdict verdict =
        SmartResolver::verdictOf(answer.text, m_config.isNotFoundAnswer(answer.text, m_options.patternBudgetMs));
    m_sink.chunk({host, answer.text, verdict, true, answer.cut});
    m_sink.exchange({host, answer.bytes, answer.text});
    // Stopped while the answer came: what arrived is shown, but the lookup
    // did not complete.
    if (m_sink.cancelled()) {
        outcome.kind = ResolutionOutcome::Kind::Cancelled;
        return outcome;
    }
    // A cut answer is no completed request; the log said where it was cut.
    if (!answer.cut)
        m_sink.log({LogEvent::Kind::DirectCompleted, {}});
    outcome.kind = verdict == AnswerVerdict::NoMatch || verdict == AnswerVerdict::Empty
        ? ResolutionOutcome::Kind::NoRecords
        : ResolutionOutcome::Kind::Answered;
    return outcome;
}
