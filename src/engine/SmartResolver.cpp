// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SmartResolver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "config/RdapBootstrap.h"
#include "config/ServerList.h"
#include "engine/CompiledPatterns.h"
#include "engine/GatewayEndpoint.h"
#include "engine/ProtocolOrder.h"
#include "engine/InputValidator.h"
#include "engine/RdapResolution.h"
#include "engine/ReferralScanner.h"
#include "engine/RefusalAnswer.h"
#include "engine/ResolutionOptions.h"
#include "engine/ResolutionSink.h"
#include "engine/ServerExchange.h"
#include "engine/ResponseFilters.h"
#include "engine/ThrottledAnswer.h"
#include "engine/TrashRemover.h"

namespace {

using Kind = LogEvent::Kind;

bool isHttp(const ServerRecord &server)
{
    return server.type == ServerRecord::HttpGet || server.type == ServerRecord::HttpPost;
}

QString protocolName(int type)
{
    switch (type) {
    case ServerRecord::Whois: return QStringLiteral("WHOIS");
    case ServerRecord::RWhois: return QStringLiteral("RWHOIS");
    case ServerRecord::HttpGet: return QStringLiteral("HTTP GET");
    case ServerRecord::HttpPost: return QStringLiteral("HTTP POST");
    case ServerRecord::Rdap: return QStringLiteral("RDAP");
    default: return QString();
    }
}

// An outcome that carries a kind only, with no failure and no error text.
ResolutionOutcome ended(ResolutionOutcome::Kind kind)
{
    ResolutionOutcome outcome;
    outcome.kind = kind;
    return outcome;
}

} // namespace

SmartResolver::SmartResolver(const ServerList &config, const ResolutionOptions &options, ResolutionSink &sink,
                             ServerExchange &exchange, int nesting)
    : m_config(config)
    , m_options(options)
    , m_sink(sink)
    , m_exchange(exchange)
    , m_nesting(nesting)
{
}

// The order decides: a blank answer is Empty and a rate-limit notice is Throttled even when
// noMatch is set, so a throttled server is not reported as having no record.
AnswerVerdict SmartResolver::verdictOf(const QString &answer, bool noMatch)
{
    if (answer.trimmed().isEmpty())
        return AnswerVerdict::Empty;
    if (ThrottledAnswer::matches(answer))
        return AnswerVerdict::Throttled;
    return noMatch ? AnswerVerdict::NoMatch : AnswerVerdict::Answer;
}

QString SmartResolver::localAnswerSource()
{
    return QCoreApplication::translate("SmartResolver", "local answer");
}

// Prepares the query, settles what needs no server, tries RDAP where the route puts it first, then
// loops. Each helper returns an outcome to end the request, or nullopt to go on; what happens next
// is then carried by m_server, which is the server to ask or null once the chain is done.
ResolutionOutcome SmartResolver::resolve(const QString &query)
{
    using Outcome = ResolutionOutcome::Kind;
    const QString trimmed = query.trimmed();
    m_sink.log({Kind::SmartStarted, {InputValidator::shown(trimmed)}});

    // Classify, and find the first server to ask.
    const QueryPlan::Prepared prepared = QueryPlan::prepare(m_config, trimmed);
    if (const std::optional<ResolutionOutcome> settled = reportPrepared(prepared))
        return *settled;
    const ClassifiedQuery &classified = prepared.classified;
    // m_prepared stays the full query for the whole resolution. m_current is what the next server
    // gets, and is rebuilt from m_prepared for each shorter retry, referral or fallback.
    m_prepared = classified.query;
    m_current = m_prepared;
    m_retries = 0;
    m_suffixKnown = prepared.suffixKnown;
    m_referral = ServerRecord();
    m_server = prepared.server;
    m_answered = false;
    m_fallback = false;

    const QueryPlan::Route route = QueryPlan::route(classified, prepared.server, m_options);
    if (!route.order.reason.isEmpty())
        m_sink.log({Kind::ProtocolChosen, {m_prepared, route.order.reason}});
    if (route.order.first != ProtocolOrder::First::Whois) {
        // An empty base tells askRdap to find the service through the bootstrap; only a route
        // without WHOIS names the list's own service here.
        const QUrl base = route.noWhois
            ? QueryPlan::listedRdapService(*prepared.server, route.bootstrap, m_prepared)
            : QUrl();
        if (const std::optional<ResolutionOutcome> settled = askRdapFirst(
                classified, base, route.order.first == ProtocolOrder::First::RdapOnly, m_failure))
            return *settled;
    }

    // Ask the server, then the servers its answers refer to; once the chain
    // is done, RDAP or the fallback server may start another.
    for (;;) {
        std::optional<ResolutionOutcome> settled;
        // afterListedServers either ends the request or points m_server at the fallback server, in
        // which case the loop goes round again.
        if (!m_server)
            settled = afterListedServers(classified);
        else if (m_sink.cancelled())
            settled = ended(Outcome::Cancelled);
        else
            settled = askListedServer(classified);
        if (settled)
            return *settled;
    }
}

