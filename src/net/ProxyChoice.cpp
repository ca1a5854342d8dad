// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/ProxyChoice.h"

#include <QUrl>

#include "common/AppSettings.h"

std::optional<QNetworkProxy> ProxyChoice::parse(const QString &text, QString *error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const auto fail = [&](const QString &why) -> std::optional<QNetworkProxy> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    QNetworkProxy::ProxyType type = QNetworkProxy::NoProxy;
    int defaultPort = 0;
    if (scheme == QLatin1String("socks5") || scheme == QLatin1String("socks5h")) {
        type = QNetworkProxy::Socks5Proxy;
        defaultPort = 1080;
    } else if (scheme == QLatin1String("http")) {
        type = QNetworkProxy::HttpProxy;
        defaultPort = 8080;
    } else {
        return fail(tr("The proxy %1 is neither socks5://host:port nor http://host:port.").arg(trimmed));
    }
    if (!url.isValid() || url.host().isEmpty())
        return fail(tr("The proxy %1 names no host.").arg(trimmed));
    if (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        return fail(tr("The proxy %1 has a path; give only host and port.").arg(trimmed));
    const int port = url.port(defaultPort);
    if (port < 1 || port > 65535)
        return fail(tr("The proxy port of %1 is out of range.").arg(trimmed));
    QNetworkProxy proxy(type, url.host(), quint16(port), url.userName(), url.password());
    return proxy;
}

QString ProxyChoice::text(const QNetworkProxy &proxy, bool withPassword)
{
    QUrl url;
    switch (proxy.type()) {
    case QNetworkProxy::Socks5Proxy: url.setScheme(QStringLiteral("socks5")); break;
    case QNetworkProxy::HttpProxy: url.setScheme(QStringLiteral("http")); break;
    default: return QString();
    }
    url.setHost(proxy.hostName());
    url.setPort(proxy.port());
    // A password without a user name is no login.
    if (!proxy.user().isEmpty()) {
        url.setUserName(proxy.user());
        if (withPassword)
            url.setPassword(proxy.password());
    }
    return url.toString(QUrl::FullyEncoded);
}

std::optional<QNetworkProxy> ProxyChoice::choose(const QString &given, QString *error)
{
    if (!given.trimmed().isEmpty())
        return parse(given, error);
    const QString stored = AppSettings::stringValue(AppSettings::Proxy);
    if (!stored.trimmed().isEmpty())
        return parse(stored, error);
    for (const char *name : {"ALL_PROXY", "all_proxy"}) {
        const QString environment = qEnvironmentVariable(name);
        if (!environment.trimmed().isEmpty())
            return parse(environment, error);
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

void ProxyChoice::apply(const QNetworkProxy &proxy)
{
    QNetworkProxy::setApplicationProxy(proxy);
}
