#include "engine/SmartResolver.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include "config/orvalisConfig.h"
#include "engine/CompiledPatterns.h"
#include "engine/GatewayEndpoint.h"
#include "engine/IdnQuery.h"
#include "engine/RdapResolution.h"
#include "engine/ReferralScanner.h"
#include "engine/TrashRemover.h"
#include "engine/WorkerRdapSink.h"
#include "engine/whoisThread.h"

namespace {

bool isHttp(const whoisServerConfig &server)
{
    return server.type == whoisServerConfig::HttpGet || server.type == whoisServerConfig::HttpPost;
}

// A port read from the list may be anything; the wire takes 16 bits.
quint16 wirePort(int port)
{
    return quint16(port);
}

} // namespace

SmartResolver::SmartResolver(whoisThread &worker, int nesting)
    : m_worker(worker)
    , m_config(worker.workerConfiguration())
    , m_nesting(nesting)
{
}

SmartResolver::Prepared SmartResolver::prepare(const orvalisConfig &config, const QString &query)
{
    Prepared prepared;
    prepared.classified = QueryClassifier::classify(query);
    ClassifiedQuery &classified = prepared.classified;
    switch (classified.kind) {
    case ClassifiedQuery::Ip:
        prepared.server = config.findConfigByIP(classified.query, true, false);
        break;
    case ClassifiedQuery::Domain:
        if (IdnQuery::isInternational(classified.query)) {
            const QString ascii = IdnQuery::toAscii(classified.query);
            if (ascii.isEmpty()) {
                prepared.idnFailed = true;
            } else {
                prepared.typedName = classified.query;
                classified.query = ascii;
            }
        }
        prepared.server = config.findConfigByDomainName(classified.query, true, false);
        break;
    case ClassifiedQuery::Handle:
        prepared.server = config.findConfigByHandle(classified.query, true);
        break;
    }
    return prepared;
}

SmartResolver::FirstRequest SmartResolver::firstRequest(orvalisConfig &config, const QString &query)
{
    FirstRequest first;
    const Prepared prepared = prepare(config, whoisThread::stripUrl(query).trimmed());
    first.classified = prepared.classified;
    first.server = prepared.server;
    if (!first.server) {
        first.server = config.getSuperServer();
        first.fallback = first.server != nullptr;
    }
    if (first.server) {
        first.query = QueryAdapter::adapt(*first.server, first.classified.kind,
                                          first.classified.autonomousSystem,
                                          first.classified.query);
    }
    return first;
}