// Logs what preparing did to the query and settles the two cases that need no server: a refusal
// and a local answer. The refusal is tested first, so a refused query logs none of its
// conversions.
std::optional<ResolutionOutcome> SmartResolver::reportPrepared(const QueryPlan::Prepared &prepared)
{
    if (!prepared.refusal.isEmpty()) {
        m_sink.log({Kind::QueryRefused, {prepared.refusal}});
        return ResolutionOutcome::refusal(prepared.refusal);
    }
    const ClassifiedQuery &classified = prepared.classified;
    if (!classified.asdot.isEmpty())
        m_sink.log({Kind::AsdotConverted, {classified.asdot, classified.query}});
    if (!prepared.localAnswer.isEmpty()) {
        m_sink.log({Kind::AnsweredLocally, {prepared.localAnswer}});
        AnswerChunk local{localAnswerSource(), prepared.localAnswer, AnswerVerdict::Answer, true};
        local.local = true;
        m_sink.chunk(local);
        return ended(ResolutionOutcome::Kind::Answered);
    }
    if (classified.cidrRemoved)
        m_sink.log({Kind::CidrRemoved, {}});
    // Asdot input has its own log line above, so the removed prefix is not mentioned a second
    // time.
    if (classified.asPrefixRemoved && classified.asdot.isEmpty())
        m_sink.log({Kind::AsPrefixRemoved, {}});
    if (!prepared.typedName.isEmpty())
        m_sink.log({Kind::IdnConverted, {prepared.typedName, classified.query}});
    if (prepared.idnFailed)
        m_sink.log({Kind::IdnFailed, {classified.query}});
    if (!prepared.hostName.isEmpty())
        m_sink.log({Kind::RegisteredDomain, {classified.query, prepared.hostName}});
    // Only a notice: resolve() carries on without a listed server, and the fallback server may
    // still be asked.
    if (classified.kind == ClassifiedQuery::Handle && !prepared.server)
        m_sink.log({Kind::HandleUnresolvable, {}});
    return std::nullopt;
}

