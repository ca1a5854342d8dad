// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

#include "config/RdapBootstrap.h"
#include "engine/RdapClient.h"
#include "engine/ReferralPolicy.h"

class ExchangeGate;
class ResolutionSink;

struct ServerRecord;

// One RDAP lookup: picks the service (the server list's record, else the
// bootstrap registry, else the redirect service), asks it, reports the answer
// as text and the JSON as the raw exchange, and follows a registrar's
// "related" link once, as the answers of thin registries require.
class RdapLookup
{
public:
    enum class Kind { Domain, Ip, Autnum, Entity };
    // NoService: neither the bootstrap nor a redirect service names one.
    // Throttled: the service refused for now (HTTP 429, or 503 with a wait
    // longer than the lookup may make). Malformed: a 200 answer that is no
    // RDAP document. Unusable: any other answer that holds no record.
    enum class Outcome { Answered, NotFound, NoService, Unusable, Failed, Throttled, Malformed };

    struct Query
    {
        Kind kind = Kind::Domain;
        QString value; // ASCII domain name, address (with an optional prefix), AS digits, handle
        // A registered domain by the suffix list: shorter names hold no record.
        bool registered = false;
    };

    struct Options
    {
        RdapClient::Options client;
        QUrl redirector; // asked when the bootstrap names no service; none when empty
        // Entered before each request of the lookup; none asks at once.
        std::shared_ptr<ExchangeGate> gate;
        // The longest a lookup waits, in all, where a service asks it to
        // come back later ("Retry-After"); 0 reports throttled at once, as
        // a batch wants, whose host gate holds the host back instead.
        int retryWaitBudgetMs = 60000;
        // Judges every redirect and the registrar's link before they are followed.
        ReferralPolicy referrals;
    };

    // Options from the settings: time-out, redirect service, User-Agent.
    static Options fromSettings();

    // The request URL: base with a trailing "/", then the lookup path with the
    // value percent-encoded ("domain/NAME", "ip/ADDRESS", "autnum/N", "entity/H").
    static QUrl queryUrl(const QUrl &base, const Query &query);
    // The base URL of an "rdap" record: its path when that is an absolute
    // http(s) URL, otherwise https://name[:port] followed by the path.
    static QUrl serviceBase(const ServerRecord &record);
    // The bootstrap's service for the query; empty when it names none.
    static QUrl bootstrapService(const RdapBootstrap &bootstrap, const Query &query);

    RdapLookup(ResolutionSink &sink, Options options);

    // base empty: bootstrap, then redirect service. Failed comes with the
    // transport's errorText and errorCode; the caller logs it. Malformed
    // comes with errorText saying what is wrong with the answer.
    Outcome run(const Query &query, const QUrl &base, const RdapBootstrap &bootstrap,
                QString &errorText, int &errorCode);

private:
    Outcome ask(const QUrl &url, const QString &what, bool related, QString &errorText, int &errorCode);
    // A service given as http://: HTTPS first, plain HTTP only when HTTPS
    // cannot be reached.
    Outcome askOverHttpsFirst(const QUrl &service, const Query &query, QString &errorText, int &errorCode);
    static bool httpsUnreachable(int errorCode);
    // A 429 or 503 answer: the wait it asks for when the lookup makes it,
    // else none (and a 429 or a 503 with a wait is reported throttled).
    std::optional<qint64> waitAsked(const RdapClient::Reply &reply, bool *throttled) const;
    // Spends ms of the lookup's wait; false when it was stopped meanwhile.
    bool wait(qint64 ms);
    // Why a redirect or link from a service is not followed; empty when it is.
    QString refusal(const QUrl &from, const QUrl &to) const;

    static constexpr int maxRetries = 3;

    ResolutionSink &m_sink;
    Options m_options;
    qint64 m_waitLeftMs = 0;
    int m_retriesLeft = maxRetries;
};