int SmartResolver::resolve(const QString &query, QString &errorText, int &errorCode)
{
    // S1, S2: trim, announce.
    const QString trimmed = query.trimmed();
    m_worker.emitLine(tr("> <b>Starting smart whois request: query=%1</b>")
                          .arg(trimmed.toHtmlEscaped()));

    // S3: classify and find the first server.
    const Prepared prepared = prepare(m_config, trimmed);
    const ClassifiedQuery &classified = prepared.classified;
    if (classified.cidrRemoved)
        m_worker.emitLine(tr("> Sorry, CIDR part will be removed from query"));
    if (classified.asPrefixRemoved)
        m_worker.emitLine(tr("> Removing ASN prefix, will re-add as necessary"));
    if (!prepared.typedName.isEmpty()) {
        m_worker.emitLine(tr("> International domain name %1 will be asked as %2")
                              .arg(prepared.typedName.toHtmlEscaped(),
                                   classified.query.toHtmlEscaped()));
    }
    if (prepared.idnFailed) {
        m_worker.emitMarked(whoisThread::MessageKind::Warning,
                            tr("> <span style=\"%1 color: %2;\">International domain name %3 "
                               "has no ASCII form; it is asked as typed</span>"),
                            classified.query);
    }
    if (classified.kind == ClassifiedQuery::Handle && !prepared.server) {
        m_worker.emitMarked(whoisThread::MessageKind::Error,
                            tr("> <span style=\"%1 color: %2;\">Unable to determine how to "
                               "handle request</span>"));
    }

    m_prepared = classified.query;
    m_current = m_prepared;
    m_retries = 0;
    m_referral = whoisServerConfig();
    bool answered = false;
    bool fallback = false;
    const whoisServerConfig *current = prepared.server;
    const whoisServerConfig *named = nullptr;
    QStringList lines;
    // A transport failure of the list's server, held while RDAP is tried.
    int failure = 0;

    for (;;) {
        // S4: the main loop.
        while (current) {
            if (m_worker.quitRequested())
                return 0;
            const whoisServerConfig &server = *current;
            m_asked.insert(serverKey(server.name, server.port));
            if (server.type == whoisServerConfig::Rdap) {
                // The list's RDAP service; its answers hold no referral lines.
                bool failed = false;
                answered = askRdap(classified, RdapLookup::serviceBase(server), true, failed,
                                   errorText, errorCode) || answered;
                if (failed)
                    failure = -5;
                named = nullptr;
                break;
            }
            m_worker.requestMessage(server.type, server.name, server.port, m_current);

            const AdaptedQuery adapted = QueryAdapter::adapt(server, classified.kind,
                                                             classified.autonomousSystem, m_current);
            m_current = adapted.text;

            lines.clear();
            const int exchangeFailure = exchange(server, adapted, lines, errorText, errorCode);
            if (exchangeFailure < 0) {
                m_worker.emitMarked(whoisThread::MessageKind::Error,
                                    tr("> <span style=\"%1 color: %2;\">Socket error: %3</span>"),
                                    errorText);
                // RDAP may still answer; otherwise the failure ends the request.
                if (!RdapResolution::fallbackEnabled() || m_rdapAsked)
                    return exchangeFailure;
                failure = exchangeFailure;
                break;
            }
            m_worker.emitRaw(lines);
            if (isHttp(server))
                cleanHttpAnswer(server, lines);

            const QString noRecords = tr("> <span style=\"%1 color: %2\">No records found.</span>");
            if (m_config.isNotFoundAnswer(lines)) {
                m_worker.emitMarked(whoisThread::MessageKind::Warning, noRecords);
                if (classified.kind == ClassifiedQuery::Domain && retryShorter()) {
                    lines.clear();
                    continue;
                }
            } else {
                removeTrash(server, lines);
                bool retried = false;
                if (lines.join(QLatin1Char('\n')).trimmed().isEmpty()) {
                    m_worker.emitMarked(whoisThread::MessageKind::Warning, noRecords);
                    retried = classified.kind == ClassifiedQuery::Domain
                        && retryShorter();
                }
                if (retried) {
                    lines.clear();
                    continue;
                }
                m_worker.emitAnswer(server.name, lines);
                m_worker.emitLine(tr("> <i>Request completed succesfully</i>"));
                answered = true;
            }

            // Referrals, never from the fallback server's answer.
            named = m_config.findConfigByName(server.name);
            if (fallback || !named || named->referralMasks.isEmpty())
                break;
            bool boundReached = false;
            current = followReferral(*named, lines, boundReached);
            if (boundReached)
                return 0;
            if (current) {
                m_current = m_prepared;
                m_retries = 0;
                fallback = false;
            }
        }

        // S5: after the loop. Before the fallback server, RDAP: the list's
        // server found nothing or failed, or the list names none.
        if (!answered && !m_rdapAsked && RdapResolution::fallbackEnabled()) {
            bool failed = false;
            QString rdapErrorText;
            int rdapErrorCode = 0;
            if (askRdap(classified, QUrl(), false, failed, rdapErrorText, rdapErrorCode))
                return 0;
        }
        if (failure < 0)
            return failure;
        if (!answered) {
            const whoisServerConfig *superServer = fallback ? nullptr : m_config.getSuperServer();
            if (superServer) {
                m_worker.emitLine(tr("> Querying fallback server %1")
                                      .arg(superServer->name.toHtmlEscaped()));
                current = superServer;
                m_current = m_prepared;
                m_retries = 0;
                fallback = true;
                continue;
            }
            m_worker.emitMarked(whoisThread::MessageKind::Error,
                                tr("> <span style=\"%1 color: %2;\">Ambiguous query: %3</span>"),
                                m_prepared);
            return 0;
        }
        if (classified.kind == ClassifiedQuery::Ip)
            return disambiguate(named, lines, errorText, errorCode);
        return 0;
    }
}

int SmartResolver::exchange(const whoisServerConfig &server, const AdaptedQuery &query,
                            QStringList &lines, QString &errorText, int &errorCode)
{
    QElapsedTimer clock;
    clock.start();
    int result = 0;
    switch (server.type) {
    case whoisServerConfig::HttpGet: {
        const GatewayEndpoint gateway = GatewayEndpoint::of(server);
        if (m_worker.httpGetRequest(gateway.host, gateway.port,
                                    gateway.path + QLatin1Char('?') + query.wire, errorText,
                                    errorCode, lines, gateway.secure) < 0)
            result = -3;
        break;
    }
    case whoisServerConfig::HttpPost: {
        const GatewayEndpoint gateway = GatewayEndpoint::of(server);
        if (m_worker.httpPostRequest(gateway.host, gateway.port, gateway.path, query.wire,
                                     errorText, errorCode, lines, gateway.secure) < 0)
            result = -4;
        break;
    }
    default:
        if (m_worker.simpleRequest(server.name, wirePort(server.port), query.text, errorText,
                                   errorCode, lines, server.utf8,
                                   server.type == whoisServerConfig::RWhois) < 0)
            result = -2;
        break;
    }
    m_stats.networkNs += clock.nsecsElapsed();
    ++m_stats.exchanges;
    return result;
}

