// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/AnswerRecorder.h"

#include "facts/FactLabels.h"
#include "facts/FactsReport.h"

AnswerRecorder::AnswerRecorder(ResolutionSink *forward, const QString &query)
    : m_forward(forward)
    , m_facts(FactLabels::shipped())
{
    m_facts.setQuery(query);
}

void AnswerRecorder::log(const LogEvent &event)
{
    if (m_forward)
        m_forward->log(event);
}

void AnswerRecorder::exchange(const RawExchange &exchange)
{
    m_events << StoredAnswer::Event{false, exchange.server, exchange.text, AnswerVerdict::Answer, true};
    m_textSize += exchange.text.size();
    m_facts.addExchange(exchange);
    if (m_forward)
        m_forward->exchange(exchange);
}

void AnswerRecorder::chunk(const AnswerChunk &chunk)
{
    m_events << StoredAnswer::Event{true, chunk.server, chunk.text, chunk.verdict, chunk.shown};
    m_textSize += chunk.text.size();
    if (chunk.verdict == AnswerVerdict::Throttled) {
        m_throttled = true;
        m_throttledServer = chunk.server;
    }
    m_cut = m_cut || (chunk.cut && chunk.shown);
    m_facts.addChunk(chunk);
    if (m_forward)
        m_forward->chunk(chunk);
}

bool AnswerRecorder::cancelled() const
{
    return m_forward && m_forward->cancelled();
}

bool AnswerRecorder::throttled() const
{
    return m_throttled;
}

LookupResult AnswerRecorder::result(const ResolutionOutcome &outcome) const
{
    using Kind = ResolutionOutcome::Kind;
    LookupResult result;
    const AnswerFacts facts = m_facts.facts();
    result.facts = FactsReport::json(facts);
    // The server whose record was shown last: the registrar's after the
    // registry's; else whoever spoke last.
    for (auto event = m_events.crbegin(); event != m_events.crend(); ++event) {
        if (event->isChunk && event->shown && event->verdict == AnswerVerdict::Answer) {
            result.server = event->server;
            break;
        }
    }
    if (result.server.isEmpty() && !m_events.isEmpty())
        result.server = m_events.last().server;

    if (outcome.kind == Kind::NetworkFailure) {
        result.status = QStringLiteral("failed");
        result.error = outcome.errorText;
    } else if (outcome.kind == Kind::Cancelled) {
        result.status = QStringLiteral("unknown");
        result.error = tr("Stopped before it was done");
    } else if (m_throttled || (facts.kind == AnswerFacts::Kind::Domain
                               && facts.domain.availability == Availability::Throttled)) {
        result.status = QStringLiteral("throttled");
        result.error = tr("The server refused to answer for now (a rate limit or quota)");
    } else if (facts.kind == AnswerFacts::Kind::Domain && facts.domain.availability != Availability::Unknown) {
        result.status = FactsReport::statusName(facts.domain.availability);
    } else if (outcome.kind == Kind::Answered) {
        result.status = QStringLiteral("answered");
    } else {
        result.status = QStringLiteral("unknown");
        result.error = outcome.kind == Kind::Ambiguous ? tr("No server answers for this query")
                                                       : tr("No records found");
    }
    if (m_cut && result.error.isEmpty())
        result.error = tr("The answer was cut before its end: the time-out or a size limit ended it");
    return result;
}
