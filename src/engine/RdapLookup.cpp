// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RdapLookup.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkReply>
#include <QThread>

#include "common/AppSettings.h"
#include "common/Clock.h"
#include "config/ServerRecord.h"
#include "engine/ExchangeGate.h"
#include "engine/Ipv6Query.h"
#include "engine/RdapRenderer.h"
#include "engine/ResolutionSink.h"
#include "engine/RetryAfter.h"

namespace {

// Each segment ends in "/" so that queryUrl can append the encoded value directly: a Domain query
// for example.org gives "domain/example.org".
QString kindPath(RdapLookup::Kind kind)
{
    switch (kind) {
    case RdapLookup::Kind::Domain: return QStringLiteral("domain/");
    case RdapLookup::Kind::Ip: return QStringLiteral("ip/");
    case RdapLookup::Kind::Autnum: return QStringLiteral("autnum/");
    case RdapLookup::Kind::Entity: return QStringLiteral("entity/");
    }
    return QString();
}

// The request target as the log shows it, left percent-encoded. The "?" appears only when the URL
// has a query, which queryUrl never produces but a registrar's link may carry.
QString pathAndQuery(const QUrl &url)
{
    QString text = url.path(QUrl::FullyEncoded);
    if (url.hasQuery())
        text += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return text;
}

} // namespace

RdapLookup::Options RdapLookup::fromSettings()
{
    Options options;
    options.client.timeoutMs = AppSettings::timeout();
    // A setting made of blanks counts as unset: options.redirector then stays empty, which run()
    // takes to mean that there is no redirect service.
    const QString redirector = AppSettings::stringValue(AppSettings::RdapRedirector).trimmed();
    if (!redirector.isEmpty())
        options.redirector = QUrl(redirector, QUrl::StrictMode);
    return options;
}

QUrl RdapLookup::queryUrl(const QUrl &base, const Query &query)
{
    QUrl url = base.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Address prefixes keep their "/" (ip/2001:db8::/32); everything else is
    // one path segment whatever it holds.
    QByteArray value;
    if (query.kind == Kind::Ip)
        value = QUrl::toPercentEncoding(query.value, ":/.");
    else
        value = QUrl::toPercentEncoding(query.value);
    // StrictMode takes the path as already encoded. A handle "A/B" arrives here as "A%2FB" and
    // stays so; setPath's default mode would encode the "%" a second time.
    url.setPath(path + kindPath(query.kind) + QString::fromLatin1(value), QUrl::StrictMode);
    return url;
}