bool SmartResolver::askRdap(const ClassifiedQuery &classified, const QUrl &base, bool handles,
                            bool &failed, QString &errorText, int &errorCode)
{
    m_rdapAsked = true;
    const std::optional<RdapLookup::Query> query = RdapResolution::queryFor(classified, m_prepared, handles);
    if (!query)
        return false;
    if (base.isEmpty()) {
        if (RdapResolution::isSpecialUse(*query)) {
            m_worker.emitLine(tr("> RDAP not asked: no registry holds %1").arg(m_prepared.toHtmlEscaped()));
            return false;
        }
        m_worker.emitLine(tr("> Asking RDAP for %1").arg(m_prepared.toHtmlEscaped()));
    }
    WorkerRdapSink sink(m_worker);
    QElapsedTimer clock;
    clock.start();
    const RdapLookup::Outcome outcome = RdapResolution::run(sink, *query, base, errorText, errorCode);
    m_stats.networkNs += clock.nsecsElapsed();
    ++m_stats.exchanges;
    if (outcome == RdapLookup::Outcome::Failed) {
        failed = true;
        m_worker.emitMarked(whoisThread::MessageKind::Error,
                            tr("> <span style=\"%1 color: %2;\">Socket error: %3</span>"), errorText);
    }
    return outcome == RdapLookup::Outcome::Answered;
}

void SmartResolver::cleanHttpAnswer(const whoisServerConfig &server, QStringList &lines) const
{
    if (!server.preStrip.isEmpty()) {
        const QRegularExpression pattern = CompiledPatterns::search(server.preStrip, false);
        if (pattern.isValid())
            whoisThread::preStrip(lines, pattern);
    }
    if (server.stripHtml)
        whoisThread::stripHTML(lines, server.stripHtmlStupid);
}

void SmartResolver::removeTrash(const whoisServerConfig &server, QStringList &lines)
{
    if (server.trashMasks.isEmpty())
        return;
    QString text = lines.join(QLatin1Char('\n'));
    const PatternGiveUps giveUps = TrashRemover::remove(server.trashMasks, text);
    lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    reportGiveUps(giveUps,
                  tr("> <span style=\"%1 color: %2;\">Trash pattern %3 is too costly on this "
                     "answer; what it would remove is kept</span>"),
                  tr("> <span style=\"%1 color: %2;\">Trash removal stopped after %3 seconds; "
                     "the rest of the answer is kept as it came</span>"),
                  TrashRemover::budgetMs);
}

void SmartResolver::reportGiveUps(const PatternGiveUps &giveUps, const QString &abandonedLine,
                                  const QString &outOfTimeLine, int budgetMs)
{
    for (const QString &pattern : giveUps.abandonedPatterns)
        m_worker.emitMarked(whoisThread::MessageKind::Warning, abandonedLine, pattern);
    if (giveUps.outOfTime)
        m_worker.emitMarked(whoisThread::MessageKind::Warning, outOfTimeLine,
                            QString::number(budgetMs / 1000));
}

bool SmartResolver::retryShorter()
{
    ++m_retries;
    if (m_retries > 2 || m_current.count(QLatin1Char('.')) < 2)
        return false;
    m_worker.emitLine(tr("> Trying to remove left part of domain name"));
    static const QRegularExpression firstLabel(
        QRegularExpression::anchoredPattern(QStringLiteral("([^\\.]*\\.)(.*)")),
        QRegularExpression::DotMatchesEverythingOption);
    m_current = m_prepared;
    for (int i = 0; i < m_retries; ++i) {
        const QRegularExpressionMatch m = firstLabel.match(m_current);
        if (!m.hasMatch())
            break;
        m_current = m.captured(2);
    }
    return true;
}

