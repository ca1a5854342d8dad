// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LookupJudge.h"

#include <QUrl>


LookupJudge::LookupJudge(ResolutionSink *forward)
    : m_forward(forward)
{
}

void LookupJudge::log(const LogEvent &event)
{
    using Kind = LogEvent::Kind;
    switch (event.kind) {
    case Kind::DirectStarted: asking(event.args.value(0), event.args.value(1)); break;
    case Kind::RequestStarted: asking(event.args.value(1), event.args.value(2)); break;
    case Kind::RdapBootstrapService: askingService(event.args.value(0)); break;
    case Kind::RdapRedirectService: askingService(event.args.value(1)); break;
    case Kind::RdapRedirect: askingService(event.args.value(0)); break;
    case Kind::SocketError:
    case Kind::RdapUnusable:
    case Kind::RdapRegistrarFailed: failed(event.args.value(0)); break;
    //: Why an RDAP lookup failed; %1 the HTTP status code, a number.
    case Kind::RdapHttpStatus: failed(tr("HTTP status %1").arg(event.args.value(0))); break;
    case Kind::AnsweredLocally: m_local = true; break;
    case Kind::RdapUnavailable: m_unavailable = true; break;
    default: break;
    }
    if (m_forward)
        m_forward->log(event);
}

void LookupJudge::exchange(const RawExchange &exchange)
{
    m_lastServer = exchange.server;
    if (m_forward)
        m_forward->exchange(exchange);
}

void LookupJudge::chunk(const AnswerChunk &chunk)
{
    m_lastServer = chunk.server;
    m_cut = m_cut || (chunk.cut && chunk.shown);
    switch (chunk.verdict) {
    case AnswerVerdict::Answer:
        m_record = true;
        if (chunk.shown) {
            m_recordServer = chunk.server;
            m_recordAfterNoMatch = m_noMatch;
        }
        // A stored local answer comes back without its log line.
        if (chunk.local)
            m_local = true;
        break;
    case AnswerVerdict::NoMatch:
        m_noMatch = true;
        m_recordAfterNoMatch = false;
        break;
    case AnswerVerdict::Throttled:
        m_throttledBy = chunk.server.toLower();
        m_retryAfterMs = chunk.retryAfterMs;
        break;
    case AnswerVerdict::Empty: break;
    }
    if (m_forward)
        m_forward->chunk(chunk);
}

bool LookupJudge::cancelled() const
{
    return m_forward && m_forward->cancelled();
}

void LookupJudge::asking(const QString &host, const QString &port)
{
    m_asking = host;
    m_askingPort = port.toUShort();
}

void LookupJudge::askingService(const QString &url)
{
    const QUrl service(url);
    m_asking = service.host();
    m_askingPort = quint16(service.port(service.scheme() == QLatin1String("http") ? 80 : 443));
}

void LookupJudge::failed(const QString &why)
{
    m_failures << LookupResult::ServerFailure{m_asking, why, m_askingPort};
}

LookupResult LookupJudge::verdict(const ResolutionOutcome &outcome,
                                  std::optional<LookupStatus> factsSay) const
{
    using Kind = ResolutionOutcome::Kind;
    LookupResult result;
    result.outcome = outcome;
    result.failures = m_failures;
    result.throttledBy = m_throttledBy;
    result.retryAfterMs = m_retryAfterMs;
    result.cut = m_cut;
    // The registrar's record after the registry's; else whoever spoke last.
    result.server = m_recordServer.isEmpty() ? m_lastServer : m_recordServer;
    // A record shown after a "not found" (the fallback server's) is an
    // answer, whatever the registry said of the name.
    const bool saysNoName = factsSay == LookupStatus::Reserved
        || (factsSay == LookupStatus::Available && !m_recordAfterNoMatch);

    if (outcome.kind == Kind::Refused) {
        result.status = LookupStatus::Refused;
        result.error = outcome.errorText;
    } else if (outcome.kind == Kind::Cancelled) {
        result.status = LookupStatus::Stopped;
        result.error = tr("Stopped before it was done");
    // The facts read every statement of the answers: a name they find free
    // or reserved was not refused, whatever a notice said of limits.
    } else if ((!m_throttledBy.isEmpty() && !m_record && !saysNoName) || factsSay == LookupStatus::Throttled) {
        result.status = LookupStatus::Throttled;
        const QString by = m_throttledBy.isEmpty() ? result.server : m_throttledBy;
        result.error = m_unavailable ? tr("%1 answered that the service is unavailable for now").arg(by)
                                     : tr("%1 refused to answer for now (a rate limit or quota)").arg(by);
    } else if (outcome.failed() && !saysNoName && (m_record || !m_noMatch)) {
        // A registry's "not found" is an answer even where another server
        // failed afterwards; a record cut short by a failure is not.
        result.status = LookupStatus::Failed;
        result.error = outcome.errorText;
        if (result.failures.isEmpty())
            result.failures << LookupResult::ServerFailure{m_asking, outcome.errorText, m_askingPort};
    } else if (saysNoName) {
        result.status = *factsSay;
    } else if (outcome.failed()) {
        result.status = LookupStatus::Available;
    } else if (m_local) {
        result.status = LookupStatus::Local;
    } else if (outcome.kind == Kind::Answered) {
        result.status = LookupStatus::Answered;
    } else if (!m_failures.isEmpty() && !m_noMatch) {
        // Every server that might have known failed: nobody said the name
        // is free, so it is not "available".
        result.status = LookupStatus::Failed;
        result.error = m_failures.constLast().why;
    } else if (outcome.kind == Kind::Ambiguous && !m_noMatch) {
        result.status = LookupStatus::NoService;
        result.error = tr("No server answers for this query");
    } else {
        result.status = LookupStatus::Available;
        result.error = tr("No records found");
    }
    if (m_cut && result.error.isEmpty())
        result.error = tr("The answer was cut before its end: the time-out or a size limit ended it");
    return result;
}
