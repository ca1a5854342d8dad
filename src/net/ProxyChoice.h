// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QString>

#include <optional>

// The proxy every connection of the program goes through: WHOIS, RWHOIS,
// HTTP gateways, RDAP and the version check alike, since all of them use
// QTcpSocket or QNetworkAccessManager, which take the application's proxy.
// Written as a URL: "socks5://[user[:password]@]host:port" (host names are
// resolved by the proxy, so no lookup leaves this machine) or
// "http://host:port" (HTTP CONNECT); empty or "none" for no proxy.
class ProxyChoice
{
    Q_DECLARE_TR_FUNCTIONS(ProxyChoice)
public:
    // None, with error set, when text is no proxy address.
    static std::optional<QNetworkProxy> parse(const QString &text, QString *error = nullptr);
    // The URL form of proxy, without its password; empty for no proxy.
    static QString text(const QNetworkProxy &proxy, bool withPassword = false);

    // A proxy address as messages show it: without its password.
    static QString shown(const QString &text);

    // The proxy to use: given (from the command line) when not empty, else
    // the preference, else the ALL_PROXY environment variable. None, with
    // error set, when the one that counts cannot be read. The password of a
    // proxy with a user and none in its address is ProxyPassword's.
    static std::optional<QNetworkProxy> choose(const QString &given, QString *error);

    // Makes proxy the one of every later connection, on every thread.
    static void apply(const QNetworkProxy &proxy);
};
