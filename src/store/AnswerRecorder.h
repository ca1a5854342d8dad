// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "engine/LookupJudge.h"
#include "engine/LookupResult.h"
#include "engine/ResolutionSink.h"
#include "facts/FactCollector.h"
#include "store/StoredAnswer.h"

// Passes everything a lookup reports on to another sink (when there is
// one) and keeps what the cache and the lookup's result need of it: the
// exchanges and chunks in order, and the facts read from them.
class AnswerRecorder : public ResolutionSink
{
public:
    AnswerRecorder(ResolutionSink *forward, const QString &query);

    void log(const LogEvent &event) override;
    void exchange(const RawExchange &exchange) override;
    void chunk(const AnswerChunk &chunk) override;
    bool cancelled() const override;

    const QList<StoredAnswer::Event> &events() const { return m_events; }
    qint64 textSize() const { return m_textSize; }
    // The lookup's whole result: the judge's verdict with the facts' word on
    // the name, and the facts.
    LookupResult result(const ResolutionOutcome &outcome) const;

private:
    LookupJudge m_judge;
    FactCollector m_facts;
    QList<StoredAnswer::Event> m_events;
    qint64 m_textSize = 0;
};
