// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "engine/ResolutionSink.h"
#include "facts/FactCollector.h"
#include "store/LookupResult.h"
#include "store/StoredAnswer.h"

// Passes everything a lookup reports on to another sink (when there is
// one) and keeps what the cache and a batch need of it: the exchanges and
// chunks in order, and the facts read from them.
class AnswerRecorder : public ResolutionSink
{
    Q_DECLARE_TR_FUNCTIONS(AnswerRecorder)
public:
    AnswerRecorder(ResolutionSink *forward, const QString &query);

    void log(const LogEvent &event) override;
    void exchange(const RawExchange &exchange) override;
    void chunk(const AnswerChunk &chunk) override;
    bool cancelled() const override;

    const QList<StoredAnswer::Event> &events() const { return m_events; }
    qint64 textSize() const { return m_textSize; }
    // A server refused to answer for now.
    bool throttled() const;
    // The server of the last answer that refused; empty when none did.
    QString throttledServer() const { return m_throttledServer; }
    AnswerFacts facts() const { return m_facts.facts(); }
    LookupResult result(const ResolutionOutcome &outcome) const;

private:
    ResolutionSink *m_forward;
    FactCollector m_facts;
    QList<StoredAnswer::Event> m_events;
    qint64 m_textSize = 0;
    bool m_throttled = false;
    QString m_throttledServer;
    bool m_cut = false; // a shown answer was cut before its end
};
