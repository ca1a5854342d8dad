// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/LookupVerdict.h"

#include "facts/FactLabels.h"
#include "facts/FactsReport.h"

namespace {

// What the facts say of the name, in the words of a lookup's status.
std::optional<LookupStatus> statusOf(const AnswerFacts &facts)
{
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

LookupVerdict::LookupVerdict(ResolutionSink *forward, const QString &query)
    : m_judge(forward)
    , m_facts(FactLabels::shipped())
{
    m_facts.setQuery(query);
}

void LookupVerdict::log(const LogEvent &event)
{
    m_judge.log(event);
}

void LookupVerdict::exchange(const RawExchange &exchange)
{
    m_facts.addExchange(exchange);
    m_judge.exchange(exchange);
}

void LookupVerdict::chunk(const AnswerChunk &chunk)
{
    m_facts.addChunk(chunk);
    m_judge.chunk(chunk);
}

bool LookupVerdict::cancelled() const
{
    return m_judge.cancelled();
}

LookupResult LookupVerdict::result(const ResolutionOutcome &outcome) const
{
    auto facts = std::make_shared<const AnswerFacts>(m_facts.facts());
    LookupResult result = m_judge.verdict(outcome, statusOf(*facts));
    result.facts = FactsReport::json(*facts);
    // One status: where the verdict is more than "a record came", the facts
    // say what it says.
    if (result.status != LookupStatus::Answered && result.facts.contains(QLatin1String("status")))
        result.facts.insert(QStringLiteral("status"), result.statusName());
    result.answerFacts = std::move(facts);
    return result;
}