QUrl RdapLookup::serviceBase(const ServerRecord &record)
{
    const QString path = record.path.trimmed();
    if (path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        return QUrl(path, QUrl::StrictMode);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(record.name);
    if (record.port != 443)
        url.setPort(record.port);
    // A URL with a host needs a path that starts with "/"; an empty record path becomes just "/".
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    return url;
}

// Kinds the bootstrap cannot place, and values that do not parse, leave the list empty and so
// yield an empty URL. run() then tries the redirect service.
QUrl RdapLookup::bootstrapService(const RdapBootstrap &bootstrap, const Query &query)
{
    QList<QUrl> services;
    switch (query.kind) {
    case Kind::Domain:
        services = bootstrap.forDomain(query.value);
        break;
    case Kind::Ip: {
        // The registry is searched by address alone, so a prefix length is cut off first:
        // "2001:db8::/32" is looked up as "2001:db8::".
        QString address = query.value.section(QLatin1Char('/'), 0, 0);
        if (const auto v6 = Ipv6Query::parse(address))
            address = v6->address;
        services = bootstrap.forAddress(QHostAddress(address));
        break;
    }
    case Kind::Autnum: {
        bool ok = false;
        // toUInt fails on anything but plain digits up to 4294967295, so "AS64496" finds no
        // service here while "64496" is looked up.
        const quint32 number = query.value.toUInt(&ok);
        if (ok)
            services = bootstrap.forAsn(number);
        break;
    }
    // A handle says nothing the bootstrap is asked about here, so entity queries depend on a given
    // base or on the redirect service.
    case Kind::Entity:
        break;
    }
    return services.isEmpty() ? QUrl() : services.first();
}

// The wait budget and the retry count are set once per object, so all requests made through it
// draw on the same allowance. A negative budget is treated as 0.
RdapLookup::RdapLookup(ResolutionSink &sink, Options options)
    : m_sink(sink)
    , m_options(std::move(options))
    , m_waitLeftMs(qMax(0, m_options.retryWaitBudgetMs))
{
    // A caller's own cancel check is kept; otherwise the sink decides. Both lambdas set here
    // capture this, so the object must stay in place while a request is running.
    if (!m_options.client.cancelled)
        m_options.client.cancelled = [this] { return m_sink.cancelled(); };
    // Replaces whatever guard the caller passed in, so redirects inside RdapClient and the
    // registrar's link in ask() are judged by the same referral policy.
    m_options.client.redirectGuard = [this](const QUrl &from, const QUrl &to) {
        const ReferralPolicy::Decision decision = m_options.referrals.check(from, to, m_options.client.cancelled);
        return decision.allowed ? QString() : decision.reason;
    };
}

// For links that ask() follows itself. RdapClient applies the scheme rule to redirects before it
// calls the guard; a link gets no such check, so the rule is applied here first.
QString RdapLookup::refusal(const QUrl &from, const QUrl &to) const
{
    if (!RdapClient::redirectAllowed(from, to))
        return RdapClient::schemeRefusal();
    const ReferralPolicy::Decision decision = m_options.referrals.check(from, to, m_options.client.cancelled);
    return decision.allowed ? QString() : decision.reason;
}

// Tries the given base, then the bootstrap, then the redirect service, and stops at the first that
// is not empty. NoService is returned without a request and without touching errorText or
// errorCode.
RdapLookup::Outcome RdapLookup::run(const Query &query, const QUrl &base, const RdapBootstrap &bootstrap,
                                    QString &errorText, int &errorCode)
{
    QUrl service = base;
    if (service.isEmpty()) {
        service = bootstrapService(bootstrap, query);
        if (!service.isEmpty()) {
            m_sink.log({LogEvent::Kind::RdapBootstrapService, {service.toDisplayString(), query.value}});
        } else if (!m_options.redirector.isEmpty()) {
            service = m_options.redirector;
            m_sink.log({LogEvent::Kind::RdapRedirectService, {query.value, service.toDisplayString()}});
        } else {
            m_sink.log({LogEvent::Kind::RdapNoService, {query.value}});
            return Outcome::NoService;
        }
    }
    if (service.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
        return askOverHttpsFirst(service, query, errorText, errorCode);
    return ask(queryUrl(service, query), query.value, false, errorText, errorCode);
}

// Qt numbers its network-layer errors from 1 to 99, with proxy and HTTP content errors above. A
// refused connection (1) therefore gives true, an unknown host (3) false. Of RdapClient's own
// negative codes only the time-out counts.
bool RdapLookup::httpsUnreachable(int errorCode)
{
    // Transport failures that plain HTTP may not share; a name that does
    // not resolve, a stop or a refused redirect end the lookup as they are.
    if (errorCode == RdapClient::TimedOut)
        return true;
    return errorCode > 0 && errorCode < 100 && errorCode != QNetworkReply::HostNotFoundError
        && errorCode != QNetworkReply::OperationCanceledError;
}

RdapLookup::Outcome RdapLookup::askOverHttpsFirst(const QUrl &service, const Query &query, QString &errorText,
                                                 int &errorCode)
{
    // RDAP is an HTTPS protocol (RFC 7481): a service listed as http:// is
    // asked over HTTPS first, and over plain HTTP only when that fails.
    QUrl secure = service;
    secure.setScheme(QStringLiteral("https"));
    if (secure.port() == 80)
        secure.setPort(-1);
    const Outcome outcome = ask(queryUrl(secure, query), query.value, false, errorText, errorCode);
    // Only a transport failure leads to plain HTTP. An answer over HTTPS, even a 404 or a
    // throttled one, is final.
    if (outcome != Outcome::Failed || m_sink.cancelled() || !httpsUnreachable(errorCode))
        return outcome;
    m_sink.log({LogEvent::Kind::RdapPlainHttp, {secure.host(), errorText}});
    // The first attempt's error has been logged; it must not remain beside the result of the
    // second.
    errorText.clear();
    errorCode = 0;
    return ask(queryUrl(service, query), query.value, false, errorText, errorCode);
}

// Sends one request and turns the reply into log events, chunks and an Outcome. It calls itself in
// two cases: to repeat the request after a wait, and to fetch the registrar's record with related
// set.
RdapLookup::Outcome RdapLookup::ask(const QUrl &url, const QString &what, bool related,
                                    QString &errorText, int &errorCode)
{
    const int port = url.port(url.scheme() == QLatin1String("http") ? 80 : 443);
    m_sink.log({LogEvent::Kind::RequestStarted,
                {QStringLiteral("RDAP"), url.host(), QString::number(port), pathAndQuery(url)}});
    RdapClient::Reply reply;
    const QString host = url.host().toLower();
    ExchangeGate *gate = m_options.gate.get();
    // A successful enter() must be matched by leave() with the same host. The key is the host
    // asked for, in lower case, not the one a redirect may lead to.
    if (gate && !gate->enter(host, -1, [this] { return m_sink.cancelled(); })) {
        errorText = RdapClient::tr("Stopped before %1 was asked").arg(host);
        errorCode = RdapClient::Cancelled;
        return Outcome::Failed;
    }
    const int result = RdapClient::get(url, reply, errorText, errorCode, m_options.client);
    // Left before the result is looked at, so the host is not held during a "Retry-After" wait or
    // while the registrar is asked; each nested ask() enters the gate for itself.
    if (gate)
        gate->leave(host);
    // Logged before the result is checked, so a request that failed still shows how far its
    // redirects led.
    for (const QUrl &hop : std::as_const(reply.redirects))
        m_sink.log({LogEvent::Kind::RdapRedirect, {hop.toDisplayString()}});
    if (!reply.refusedRedirect.isEmpty()) {
        m_sink.log({LogEvent::Kind::RedirectRefused,
                    {reply.url.toDisplayString(), reply.refusedRedirect.toDisplayString(), reply.refusedWhy}});
    }
    if (result < 0)
        return Outcome::Failed;

    const QString server = reply.url.host();
    const bool unencrypted = reply.url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    const auto chunk = [&](const QString &text, AnswerVerdict verdict, bool shown = true) {
        AnswerChunk answer{server, text, verdict, shown};
        answer.unencrypted = unencrypted;
        m_sink.chunk(answer);
    };
    // Reported ahead of all interpretation, so the raw body is passed on for throttled, cut and
    // unreadable answers too.
    m_sink.exchange({server, reply.body, QString::fromUtf8(reply.body)});
    bool throttled = false;
    if (const std::optional<qint64> waitMs = waitAsked(reply, &throttled)) {
        // The seconds are rounded up: 1500 ms gives 2499 / 1000, shown as 2.
        m_sink.log({LogEvent::Kind::RdapWaiting,
                    {server, QString::number(reply.status), QString::number((*waitMs + 999) / 1000)}});
        if (!wait(*waitMs)) {
            errorText = RdapClient::tr("Request cancelled");
            errorCode = RdapClient::Cancelled;
            return Outcome::Failed;
        }
        // Passing related on keeps a repeated registrar request from following further links. The
        // recursion ends because wait() uses up one retry each time.
        return ask(url, what, related, errorText, errorCode);
    }
    if (throttled) {
        // 429 is a rate limit; 503 says the service is down for now.
        m_sink.log({reply.status == 503 ? LogEvent::Kind::RdapUnavailable : LogEvent::Kind::RdapThrottled,
                    {server, QString::number(reply.status)}});
        AnswerChunk refusal{server, QString(), AnswerVerdict::Throttled, false};
        refusal.unencrypted = unencrypted;
        // A 429 without a usable "Retry-After" reports 0, meaning that no wait is known.
        refusal.retryAfterMs = RetryAfter::waitMs(reply.retryAfter, Clock::nowMs()).value_or(0);
        m_sink.chunk(refusal);
        return Outcome::Throttled;
    }
    if (reply.status == 404) {
        m_sink.log({LogEvent::Kind::NoRecords, {}});
        chunk(QString(), AnswerVerdict::NoMatch, false);
        return Outcome::NotFound;
    }
    // JSON cut at the size limit cannot be parsed, so this is settled before rendering would call
    // the answer malformed.
    if (reply.truncated) {
        m_sink.log({LogEvent::Kind::RdapAnswerCut, {server}});
        return Outcome::Unusable;
    }
    const RdapRenderer::Result rendered = RdapRenderer::render(reply.body);
    const QString text = rendered.lines.join(QLatin1Char('\n'));
    if (reply.status != 200) {
        m_sink.log({LogEvent::Kind::RdapHttpStatus, {QString::number(reply.status)}});
        // Error statuses often carry an RDAP error object, which is worth showing; a body that is
        // no RDAP, such as a web page, is dropped.
        if (rendered.ok)
            chunk(text, AnswerVerdict::Answer);
        return Outcome::Unusable;
    }
    // On failure the renderer leaves a single line with the reason, which serves as chunk, log
    // entry and errorText.
    if (!rendered.ok) {
        chunk(text, AnswerVerdict::Answer);
        m_sink.log({LogEvent::Kind::RdapUnusable, {rendered.lines.value(0)}});
        errorText = RdapClient::tr("The answer of %1 could not be read: %2").arg(server, rendered.lines.value(0));
        errorCode = 0;
        return Outcome::Malformed;
    }
    chunk(text, AnswerVerdict::Answer);
    m_sink.log({LogEvent::Kind::RequestCompleted, {}});

    // A thin registry's answer points to the registrar's record; follow it
    // once, and never from the registrar's own answer.
    if (!related && rendered.objectClass == QLatin1String("domain")) {
        // The link may be relative, so it is resolved against the URL that answered. Without a
        // link, resolved() returns that URL itself, which the comparison below then rules out.
        const QUrl link = reply.url.resolved(RdapRenderer::relatedLink(rendered.object));
        if (!link.isEmpty() && link != reply.url) {
            if (const QString why = refusal(reply.url, link); !why.isEmpty()) {
                m_sink.log({LogEvent::Kind::RdapRegistrarRefused, {link.toDisplayString(), why}});
            } else if (!m_sink.cancelled()) {
                m_sink.log({LogEvent::Kind::RdapRegistrarRecord, {link.toDisplayString()}});
                // The registrar's failure gets its own variables and is only logged: the
                // registry's answer has already been delivered, so the outcome stays Answered.
                QString relatedError;
                int relatedCode = 0;
                if (ask(link, what, true, relatedError, relatedCode) == Outcome::Failed) {
                    m_sink.log({LogEvent::Kind::RdapRegistrarFailed, {relatedError}});
                }
            }
        }
    }
    return Outcome::Answered;
}

std::optional<qint64> RdapLookup::waitAsked(const RdapClient::Reply &reply, bool *throttled) const
{
    if (reply.status != 429 && reply.status != 503)
        return std::nullopt;
    // No value when the header gives no usable wait. A 503 of that kind is not throttled and ends
    // as Unusable in ask().
    const std::optional<qint64> waitMs = RetryAfter::waitMs(reply.retryAfter, Clock::nowMs());
    // A 503 without a wait is a failure like any other server error.
    *throttled = reply.status == 429 || waitMs.has_value();
    // A wait that does not fit is refused whole, not shortened. With a budget of 60000 ms, a wait
    // of 40000 is made, and a following one of 30000 exceeds the 20000 left.
    if (!waitMs || *waitMs > m_waitLeftMs || m_retriesLeft <= 0)
        return std::nullopt;
    return waitMs;
}

bool RdapLookup::wait(qint64 ms)
{
    // The wait is cut into slices so a stopped lookup ends promptly.
    constexpr qint64 sliceMs = 100;
    // The full wait and one retry are charged up front, even if the wait is then stopped early.
    m_waitLeftMs -= ms;
    --m_retriesLeft;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (m_sink.cancelled())
            return false;
        QThread::msleep(quint64(qMin(sliceMs, ms - clock.elapsed())));
    }
    // Checked once more, since the stop may have come during the last slice.
    return !m_sink.cancelled();
}
