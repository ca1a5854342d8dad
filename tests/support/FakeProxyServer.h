// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>

#include "LoopbackServerThread.h"

// A SOCKS5 and HTTP CONNECT proxy on a loopback address (see
// LoopbackServerThread): it records where each connection asked to go, then
// carries its bytes both ways. Host names it is asked for are resolved only
// through its routes, so a name that reaches a fake proves the client left
// the lookup to the proxy.
class FakeProxyServer : public LoopbackServerThread
{
public:
    explicit FakeProxyServer(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    ~FakeProxyServer();

    // Connections asked to reach host go to this address instead.
    void setRoute(const QString &host, const QHostAddress &address);
    // With credentials set, a SOCKS5 client must give them.
    void requireCredentials(const QByteArray &user, const QByteArray &password);

    // "socks5 host:port" or "connect host:port", in the order asked; a SOCKS5
    // client's user name follows as " user=NAME".
    QStringList targets() const;

private:
    friend class FakeProxyConnection;
    std::optional<QHostAddress> addressOf(const QString &host) const;
    QPair<QByteArray, QByteArray> credentials() const;
    void addTarget(const QString &target);

    QHash<QString, QHostAddress> m_routes;
    QByteArray m_user;
    QByteArray m_password;
    QStringList m_targets;
};