// Asks m_server once and decides what follows. Leaving m_server unchanged means the same server
// again with a shorter name, a new pointer means a referral, and null hands over to
// afterListedServers.
std::optional<ResolutionOutcome> SmartResolver::askListedServer(const ClassifiedQuery &classified)
{
    using Outcome = ResolutionOutcome::Kind;
    const ServerRecord &server = *m_server;
    // Recorded before the exchange, so a referral back to this host and port is recognised
    // whatever comes of the request. Retries insert the same key again, which changes nothing.
    m_asked.insert(serverKey(server.name, server.port));
    if (server.type == ServerRecord::Rdap) {
        // The list's RDAP service; its answers hold no referral lines.
        m_answered = askRdap(classified, RdapLookup::serviceBase(server), true, &m_failure)
                == RdapLookup::Outcome::Answered
            || m_answered;
        m_named = nullptr;
        m_server = nullptr;
        return std::nullopt;
    }
    m_sink.log({Kind::RequestStarted, {protocolName(server.type), server.name,
                                       QString::number(server.port), m_current}});

    const AdaptedQuery adapted = ServerQueryAdapter::adapt(server, classified.kind,
                                                           classified.autonomousSystem, m_current);
    // From here m_current is the text the template made. It is never adapted a second time,
    // because retries, referrals and the fallback all start from m_prepared again.
    m_current = adapted.text;

    WhoisTransport::Answer received;
    ResolutionOutcome attempt;
    // A referral goes to the addresses its target was judged by.
    attempt.failure = m_exchange.ask(server, adapted, received, attempt.errorText, attempt.errorCode,
                                     m_server == &m_referral ? m_referralAddresses : QList<QHostAddress>());
    if (attempt.failure != ResolutionOutcome::Failure::None) {
        if (m_sink.cancelled())
            return ended(Outcome::Cancelled);
        attempt.kind = Outcome::NetworkFailure;
        m_sink.log({Kind::SocketError, {attempt.errorText}});
        // RDAP may still answer; otherwise the failure ends the request.
        if (!m_options.rdapFallback || m_rdapAsked)
            return attempt;
        // Kept instead of returned, so that afterListedServers can try RDAP first if nothing has
        // answered yet. Unless RDAP answers or the user cancels, this failure is what the request
        // ends with.
        m_failure = attempt;
        m_server = nullptr;
        return std::nullopt;
    }
    // The sink gets the answer as received. This has to come before the text is moved into
    // m_answer and cleaned there.
    m_sink.exchange({server.name, received.bytes, received.text});
    const bool cut = received.cut;
    m_answer = std::move(received.text);
    // A reference, so the cleaning below edits m_answer itself, the text that afterListedServers
    // later hands to disambiguate.
    QString &answer = m_answer;
    if (isHttp(server))
        cleanHttpAnswer(server, answer);

    if (const QString refusing = RefusalAnswer::refusingLine(answer); !refusing.isEmpty()) {
        // No answer at all: RDAP may have one, as after a failure.
        m_sink.log({Kind::ServiceRefused, {server.name, refusing}});
        // After an earlier answer the refusal only ends the chain: no failure is stored, and the
        // request still counts as answered.
        if (!m_answered) {
            ResolutionOutcome refused;
            refused.kind = Outcome::NetworkFailure;
            refused.failure = ResolutionOutcome::Failure::Whois;
            refused.errorText = QCoreApplication::translate(
                "SmartResolver", "%1 does not answer for this query: %2").arg(server.name, refusing);
            if (!m_options.rdapFallback || m_rdapAsked)
                return refused;
            m_failure = refused;
        }
        m_server = nullptr;
        return std::nullopt;
    }
    // Tested before removeTrash, so the not-found patterns see the wording of the server with its
    // notices still in place.
    if (m_config.isNotFoundAnswer(answer, m_options.patternBudgetMs)) {
        m_sink.log({Kind::NoRecords, {}});
        m_sink.chunk({server.name, answer, verdictOf(answer, true), false, cut});
        // The same server again, with a shorter name.
        if (classified.kind == ClassifiedQuery::Domain && retryShorter())
            return std::nullopt;
    } else {
        // Trash removal can leave nothing, for example when the answer held only notices. That is
        // then treated as no record and may lead to a shorter name.
        removeTrash(server, answer);
        const AnswerVerdict verdict = verdictOf(answer, false);
        if (verdict == AnswerVerdict::Empty) {
            m_sink.log({Kind::NoRecords, {}});
            if (classified.kind == ClassifiedQuery::Domain && retryShorter()) {
                m_sink.chunk({server.name, answer, verdict, false, cut});
                return std::nullopt;
            }
        }
        m_sink.chunk({server.name, answer, verdict, true, cut});
        if (!cut)
            m_sink.log({Kind::RequestCompleted, {}});
        // Any answer that was neither not-found nor retried counts, including an empty or
        // throttled one. With this set, afterListedServers asks neither RDAP nor the fallback
        // server.
        m_answered = true;
    }

    // Referrals, never from the fallback server's answer.
    m_named = m_config.serverForName(server.name);
    // m_named is set even for the fallback server, because disambiguate needs its pattern. A
    // not-found answer that was not retried also gets here, so its referrals are still followed.
    if (m_fallback || !m_named || m_named->referralMasks.isEmpty()) {
        m_server = nullptr;
        return std::nullopt;
    }
    bool boundReached = false;
    m_server = followReferral(server, *m_named, answer, boundReached);
    // Reaching the limit ends the request here, without RDAP, the fallback server or
    // disambiguation.
    if (boundReached)
        return ended(m_answered ? Outcome::Answered : Outcome::NoRecords);
    if (m_server) {
        // The new server gets the full query and its own count of shorter retries, whatever the
        // previous one was asked.
        m_current = m_prepared;
        m_retries = 0;
        m_fallback = false;
    }
    return std::nullopt;
}

