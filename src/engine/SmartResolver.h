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
#include "engine/ResolutionEvents.h"

#include <optional>

class RdapBootstrap;
class ServerList;
struct Referral;
class Resolution;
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
    // The query after URL reduction, trimmed and classified, with the server
    // that will be asked first.
    struct Prepared
    {
        ClassifiedQuery classified;
        QString typedName;      // the domain as typed when it was converted to ASCII
        QString hostName;       // the name asked for, when its registered domain is asked instead
        // The Public Suffix List knows the name's suffix as a registry's:
        // shorter names hold no record.
        bool suffixKnown = false;
        bool idnFailed = false; // non-ASCII letters that have no ASCII form
        QString refusal;        // what is wrong with a query that cannot be right
        QString localAnswer;    // the answer for space no registry holds
        const ServerRecord *server = nullptr;
    };

    // The first request a resolution would make, found without any traffic.
    struct FirstRequest
    {
        const ServerRecord *server = nullptr; // none: the query cannot be resolved
        bool fallback = false;                      // no server answers for it: the fallback
        QString refusal;                            // set: refused, nothing is sent
        QString localAnswer;                        // set: answered here, nothing is sent
        ClassifiedQuery classified;
        AdaptedQuery query;
    };

    explicit SmartResolver(Resolution &resolution, int nesting = 0);

    // query is the text after URL reduction.
    ResolutionOutcome resolve(const QString &query);

    static Prepared prepare(const ServerList &config, const QString &query);
    // The local answer for a name under a top-level domain that has left
    // the root zone; empty for any other name.
    static QString retiredAnswer(const QString &domain);
    // The RDAP service the list's RDAP record for a domain names.
    static QUrl listedRdapService(const ServerRecord &listed, const RdapBootstrap &bootstrap,
                                  const QString &domain);
    // The name a local answer is shown under, in place of a server.
    static QString localAnswerSource();
    // query is what the user typed; it is reduced as a request would be.
    static FirstRequest firstRequest(const ServerList &config, const QString &query);

private:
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

    Resolution &m_resolution;
    const ServerList &m_config;
    const ResolutionOptions &m_options;
    ResolutionSink &m_sink;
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
};
