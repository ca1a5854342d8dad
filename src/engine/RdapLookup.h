// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

#include "config/RdapBootstrap.h"
#include "engine/RdapClient.h"

class ExchangeGate;
class ResolutionSink;

struct whoisServerConfig;

// One RDAP lookup: picks the service (the server list's record, else the
// bootstrap registry, else the redirect service), asks it, reports the answer
// as text and the JSON as the raw exchange, and follows a registrar's
// "related" link once, as the answers of thin registries require.
class RdapLookup
{
public:
    enum class Kind { Domain, Ip, Autnum, Entity };
    enum class Outcome { Answered, NotFound, Unusable, Failed };

    struct Query
    {
        Kind kind = Kind::Domain;
        QString value; // ASCII domain name, address (with an optional prefix), AS digits, handle
    };

    struct Options
    {
        RdapClient::Options client;
        QUrl redirector; // asked when the bootstrap names no service; none when empty
        // Entered before each request of the lookup; none asks at once.
        std::shared_ptr<ExchangeGate> gate;
    };

    // Options from the settings: time-out, redirect service, User-Agent.
    static Options fromSettings();

    // The request URL: base with a trailing "/", then the lookup path with the
    // value percent-encoded ("domain/NAME", "ip/ADDRESS", "autnum/N", "entity/H").
    static QUrl queryUrl(const QUrl &base, const Query &query);
    // The base URL of an "rdap" record: its path when that is an absolute
    // http(s) URL, otherwise https://name[:port] followed by the path.
    static QUrl serviceBase(const whoisServerConfig &record);
    // The bootstrap's service for the query; empty when it names none.
    static QUrl bootstrapService(const RdapBootstrap &bootstrap, const Query &query);

    RdapLookup(ResolutionSink &sink, Options options);

    // base empty: bootstrap, then redirect service. Failed comes with the
    // transport's errorText and errorCode; the caller logs it.
    Outcome run(const Query &query, const QUrl &base, const RdapBootstrap &bootstrap,
                QString &errorText, int &errorCode);

private:
    Outcome ask(const QUrl &url, const QString &what, bool related, QString &errorText, int &errorCode);

    ResolutionSink &m_sink;
    Options m_options;
};
