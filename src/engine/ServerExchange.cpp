// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ServerExchange.h"

#include <QElapsedTimer>

#include "config/ServerRecord.h"
#include "engine/ExchangeGate.h"
#include "engine/GatewayEndpoint.h"
#include "engine/ServerQueryAdapter.h"
#include "engine/RdapLookup.h"
#include "engine/ResolutionOptions.h"
#include "engine/ResolutionSink.h"

namespace {

// A port read from the list may be anything; the wire takes 16 bits.
quint16 wirePort(int port)
{
    return quint16(port);
}

} // namespace

ServerExchange::ServerExchange(const ResolutionOptions &options, ResolutionSink &sink)
    : m_options(options)
    , m_sink(sink)
{
}

// Holds only what the exchanges have in common: time-out, caps and cancellation. ask() adds the
// settings of each protocol to the copy it gets. The callback captures this, so the options must
// not be used after the ServerExchange is gone.
WhoisTransport::Options ServerExchange::transportOptions() const
{
    WhoisTransport::Options options;
    options.timeoutMs = m_options.timeoutMs;
    options.maxAnswerBytes = m_options.maxAnswerBytes;
    options.maxAnswerLines = m_options.maxAnswerLines;
    options.cancelled = [this] { return m_sink.cancelled(); };
    return options;
}

// Passes the gate for the host, runs the transport call that fits the record's type, leaves the
// gate, then reports the notes and counts the time. A negative result from the transport becomes
// the Failure of that protocol; RWHOIS is reported as Failure::Whois.
ResolutionOutcome::Failure ServerExchange::ask(const ServerRecord &server,
                                               const AdaptedQuery &query,
                                               WhoisTransport::Answer &answer, QString &errorText,
                                               int &errorCode, const QList<QHostAddress> &addresses)
{
    using Failure = ResolutionOutcome::Failure;
    const Failure failureKind = server.type == ServerRecord::HttpGet ? Failure::HttpGet
        : server.type == ServerRecord::HttpPost                      ? Failure::HttpPost
                                                                           : Failure::Whois;
    const QString host = hostOf(server);
    ExchangeGate *gate = m_options.gate.get();
    // The gate is keyed by the host really contacted, so records that share a host share its query
    // interval. A false result ends the exchange before anything is sent: leave() is not called,
    // and nothing is counted.
    if (gate && !gate->enter(host, server.queryIntervalMs, [this] { return m_sink.cancelled(); })) {
        errorText = tr("Stopped before %1 was asked").arg(host);
        errorCode = -1;
        return failureKind;
    }
    // Started after the gate has let the exchange in, so time spent waiting for a turn does not
    // count as network time.
    QElapsedTimer clock;
    clock.start();
    WhoisTransport::Options options = transportOptions();
    WhoisTransport::Notes notes;
    Failure failure = Failure::None;
    switch (server.type) {
    case ServerRecord::HttpGet: {
        const GatewayEndpoint gateway = GatewayEndpoint::of(server);
        options.secure = gateway.secure;
        // A GET carries the encoded query in its target, after the question mark; the POST below
        // sends the same field as its body and leaves the path alone.
        if (WhoisTransport::httpGetRequest(gateway.host, gateway.port,
                                           gateway.path + QLatin1Char('?') + query.wire, errorText,
                                           errorCode, answer, options, &notes) < 0)
            failure = Failure::HttpGet;
        break;
    }
    case ServerRecord::HttpPost: {
        const GatewayEndpoint gateway = GatewayEndpoint::of(server);
        options.secure = gateway.secure;
        if (WhoisTransport::httpPostRequest(gateway.host, gateway.port, gateway.path, query.wire,
                                            errorText, errorCode, answer, options, &notes) < 0)
            failure = Failure::HttpPost;
        break;
    }
    default:
        // Character sets and pre-judged addresses matter only to this branch; the HTTP branches
        // ignore the addresses argument.
        options.utf8 = server.utf8;
        options.asciiOnly = server.asciiOnly;
        options.utf8Query = m_utf8Query;
        options.rwhois = server.type == ServerRecord::RWhois;
        options.addresses = addresses;
        if (WhoisTransport::simpleRequest(server.name, wirePort(server.port), query.text, errorText,
                                          errorCode, answer, options, &notes) < 0)
            failure = Failure::Whois;
        break;
    }
    // The switch has no early return, so a failed exchange gives its place back too. A return
    // added above would leave the host entered.
    if (gate)
        gate->leave(host);
    report(notes);
    count(clock.nsecsElapsed());
    return failure;
}

// Lower case makes the result usable as a key: the gate and the referral policy see one spelling
// of a host, however the list writes it.
QString ServerExchange::hostOf(const ServerRecord &server)
{
    switch (server.type) {
    case ServerRecord::HttpGet:
    case ServerRecord::HttpPost: return GatewayEndpoint::of(server).host.toLower();
    case ServerRecord::Rdap: return RdapLookup::serviceBase(server).host().toLower();
    default: break;
    }
    return server.name.toLower();
}

bool ServerExchange::askWhois(const QString &host, quint16 port, const QString &query,
                              const ServerRecord *listed, WhoisTransport::Answer &answer,
                              QString &errorText, int &errorCode)
{
    // A plain WHOIS record: the query goes out as typed, in UTF-8 unless
    // the list says the server reads something else.
    ServerRecord named;
    named.name = host;
    named.port = port;
    named.utf8 = listed && listed->utf8;
    named.asciiOnly = listed && listed->asciiOnly;
    // Kept apart from named.utf8: for an unlisted server the query goes out as UTF-8 while
    // named.utf8 stays false. ask() reads the member, so it is set just before the call and
    // cleared right after; otherwise later exchanges of list records would inherit it.
    m_utf8Query = !listed || listed->utf8;
    const bool asked = ask(named, AdaptedQuery{query, query}, answer, errorText, errorCode)
        == ResolutionOutcome::Failure::None;
    m_utf8Query = false;
    return asked;
}

void ServerExchange::count(qint64 ns)
{
    m_stats.networkNs += ns;
    ++m_stats.exchanges;
}

void ServerExchange::report(const WhoisTransport::Notes &notes)
{
    using Kind = LogEvent::Kind;
    if (notes.tooManyLines)
        m_sink.log({Kind::AnswerCutLines, {QString::number(m_options.maxAnswerLines)}});
    if (notes.truncated)
        m_sink.log({Kind::AnswerCutBytes, {QString::number(m_options.maxAnswerBytes)}});
    // Divided by 1000.0 to keep fractions of a second: 2500 ms is shown as 2.5.
    if (notes.timeLimitHit)
        m_sink.log({Kind::AnswerCutTime, {QString::number(m_options.timeoutMs / 1000.0)}});
    // A redirect could send the request to any host or scheme; the user is
    // told where to, and sees the page that said so.
    if (!notes.redirectNotFollowed.isEmpty())
        m_sink.log({Kind::RedirectNotFollowed, {notes.redirectNotFollowed.toDisplayString()}});
}
