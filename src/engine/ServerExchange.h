// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/ResolutionEvents.h"
#include "engine/WhoisTransport.h"

struct AdaptedQuery;
struct ResolutionOptions;
class ResolutionSink;
struct ServerRecord;

// One exchange of a resolution with one server, in the server's protocol,
// under the resolution's time-out and caps. What the transport had to cut or
// refuse on the way is told to the sink as it happens; the answer itself is
// the caller's to report.
class ServerExchange
{
    Q_DECLARE_TR_FUNCTIONS(ServerExchange)
public:
    // Where the time of a resolution went, for the benchmark.
    struct Stats
    {
        int exchanges = 0;
        qint64 networkNs = 0; // spent inside the transports
    };

    ServerExchange(const ResolutionOptions &options, ResolutionSink &sink);

    // A record of the server list: WHOIS, RWHOIS or an HTTP gateway. Returns
    // Failure::None, or which kind of exchange failed with its error.
    // addresses: a WHOIS server's, as the referral policy judged them.
    ResolutionOutcome::Failure ask(const ServerRecord &server, const AdaptedQuery &query,
                                   WhoisTransport::Answer &answer, QString &errorText,
                                   int &errorCode, const QList<QHostAddress> &addresses = {});
    // A plain WHOIS exchange with a server the user named; listed is its
    // entry in the server list, null when it has none.
    bool askWhois(const QString &host, quint16 port, const QString &query,
                  const ServerRecord *listed, WhoisTransport::Answer &answer, QString &errorText,
                  int &errorCode);

    // The host a record's exchanges go to: a gateway's endpoint, an RDAP
    // service's host, else the record's name; lower case.
    static QString hostOf(const ServerRecord &server);

    // Counts an exchange made elsewhere (RDAP) that took ns nanoseconds.
    void count(qint64 ns);
    const Stats &stats() const { return m_stats; }

private:
    WhoisTransport::Options transportOptions() const;
    void report(const WhoisTransport::Notes &notes);

    const ResolutionOptions &m_options;
    ResolutionSink &m_sink;
    Stats m_stats;
    // Set during askWhois: the query goes as UTF-8 whatever the answers are read as.
    bool m_utf8Query = false;
};
