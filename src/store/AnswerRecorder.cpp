// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/AnswerRecorder.h"

#include "facts/FactLabels.h"
#include "facts/FactsReport.h"

namespace {

// What the facts say of the name, in the words of a lookup's status.
std::optional<LookupStatus> statusOf(const AnswerFacts &facts)
{
    // Facts of another kind give no status, nor do Registered and Unknown; the judge then gets
    // only the outcome to go by.
    if (facts.kind != AnswerFacts::Kind::Domain)
        return std::nullopt;
    switch (facts.domain.availability) {
    case Availability::Available: return LookupStatus::Available;
    case Availability::Reserved: return LookupStatus::Reserved;
    case Availability::Throttled: return LookupStatus::Throttled;
    case Availability::Registered:
    case Availability::Unknown: break;
    }
    return std::nullopt;
}

} // namespace

// The forward sink goes to the judge alone, and every event reaches it through there. The
// collector learns the query before any exchange or chunk arrives.
AnswerRecorder::AnswerRecorder(ResolutionSink *forward, const QString &query)
    : m_judge(forward)
    , m_facts(FactLabels::shipped())
{
    m_facts.setQuery(query);
}

void AnswerRecorder::log(const LogEvent &event)
{
    m_judge.log(event);
}

void AnswerRecorder::exchange(const RawExchange &exchange)
{
    // The leading false marks an exchange, where chunk() stores true. An exchange is recorded with
    // a fixed verdict and as shown. Recording comes before forwarding, so events() already holds
    // the entry when the judge is called.
    m_events << StoredAnswer::Event{false, exchange.server, exchange.text, AnswerVerdict::Answer, true};
    m_textSize += exchange.text.size();
    m_facts.addExchange(exchange);
    m_judge.exchange(exchange);
}

void AnswerRecorder::chunk(const AnswerChunk &chunk)
{
    m_events << StoredAnswer::Event{true, chunk.server, chunk.text, chunk.verdict, chunk.shown, chunk.cut,
                                     chunk.unencrypted, chunk.local};
    m_textSize += chunk.text.size();
    m_facts.addChunk(chunk);
    m_judge.chunk(chunk);
}

bool AnswerRecorder::cancelled() const
{
    return m_judge.cancelled();
}

LookupResult AnswerRecorder::result(const ResolutionOutcome &outcome) const
{
    // One snapshot of the facts serves the status, the JSON and the shared pointer in the result,
    // so the three come from the same reading.
    auto facts = std::make_shared<const AnswerFacts>(m_facts.facts());
    LookupResult result = m_judge.verdict(outcome, statusOf(*facts));
    result.facts = FactsReport::json(*facts);
    // One status: where the verdict is more than "a record came", the facts
    // say what it says.
    if (result.status != LookupStatus::Answered && result.facts.contains(QLatin1String("status")))
        result.facts.insert(QStringLiteral("status"), result.statusName());
    // Moved last, because statusOf() and json() above still read through this pointer.
    result.answerFacts = std::move(facts);
    return result;
}
