// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

#include "config/ServerRecord.h"
#include "engine/PatternGiveUps.h"
#include "engine/ServerQueryAdapter.h"
#include "engine/InputClassifier.h"
#include "engine/RdapLookup.h"
#include "engine/ReferralPolicy.h"
#include "engine/QueryPlan.h"
#include "engine/ResolutionEvents.h"

#include <optional>

class ServerExchange;
class ServerList;
struct Referral;
class ResolutionSink;
struct ResolutionOptions;

// Smart resolution of one request: classify the query, find the responsible
// server, ask it in its dialect, clean and test the answer, retry shorter
// domain names, follow referrals, fall back to the catch-all server, and
// re-query the network handle of an IP answer. Everything it does is told to
// the resolution's sink: every answer raw, and every answer as a chunk with
// its verdict.
//
// One instance per resolution; a disambiguation request is a nested instance.
class SmartResolver
{
public:
    // Everything is read, asked and reported through what it is given; each
    // must outlive the resolver. nesting: how deep a disambiguation request is.
    SmartResolver(const ServerList &config, const ResolutionOptions &options, ResolutionSink &sink,
                  ServerExchange &exchange, int nesting = 0);

    // query is the text after URL reduction.
    ResolutionOutcome resolve(const QString &query);

    // What an answer told: nothing, a refusal for now, the registry's "not
    // found" (noMatch: its patterns matched the answer as it came), or a record.
    static AnswerVerdict verdictOf(const QString &answer, bool noMatch);
    // The name a local answer is shown under, in place of a server.
    static QString localAnswerSource();

private:
    // Logs what preparing the query found or changed; the outcome when the
    // query ends there, refused or answered locally.
    std::optional<ResolutionOutcome> reportPrepared(const QueryPlan::Prepared &prepared);
    // One exchange with m_server, the list's server or one its answers refer
    // to: ask, judge the answer, and pick the next server to ask in
    // m_server (null when the chain is done). The outcome when the
    // resolution ends here.
    std::optional<ResolutionOutcome> askListedServer(const ClassifiedQuery &classified);
    // Once the chain is done: RDAP, then the fallback server, for a query
    // nothing answered. None when the fallback server is to be asked.
    std::optional<ResolutionOutcome> afterListedServers(const ClassifiedQuery &classified);
    // An RDAP look-up for the prepared query at base (empty: the bootstrap's
    // service, else the redirect service); none when it was not asked. A
    // failure is logged and written to failure.
    std::optional<RdapLookup::Outcome> askRdap(const ClassifiedQuery &classified, const QUrl &base,
                                               bool handles, ResolutionOutcome *failure);
    // RDAP before WHOIS, as the protocol order asks: the outcome when RDAP
    // settled the lookup, none when WHOIS is to be asked.
    // base: as for askRdap.
    std::optional<ResolutionOutcome> askRdapFirst(const ClassifiedQuery &classified, const QUrl &base, bool only,
                                                  ResolutionOutcome &failure);
    void cleanHttpAnswer(const ServerRecord &server, QString &answer) const;
    void removeTrash(const ServerRecord &server, QString &answer);
    // Logs what a bounded pattern search gave up on.
    void reportGiveUps(const PatternGiveUps &giveUps, LogEvent::Kind abandoned,
                       LogEvent::Kind outOfTime, int budgetMs);
    // Domains only: the prepared query without one more leading label, at
    // most twice per server and only while the query as sent has two dots;
    // never for a name whose registered domain the suffix list gave.
    bool retryShorter();
    // The record to ask for a referral found in the answer of asked, whose
    // list record is named; null when there is none to follow.
    // boundReached: the referral limit stopped the search.
    const ServerRecord *followReferral(const ServerRecord &asked, const ServerRecord &named,
                                       const QString &answer, bool &boundReached);
    // The record of a referral target: the list's record when it knows the
    // host, with the port the referral names.
    ServerRecord referralRecord(const Referral &referral) const;
    // The referral policy's word on asking target after from (the server
    // asked, not a mask record) referred to it.
    ReferralPolicy::Decision judge(const ServerRecord &from, const ServerRecord &target) const;
    // Refused targets passed over in one answer before the search gives up.
    static constexpr int maxRefusedReferrals = 8;
    // An IP answer that names a more specific network: ask for it as a
    // request of its own. Returns the nested outcome, or none.
    std::optional<ResolutionOutcome> disambiguate(const ServerRecord *named,
                                                  const QString &answer);
    static QString serverKey(const QString &host, int port);

    const ServerList &m_config;
    const ResolutionOptions &m_options;
    ResolutionSink &m_sink;
    ServerExchange &m_exchange;
    const int m_nesting;

    // Working state of the resolution.
    QString m_prepared;
    QString m_current;
    int m_retries = 0;
    bool m_suffixKnown = false;
    ServerRecord m_referral;
    QList<QHostAddress> m_referralAddresses; // of m_referral, as the policy judged them
    QSet<QString> m_asked;
    bool m_rdapAsked = false;
    // RDAP's failure, kept so that a query nobody else answered ends as the
    // failure it is rather than as a query no server knows.
    ResolutionOutcome m_rdapFailure;
    int m_referralsFollowed = 0;
    // The chain of listed servers and referrals.
    const ServerRecord *m_server = nullptr; // the next to ask; null when the chain is done
    const ServerRecord *m_named = nullptr;  // the list's record of the last server asked
    bool m_fallback = false;                // m_server is the fallback server
    bool m_answered = false;                // a server gave a record
    QString m_answer;                       // the last answer, filtered
    // A failure of the list's server, held while RDAP is tried.
    ResolutionOutcome m_failure;
};
