#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "config/whoisServerConfig.h"
#include "engine/PatternGiveUps.h"
#include "engine/QueryAdapter.h"
#include "engine/QueryClassifier.h"

class orvalisConfig;
class whoisThread;

// Smart resolution of one request: classify the query, find the responsible
// server, ask it in its dialect, clean and test the answer, retry shorter
// domain names, follow referrals, fall back to the catch-all server, and
// re-query the network handle of an IP answer. Everything it does is narrated
// through the worker's log, every answer passed on raw and every usable one
// as a chunk.
//
// Runs in the worker thread, on the worker's transports, filters and
// configuration. One instance per resolution; a disambiguation request is a
// nested instance.
class SmartResolver
{
    Q_DECLARE_TR_FUNCTIONS(SmartResolver)
public:
    // Referrals followed in one resolution; servers may refer to each other
    // under different names without end.
    static constexpr int maxReferrals = 8;
    // Nested disambiguation requests; an answer may keep picking an address.
    static constexpr int maxNesting = 2;

    // Where the time of a resolution went, for the benchmark.
    struct Stats
    {
        int exchanges = 0;
        qint64 networkNs = 0; // spent inside the transports
    };

    // The query after URL reduction, trimmed and classified, with the server
    // that will be asked first.
    struct Prepared
    {
        ClassifiedQuery classified;
        QString typedName;      // the domain as typed when it was converted to ASCII
        bool idnFailed = false; // non-ASCII letters that have no ASCII form
        const whoisServerConfig *server = nullptr;
    };

    // The first request a resolution would make, found without any traffic.
    struct FirstRequest
    {
        const whoisServerConfig *server = nullptr; // none: the query cannot be resolved
        bool fallback = false;                      // no server answers for it: the fallback
        ClassifiedQuery classified;
        AdaptedQuery query;
    };

    explicit SmartResolver(whoisThread &worker, int nesting = 0);

    // query is the text after URL reduction. Returns 0, or -2, -3, -4 when a
    // WHOIS, HTTP GET or HTTP POST exchange failed.
    int resolve(const QString &query, QString &errorText, int &errorCode);
    const Stats &stats() const { return m_stats; }

    static Prepared prepare(const orvalisConfig &config, const QString &query);
    // query is what the user typed; it is reduced as a request would be.
    static FirstRequest firstRequest(orvalisConfig &config, const QString &query);

private:
    int exchange(const whoisServerConfig &server, const AdaptedQuery &query, QStringList &lines,
                 QString &errorText, int &errorCode);
    // An RDAP look-up for the prepared query at base (empty: the bootstrap's
    // service, else the redirect service); true when it was answered. A
    // failure is logged and gives failed true with its text and code.
    bool askRdap(const ClassifiedQuery &classified, const QUrl &base, bool handles, bool &failed,
                 QString &errorText, int &errorCode);
    void cleanHttpAnswer(const whoisServerConfig &server, QStringList &lines) const;
    void removeTrash(const whoisServerConfig &server, QStringList &lines);
    // Logs what a bounded pattern search gave up on: abandonedLine per pattern
    // (as %3), outOfTimeLine with the budget in seconds (as %3).
    void reportGiveUps(const PatternGiveUps &giveUps, const QString &abandonedLine,
                       const QString &outOfTimeLine, int budgetMs);
    // Domains only: the prepared query without one more leading label, at
    // most twice per server and only while the query as sent has two dots.
    bool retryShorter();
    const whoisServerConfig *followReferral(const whoisServerConfig &named, const QStringList &lines,
                                            bool &boundReached);
    int disambiguate(const whoisServerConfig *named, const QStringList &lines,
                     QString &errorText, int &errorCode);
    static QString serverKey(const QString &host, int port);

    whoisThread &m_worker;
    orvalisConfig &m_config;
    const int m_nesting;
    Stats m_stats;

    // Working state of the resolution.
    QString m_prepared;
    QString m_current;
    int m_retries = 0;
    whoisServerConfig m_referral;
    QSet<QString> m_asked;
    bool m_rdapAsked = false;
    int m_referralsFollowed = 0;
};