// Runs whenever m_server is null and tries what is left in a fixed order: RDAP, a stored failure,
// the fallback server, the RDAP failure, then Ambiguous. It can run twice, before and after the
// fallback server; m_rdapAsked and m_fallback keep either step from being repeated.
std::optional<ResolutionOutcome> SmartResolver::afterListedServers(const ClassifiedQuery &classified)
{
    using Outcome = ResolutionOutcome::Kind;
    // Nothing answered: RDAP before the fallback server, whether the
    // list's server found nothing, failed, or the list names none.
    if (!m_answered && !m_rdapAsked && m_options.rdapFallback) {
        // No failure pointer is passed, so m_failure keeps the error of the listed server. A
        // failed RDAP request is still held in m_rdapFailure and is reported only if the fallback
        // server brings nothing either.
        if (askRdap(classified, QUrl(), false, nullptr) == RdapLookup::Outcome::Answered)
            return ended(Outcome::Answered);
    }
    if (m_sink.cancelled())
        return ended(Outcome::Cancelled);
    // Comes before the test of m_answered, so a referral that failed ends the request as a failure
    // even after an earlier server answered.
    if (m_failure.failed())
        return m_failure;
    if (!m_answered) {
        const ServerRecord *fallbackServer =
            m_fallback || !m_options.fallbackServer ? nullptr : &*m_options.fallbackServer;
        if (fallbackServer) {
            m_sink.log({Kind::QueryingFallback, {fallbackServer->name}});
            m_server = fallbackServer;
            m_current = m_prepared;
            m_retries = 0;
            m_fallback = true;
            return std::nullopt;
        }
        if (m_rdapFailure.failed())
            return m_rdapFailure;
        m_sink.log({Kind::Ambiguous, {m_prepared}});
        return ended(Outcome::Ambiguous);
    }
    // The nested request reports through the same sink. Its outcome replaces this one only when it
    // failed; otherwise the address query stays answered.
    if (classified.kind == ClassifiedQuery::Ip) {
        if (const std::optional<ResolutionOutcome> nested = disambiguate(m_named, m_answer);
            nested && nested->failed())
            return *nested;
    }
    return ended(Outcome::Answered);
}

// Asks RDAP before any WHOIS server. A nullopt result means WHOIS should go on; with only set,
// each path returns an outcome, because no other protocol is left to try.
std::optional<ResolutionOutcome> SmartResolver::askRdapFirst(const ClassifiedQuery &classified, const QUrl &base,
                                                             bool only, ResolutionOutcome &failure)
{
    using Outcome = ResolutionOutcome::Kind;
    const std::optional<RdapLookup::Outcome> rdap = askRdap(classified, base, false, &failure);
    if (m_sink.cancelled())
        return ended(Outcome::Cancelled);
    if (rdap == RdapLookup::Outcome::Answered)
        return ended(Outcome::Answered);
    // A registry's 404 is its "no match"; WHOIS would say no more. A rate
    // limit is reported as it is (the throttled answer says so).
    if (rdap == RdapLookup::Outcome::NotFound || rdap == RdapLookup::Outcome::Throttled)
        return ended(Outcome::NoRecords);
    if (only) {
        if (failure.failed())
            return failure;
        if (rdap == RdapLookup::Outcome::Unusable) {
            ResolutionOutcome unusable;
            unusable.kind = Outcome::NetworkFailure;
            unusable.failure = ResolutionOutcome::Failure::Rdap;
            unusable.errorText = QCoreApplication::translate("SmartResolver", "The RDAP service gave no usable answer");
            return unusable;
        }
        // Reached when askRdap had no request to make, or when the service gave neither a failure
        // nor an answer of the kinds handled above.
        m_sink.log({Kind::Ambiguous, {m_prepared}});
        return ended(Outcome::Ambiguous);
    }
    // Nothing from RDAP: WHOIS is asked as if RDAP had not been. A failure
    // is said to be one, not that RDAP had nothing.
    if (failure.failed())
        m_sink.log({Kind::ProtocolFailed, {QStringLiteral("RDAP"), failure.errorText, QStringLiteral("WHOIS")}});
    else
        m_sink.log({Kind::ProtocolFallback, {QStringLiteral("RDAP"), QStringLiteral("WHOIS")}});
    // Here failure is m_failure of the caller. Left set, it would make afterListedServers return
    // the RDAP error even after WHOIS had answered.
    failure = ResolutionOutcome();
    return std::nullopt;
}