const whoisServerConfig *SmartResolver::followReferral(const whoisServerConfig &named,
                                                       const QStringList &lines,
                                                       bool &boundReached)
{
    QString alreadyAsked;
    whoisServerConfig target;
    PatternGiveUps scan;
    const std::optional<Referral> referral = ReferralScanner::find(
        lines, named.referralMasks, named.name, [&](const Referral &candidate) {
            whoisServerConfig record;
            record.name = candidate.host;
            record.port = candidate.port.value_or(43);
            record.domQuery = QStringLiteral("%1");
            record.handleQuery = QStringLiteral("%1");
            if (const whoisServerConfig *known = m_config.findConfigByName(candidate.host)) {
                if (!candidate.port)
                    record.port = known->port;
                record.type = known->type;
                record.domQuery = known->domQuery;
                record.handleQuery = known->handleQuery;
                record.path = known->path;
                record.stripHtml = known->stripHtml;
                record.stripHtmlStupid = known->stripHtmlStupid;
                record.truncDomain = known->truncDomain;
                record.ipAdjustment = known->ipAdjustment;
                record.utf8 = known->utf8;
                record.asnPrefix = known->asnPrefix;
                record.referralMasks = known->referralMasks;
                record.ipBlocks = known->ipBlocks;
                record.ip6Blocks = known->ip6Blocks;
                record.handles = known->handles;
                record.domains = known->domains;
                record.trashMasks = known->trashMasks;
            }
            if (m_asked.contains(serverKey(record.name, record.port))) {
                if (alreadyAsked.isEmpty())
                    alreadyAsked = candidate.shownName;
                return false;
            }
            target = record;
            return true;
        },
        &scan);
    reportGiveUps(scan,
                  tr("> <span style=\"%1 color: %2;\">Referral pattern %3 is too costly on this "
                     "answer and was not used for the rest of it</span>"),
                  tr("> <span style=\"%1 color: %2;\">Referral search stopped after %3 seconds: "
                     "the referral patterns are too slow on this answer</span>"),
                  ReferralScanner::scanBudgetMs);

    if (!referral) {
        if (!alreadyAsked.isEmpty()) {
            m_worker.emitMarked(whoisThread::MessageKind::Warning,
                                tr("> <span style=\"%1 color: %2;\">Referral to %3 not followed: "
                                   "that server was already asked</span>"),
                                alreadyAsked);
        }
        return nullptr;
    }
    if (m_referralsFollowed >= maxReferrals) {
        m_worker.emitMarked(whoisThread::MessageKind::Warning,
                            tr("> <span style=\"%1 color: %2;\">Referral to %3 not followed: a "
                               "request follows at most %n referrals</span>",
                               nullptr, maxReferrals),
                            referral->shownName);
        boundReached = true;
        return nullptr;
    }
    m_worker.emitMarked(whoisThread::MessageKind::Information,
                        tr("> <span style=\"%1 color: %2;\">Referral found: %3</span>"),
                        referral->shownName);
    ++m_referralsFollowed;
    m_referral = target;
    return &m_referral;
}

int SmartResolver::disambiguate(const whoisServerConfig *named, const QStringList &lines,
                                QString &errorText, int &errorCode)
{
    if (!named || named->ipAdjustment.isEmpty())
        return 0;
    const QRegularExpression pattern = CompiledPatterns::whole(named->ipAdjustment);
    if (!pattern.isValid())
        return 0;
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QRegularExpressionMatch m = pattern.match(line->trimmed());
        if (!m.hasMatch())
            continue;
        const QString picked = m.captured(1);
        if (m_nesting >= maxNesting) {
            m_worker.emitMarked(whoisThread::MessageKind::Warning,
                                tr("> <span style=\"%1 color: %2;\">Disambiguation request for "
                                   "%3 not made: requests nest at most %n deep</span>",
                                   nullptr, maxNesting),
                                picked);
            return 0;
        }
        m_worker.emitMarked(whoisThread::MessageKind::Information,
                            tr("> <span style=\"%1 color: %2;\">Disambiguation request...</span>"));
        // A request of its own, as if the picked text had been typed.
        const QString reduced = whoisThread::stripUrl(picked);
        if (reduced != picked) {
            m_worker.emitLine(whoisThread::tr("> Query %1 was changed to %2")
                                  .arg(picked.toHtmlEscaped(), reduced.toHtmlEscaped()));
        }
        SmartResolver nested(m_worker, m_nesting + 1);
        const int result = nested.resolve(reduced, errorText, errorCode);
        m_stats.exchanges += nested.m_stats.exchanges;
        m_stats.networkNs += nested.m_stats.networkNs;
        return result;
    }
    return 0;
}

QString SmartResolver::serverKey(const QString &host, int port)
{
    return host.toLower() + QLatin1Char(':') + QString::number(port);
}
