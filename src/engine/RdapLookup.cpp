#include "engine/RdapLookup.h"

#include <QHostAddress>

#include "common/AppSettings.h"
#include "config/whoisServerConfig.h"
#include "engine/Ipv6Query.h"
#include "engine/RdapRenderer.h"
#include "update/VersionChecker.h"

namespace {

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
    options.client.userAgent = VersionChecker::GetUserAgent(false);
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
    url.setPath(path + kindPath(query.kind) + QString::fromLatin1(value), QUrl::StrictMode);
    return url;
}

QUrl RdapLookup::serviceBase(const whoisServerConfig &record)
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
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    return url;
}

QUrl RdapLookup::bootstrapService(const RdapBootstrap &bootstrap, const Query &query)
{
    QList<QUrl> services;
    switch (query.kind) {
    case Kind::Domain:
        services = bootstrap.forDomain(query.value);
        break;
    case Kind::Ip: {
        QString address = query.value.section(QLatin1Char('/'), 0, 0);
        if (const auto v6 = Ipv6Query::parse(address))
            address = v6->address;
        services = bootstrap.forAddress(QHostAddress(address));
        break;
    }
    case Kind::Autnum: {
        bool ok = false;
        const quint32 number = query.value.toUInt(&ok);
        if (ok)
            services = bootstrap.forAsn(number);
        break;
    }
    case Kind::Entity:
        break;
    }
    return services.isEmpty() ? QUrl() : services.first();
}

RdapLookup::RdapLookup(RdapSink &sink, Options options) : m_sink(sink), m_options(std::move(options))
{
    if (!m_options.client.cancelled)
        m_options.client.cancelled = [this] { return m_sink.cancelled(); };
}

RdapLookup::Outcome RdapLookup::run(const Query &query, const QUrl &base, const RdapBootstrap &bootstrap,
                                    QString &errorText, int &errorCode)
{
    QUrl service = base;
    if (service.isEmpty()) {
        service = bootstrapService(bootstrap, query);
        if (!service.isEmpty()) {
            m_sink.line(tr("> RDAP bootstrap names %1 for %2")
                            .arg(service.toDisplayString().toHtmlEscaped(), query.value.toHtmlEscaped()));
        } else if (!m_options.redirector.isEmpty()) {
            service = m_options.redirector;
            m_sink.line(tr("> No RDAP service known for %1; asking the redirect service %2")
                            .arg(query.value.toHtmlEscaped(), service.toDisplayString().toHtmlEscaped()));
        } else {
            m_sink.marked(RdapSink::Warning,
                          tr("> <span style=\"%1 color: %2;\">No RDAP service known for %3</span>"),
                          query.value);
            return Outcome::NotFound;
        }
    }
    const Outcome outcome = ask(queryUrl(service, query), query.value, false, errorText, errorCode);
    return outcome;
}

RdapLookup::Outcome RdapLookup::ask(const QUrl &url, const QString &what, bool related,
                                    QString &errorText, int &errorCode)
{
    m_sink.requestStarted(url.host(), url.port(url.scheme() == QLatin1String("http") ? 80 : 443),
                          pathAndQuery(url));
    RdapClient::Reply reply;
    const int result = RdapClient::get(url, reply, errorText, errorCode, m_options.client);
    for (const QUrl &hop : std::as_const(reply.redirects))
        m_sink.line(tr("> RDAP redirect to %1").arg(hop.toDisplayString().toHtmlEscaped()));
    if (result < 0)
        return Outcome::Failed;

    const QString server = reply.url.host();
    m_sink.raw(QString::fromUtf8(reply.body));
    if (reply.status == 404) {
        m_sink.marked(RdapSink::Warning, tr("> <span style=\"%1 color: %2\">No records found.</span>"));
        return Outcome::NotFound;
    }
    if (reply.truncated) {
        m_sink.marked(RdapSink::Warning,
                      tr("> <span style=\"%1 color: %2;\">RDAP answer of %3 cut at its size limit "
                         "and not shown</span>"),
                      server);
        return Outcome::Unusable;
    }
    const RdapRenderer::Result rendered = RdapRenderer::render(reply.body);
    if (reply.status != 200) {
        m_sink.marked(RdapSink::Warning,
                      tr("> <span style=\"%1 color: %2;\">RDAP service answered with HTTP status %3</span>"),
                      QString::number(reply.status));
        if (rendered.ok)
            m_sink.answer(server, rendered.lines);
        return Outcome::Unusable;
    }
    if (!rendered.ok) {
        m_sink.answer(server, rendered.lines);
        m_sink.marked(RdapSink::Error, tr("> <span style=\"%1 color: %2;\">%3</span>"), rendered.lines.value(0));
        return Outcome::Unusable;
    }
    m_sink.answer(server, rendered.lines);
    m_sink.line(tr("> <i>Request completed succesfully</i>"));

    // A thin registry's answer points to the registrar's record; follow it
    // once, and never from the registrar's own answer.
    if (!related && rendered.objectClass == QLatin1String("domain")) {
        const QUrl link = reply.url.resolved(RdapRenderer::relatedLink(rendered.object));
        if (!link.isEmpty() && link != reply.url) {
            if (!RdapClient::redirectAllowed(reply.url, link)) {
                m_sink.marked(RdapSink::Warning,
                              tr("> <span style=\"%1 color: %2;\">Registrar link %3 not followed: only "
                                 "HTTPS addresses are followed</span>"),
                              link.toDisplayString());
            } else if (!m_sink.cancelled()) {
                m_sink.marked(RdapSink::Information,
                              tr("> <span style=\"%1 color: %2;\">Registrar RDAP record: %3</span>"),
                              link.toDisplayString());
                QString relatedError;
                int relatedCode = 0;
                if (ask(link, what, true, relatedError, relatedCode) == Outcome::Failed) {
                    m_sink.marked(RdapSink::Warning,
                                  tr("> <span style=\"%1 color: %2;\">Registrar RDAP record not read: %3</span>"),
                                  relatedError);
                }
            }
        }
    }
    return Outcome::Answered;
}