// Asks base, or the service found through the bootstrap when base is empty. Returns nullopt when
// nothing was asked. The handles flag goes to queryFor, and only the list's own RDAP service sets
// it.
std::optional<RdapLookup::Outcome> SmartResolver::askRdap(const ClassifiedQuery &classified, const QUrl &base,
                                                          bool handles, ResolutionOutcome *failure)
{
    // Set before the query is even built, so a query RDAP cannot express is not tried again by
    // afterListedServers.
    m_rdapAsked = true;
    std::optional<RdapLookup::Query> query = RdapResolution::queryFor(classified, m_prepared, handles);
    if (!query)
        return std::nullopt;
    query->registered = m_suffixKnown;
    if (base.isEmpty()) {
        // Tested only without a base: a service named by the caller is asked even for special-use
        // names.
        if (RdapResolution::isSpecialUse(*query)) {
            m_sink.log({Kind::RdapNotAsked, {m_prepared}});
            return std::nullopt;
        }
        m_sink.log({Kind::AskingRdap, {m_prepared}});
    }
    QElapsedTimer clock;
    clock.start();
    ResolutionOutcome attempt;
    // A copy, so that the callback, gate and referral policy of this request do not change the
    // shared options.
    RdapLookup::Options options = m_options.rdap;
    options.client.cancelled = [this] { return m_sink.cancelled(); };
    options.gate = m_options.gate;
    options.referrals = m_options.referrals;
    const RdapLookup::Outcome outcome =
        RdapResolution::run(m_sink, options, *query, base, attempt.errorText, attempt.errorCode);
    m_exchange.count(clock.nsecsElapsed());
    // A cancelled request is not recorded as a failure; the callers test for cancellation
    // themselves and end as Cancelled.
    if (outcome == RdapLookup::Outcome::Failed && !m_sink.cancelled()) {
        // A refused redirect has its own log line already.
        if (attempt.errorCode != RdapClient::RefusedRedirect)
            m_sink.log({Kind::SocketError, {attempt.errorText}});
        attempt.kind = ResolutionOutcome::Kind::NetworkFailure;
        attempt.failure = ResolutionOutcome::Failure::Rdap;
        m_rdapFailure = attempt;
        if (failure)
            *failure = attempt;
    }
    // The service answered, but with nothing RDAP reads: a failure of its
    // own, which the log already told.
    if (outcome == RdapLookup::Outcome::Malformed && failure) {
        attempt.kind = ResolutionOutcome::Kind::NetworkFailure;
        attempt.failure = ResolutionOutcome::Failure::Unreadable;
        *failure = attempt;
    }
    return outcome;
}

// The list's pattern runs before the HTML is stripped, so it can still match on tags. A pattern
// that does not compile is skipped and the answer goes on without it.
void SmartResolver::cleanHttpAnswer(const ServerRecord &server, QString &answer) const
{
    if (!server.preStrip.isEmpty()) {
        const QRegularExpression pattern = CompiledPatterns::search(server.preStrip, false);
        if (pattern.isValid())
            ResponseFilters::preStrip(answer, pattern, m_options.patternBudgetMs);
    }
    if (server.stripHtml)
        ResponseFilters::stripHTML(answer, server.stripHtmlStupid);
}

void SmartResolver::removeTrash(const ServerRecord &server, QString &answer)
{
    if (server.trashMasks.isEmpty())
        return;
    // Servers end lines with CR LF, and the patterns' blank line is "\n\n".
    answer.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Filtering works on a copy, so the answer can be kept whole if the result is rejected below.
    // The converted line ends stay either way.
    QString filtered = answer;
    const PatternGiveUps giveUps = TrashRemover::remove(server.trashMasks, filtered, m_options.trashBudgetMs);
    reportGiveUps(giveUps, Kind::TrashPatternTooCostly, Kind::TrashOutOfTime, m_options.trashBudgetMs);
    // A pattern that runs past its notice must not take the record with it.
    if (TrashRemover::holdsRecordLine(answer) && !TrashRemover::holdsRecordLine(filtered)) {
        m_sink.log({Kind::TrashKeptRecord, {server.name}});
        return;
    }
    answer = std::move(filtered);
}

