// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/LookupJudge.h"
#include "engine/LookupResult.h"
#include "engine/ResolutionSink.h"
#include "facts/FactCollector.h"

// A lookup's one verdict: watches what the lookup reports on its way to
// another sink (when there is one), reads the facts from the answers, and
// at the end gives the engine judge's verdict with the facts' word on the
// name, and the facts. Whether the answers came from a server or were
// replayed from a store makes no difference.
class LookupVerdict : public ResolutionSink
{
public:
    LookupVerdict(ResolutionSink *forward, const QString &query);

    void log(const LogEvent &event) override;
    void exchange(const RawExchange &exchange) override;
    void chunk(const AnswerChunk &chunk) override;
    bool cancelled() const override;

    LookupResult result(const ResolutionOutcome &outcome) const;

private:
    LookupJudge m_judge;
    FactCollector m_facts;
};
