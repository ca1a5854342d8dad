#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "engine/RdapBootstrap.h"
#include "engine/RdapClient.h"

struct whoisServerConfig;

// Where an RDAP lookup reports what it does: log lines in the worker's form,
// the raw JSON and the rendered text chunks.
class RdapSink
{
public:
    enum Kind { Information, Warning, Error };
    virtual ~RdapSink() = default;
    // The line that opens a request to a server (the worker's requestMessage).
    virtual void requestStarted(const QString &host, int port, const QString &query) = 0;
    virtual void line(const QString &html) = 0;
    // lineTemplate holds %1 (style), %2 (colour) and, when text is given, %3.
    virtual void marked(Kind kind, const QString &lineTemplate, const QString &text = QString()) = 0;
    virtual void raw(const QString &text) = 0;
    virtual void answer(const QString &server, const QStringList &lines) = 0;
    virtual bool cancelled() const { return false; }
};

// One RDAP lookup: picks the service (the server list's record, else the
// bootstrap registry, else the redirect service), asks it, shows the answer
// as text and the JSON as raw text, and follows a registrar's "related" link
// once, as the answers of thin registries require.
class RdapLookup
{
    Q_DECLARE_TR_FUNCTIONS(RdapLookup)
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

    RdapLookup(RdapSink &sink, Options options);

    // base empty: bootstrap, then redirect service. Failed comes with the
    // transport's errorText and errorCode; the caller logs it.
    Outcome run(const Query &query, const QUrl &base, const RdapBootstrap &bootstrap,
                QString &errorText, int &errorCode);

private:
    Outcome ask(const QUrl &url, const QString &what, bool related, QString &errorText, int &errorCode);

    RdapSink &m_sink;
    Options m_options;
};