void SmartResolver::reportGiveUps(const PatternGiveUps &giveUps, LogEvent::Kind abandoned,
                                  LogEvent::Kind outOfTime, int budgetMs)
{
    for (const QString &pattern : giveUps.abandonedPatterns)
        m_sink.log({abandoned, {pattern}});
    if (giveUps.outOfTime)
        m_sink.log({outOfTime, {QString::number(budgetMs / 1000)}});
}

// Prepares m_current for another try at the same server, or returns false when no shorter name is
// worth asking. Starting from a.b.c.d with a template that adds no dots, the first retry asks
// b.c.d and the second c.d; after that fewer than two dots remain.
bool SmartResolver::retryShorter()
{
    // Counted before the tests, so m_retries is also the number of labels to drop below.
    ++m_retries;
    if (m_suffixKnown || m_retries > 2 || m_current.count(QLatin1Char('.')) < 2)
        return false;
    m_sink.log({Kind::RetryShorter, {}});
    static const QRegularExpression firstLabel(
        QRegularExpression::anchoredPattern(QStringLiteral("([^\\.]*\\.)(.*)")),
        QRegularExpression::DotMatchesEverythingOption);
    // Starts from the full query each time, since m_current may hold the text of a template by
    // now.
    m_current = m_prepared;
    for (int i = 0; i < m_retries; ++i) {
        const QRegularExpressionMatch m = firstLabel.match(m_current);
        if (!m.hasMatch())
            break;
        m_current = m.captured(2);
    }
    return true;
}

ServerRecord SmartResolver::referralRecord(const Referral &referral) const
{
    // The whole record of a server the list knows, so that its dialect,
    // filters and patterns all come along; only the port may differ.
    ServerRecord record;
    if (const ServerRecord *known = m_config.serverForName(referral.host)) {
        record = *known;
        record.isExact = true;
    } else {
        // An unknown server has no dialect of its own, so its templates pass the query through
        // unchanged.
        record.domQuery = QStringLiteral("%1");
        record.handleQuery = QStringLiteral("%1");
    }
    record.name = referral.host;
    // "rwhois://" asks for the RWHOIS exchange, on its own port unless one is named.
    if (referral.rwhois && record.type != ServerRecord::RWhois) {
        record.type = ServerRecord::RWhois;
        record.port = 4321;
    }
    // Applied last, so a port named in the referral overrides both the list's port and the RWHOIS
    // default. A referral that switches the record to RWHOIS goes to 4321 without a port, and to
    // 4343 if it names 4343.
    if (referral.port)
        record.port = *referral.port;
    return record;
}

// Scans the answer for a server not asked yet, has the policy judge it, and returns it as
// &m_referral. Null means there is no further server; boundReached tells the limit apart from an
// answer that simply holds no usable referral.
const ServerRecord *SmartResolver::followReferral(const ServerRecord &asked, const ServerRecord &named,
                                                  const QString &answer, bool &boundReached)
{
    QString alreadyAsked;
    ServerRecord target;
    PatternGiveUps scan;
    std::optional<Referral> referral;
    // A target the policy refuses is passed over and the scan goes on; the
    // look-ups it needs stay out of the scan's time budget.
    QSet<QString> refused;
    // Each pass judges at most one target. A refused one is remembered and the scan starts over,
    // so an answer full of refused targets costs no more than maxRefusedReferrals judgements.
    for (int candidates = 0; candidates < maxRefusedReferrals; ++candidates) {
        referral = ReferralScanner::find(
            answer, named.referralMasks, named.name,
            [&](const Referral &candidate) {
                ServerRecord record = referralRecord(candidate);
                const QString key = serverKey(record.name, record.port);
                if (refused.contains(key))
                    return false;
                if (m_asked.contains(key)) {
                    // Only the first such name is kept, and it is logged only if no other target
                    // turns up.
                    if (alreadyAsked.isEmpty())
                        alreadyAsked = candidate.shownName;
                    return false;
                }
                target = std::move(record);
                return true;
            },
            &scan, m_options.referralBudgetMs);
        reportGiveUps(scan, Kind::ReferralPatternTooCostly, Kind::ReferralOutOfTime,
                      m_options.referralBudgetMs);
        if (!referral || m_sink.cancelled())
            break;
        const ReferralPolicy::Decision decision = judge(asked, target);
        // Stored together with the verdict, so the exchange connects to the very addresses that
        // were judged instead of looking the name up again.
        m_referralAddresses = decision.addresses;
        if (decision.allowed || m_sink.cancelled())
            break;
        m_sink.log({Kind::ReferralRefused, {referral->shownName, decision.reason}});
        refused.insert(serverKey(target.name, target.port));
        referral.reset();
    }
    if (m_sink.cancelled())
        return nullptr;

    if (!referral) {
        if (!alreadyAsked.isEmpty())
            m_sink.log({Kind::ReferralAlreadyAsked, {alreadyAsked}});
        return nullptr;
    }
    // Counts referrals over the whole chain and is tested only once a target was found. A chain
    // that uses up its allowance but meets no further referral therefore ends normally.
    if (m_referralsFollowed >= m_options.maxReferrals) {
        m_sink.log({Kind::ReferralLimit, {referral->shownName}, m_options.maxReferrals});
        boundReached = true;
        return nullptr;
    }
    m_sink.log({Kind::ReferralFound, {referral->shownName}});
    ++m_referralsFollowed;
    // asked may refer to m_referral itself when a referred server refers onward, so the member is
    // overwritten only after the last use of asked.
    m_referral = target;
    return &m_referral;
}

