// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/ProxyChoice.h"

#include <QRegularExpression>
#include <QUrl>

#include "common/AppSettings.h"
#include "net/ProxyPassword.h"

QString ProxyChoice::shown(const QString &text)
{
    // Whatever stands between "scheme://user:" and the "@" of the host goes,
    // whether the rest reads as a URL or not.
    static const QRegularExpression password(QStringLiteral("^([^:/@]*://[^:/@]*):[^/]*@"));
    QString redacted = text.trimmed();
    redacted.replace(password, QStringLiteral("\\1@"));
    return redacted;
}

std::optional<QNetworkProxy> ProxyChoice::parse(const QString &text, QString *error)
{
    // trimmed is the redacted form and goes into the messages; the URL is read from the raw text,
    // password included.
    const QString trimmed = shown(text);
    // No proxy is a valid choice, so it is a value here; nullopt is kept for errors.
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const auto fail = [&](const QString &why) -> std::optional<QNetworkProxy> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QUrl url(text.trimmed(), QUrl::StrictMode);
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
        //: %1 the proxy as the user gave it. socks5://host:port and http://host:port are forms to keep.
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
    std::optional<QNetworkProxy> proxy;
    const QString stored = AppSettings::stringValue(AppSettings::Proxy);
    // The first source with text decides: when it does not parse, the result is none and the later
    // sources are not tried.
    if (!given.trimmed().isEmpty()) {
        proxy = parse(given, error);
    } else if (!stored.trimmed().isEmpty()) {
        proxy = parse(stored, error);
        // A password an older version wrote into the settings file moves to
        // the keyring (or this session), out of the file.
        if (proxy && !proxy->password().isEmpty()) {
            // text() leaves the password out, so keep() has to run before the setting is
            // overwritten.
            ProxyPassword::keep(*proxy, proxy->password(), nullptr);
            AppSettings::setValue(AppSettings::Proxy, text(*proxy));
        }
    } else {
        proxy = QNetworkProxy(QNetworkProxy::NoProxy);
        for (const char *name : {"ALL_PROXY", "all_proxy"}) {
            const QString environment = qEnvironmentVariable(name);
            if (!environment.trimmed().isEmpty()) {
                proxy = parse(environment, error);
                break;
            }
        }
    }
    if (proxy && !proxy->user().isEmpty() && proxy->password().isEmpty())
        proxy->setPassword(ProxyPassword::find(*proxy));
    return proxy;
}

void ProxyChoice::apply(const QNetworkProxy &proxy)
{
    QNetworkProxy::setApplicationProxy(proxy);
}
