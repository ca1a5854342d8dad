// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

#include "engine/LookupResult.h"
#include "engine/ResolutionSink.h"

// Watches what a lookup reports on its way to another sink (when there is
// one) and gives the lookup its one verdict at the end. The facts, read above
// the engine, may add what the answers say of a name: available or reserved.
class LookupJudge : public ResolutionSink
{
    Q_DECLARE_TR_FUNCTIONS(LookupJudge)
public:
    explicit LookupJudge(ResolutionSink *forward = nullptr);

    void log(const LogEvent &event) override;
    void exchange(const RawExchange &exchange) override;
    void chunk(const AnswerChunk &chunk) override;
    bool cancelled() const override;

    // factsSay: Available or Reserved when the facts tell so, else none.
    LookupResult verdict(const ResolutionOutcome &outcome,
                         std::optional<LookupStatus> factsSay = std::nullopt) const;

private:
    void failed(const QString &why);
    void asking(const QString &host, const QString &port);
    void askingService(const QString &url);

    ResolutionSink *m_forward;
    QString m_asking;        // the host of the exchange under way
    quint16 m_askingPort = 0;
    QString m_lastServer;    // whoever spoke last
    QString m_recordServer;  // whose shown record came last
    QString m_throttledBy;
    qint64 m_retryAfterMs = 0;
    QList<LookupResult::ServerFailure> m_failures;
    bool m_record = false;   // some answer was a record
    bool m_noMatch = false;  // some registry said "not found"
    bool m_recordAfterNoMatch = false; // a record was shown after the last "not found"
    bool m_local = false;
    bool m_unavailable = false; // an RDAP service answered 503
    bool m_cut = false;      // a shown answer was cut before its end
};