ReferralPolicy::Decision SmartResolver::judge(const ServerRecord &from, const ServerRecord &target) const
{
    const auto cancelled = [this] { return m_sink.cancelled(); };
    // The policy has to judge the endpoint the exchange will connect to, and for a gateway that
    // comes from GatewayEndpoint, not from the record's name.
    if (isHttp(target)) {
        const GatewayEndpoint gateway = GatewayEndpoint::of(target);
        return m_options.referrals.check(ServerExchange::hostOf(from), gateway.host, gateway.port,
                                         ReferralPolicy::Protocol::Https, cancelled);
    }
    return m_options.referrals.check(ServerExchange::hostOf(from), target.name, target.port,
                                     ReferralPolicy::Protocol::Whois, cancelled);
}

// Looks for the line of an address answer that names a more specific network and runs a nested
// resolution for the text its pattern captures. Returns nullopt when there is no usable pattern,
// no matching line, or the nesting limit is reached.
std::optional<ResolutionOutcome> SmartResolver::disambiguate(const ServerRecord *named,
                                                             const QString &answer)
{
    if (!named || named->ipAdjustment.isEmpty())
        return std::nullopt;
    const QRegularExpression pattern = CompiledPatterns::whole(named->ipAdjustment);
    if (!pattern.isValid())
        return std::nullopt;
    // The last line that names a network wins.
    for (qsizetype end = answer.size(); end >= 0;) {
        // Walks the lines from the end. In "a\nb" end is 3 and start 1, giving "b"; then end is 1
        // and start -1, giving "a". Zero needs its own case because lastIndexOf reads a position
        // of -1 as the last character, and the loop would start over.
        const qsizetype start = end == 0 ? -1 : answer.lastIndexOf(QLatin1Char('\n'), end - 1);
        // Trimming also drops the carriage return, which is still there when removeTrash had no
        // patterns to apply.
        const QString line = answer.mid(start + 1, end - start - 1).trimmed();
        end = start;
        const QRegularExpressionMatch m = pattern.match(line);
        if (!m.hasMatch())
            continue;
        const QString picked = m.captured(1);
        if (m_nesting >= m_options.maxNesting) {
            m_sink.log({Kind::DisambiguationTooDeep, {picked}, m_options.maxNesting});
            return std::nullopt;
        }
        m_sink.log({Kind::Disambiguation, {}});
        // A request of its own, as if the picked text had been typed.
        return SmartResolver(m_config, m_options, m_sink, m_exchange, m_nesting + 1)
            .resolve(QueryPlan::reduce(picked, m_sink));
    }
    return std::nullopt;
}

// The port is part of the key, so another port on the same host counts as another server.
// Whois.Example.net on port 43 gives "whois.example.net:43".
QString SmartResolver::serverKey(const QString &host, int port)
{
    return host.toLower() + QLatin1Char(':') + QString::number(port);
}
