// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeProxyServer.h"

#include "FakeProxyConnection.h"

FakeProxyServer::FakeProxyServer(const QHostAddress &address) : LoopbackServerThread(address)
{
    // Started once the members exist, as connections call back into this object.
    start([this](QTcpSocket *socket) { return new FakeProxyConnection(socket, this); });
}

FakeProxyServer::~FakeProxyServer()
{
    // Before the routes and targets are destroyed, which happens ahead of the base class
    // destructor.
    stop();
}

void FakeProxyServer::setRoute(const QString &host, const QHostAddress &address)
{
    const Lock locked = lock();
    // Stored in lower case, as addressOf() looks it up, so host names match in any case.
    m_routes.insert(host.toLower(), address);
}

void FakeProxyServer::requireCredentials(const QByteArray &user, const QByteArray &password)
{
    const Lock locked = lock();
    m_user = user;
    m_password = password;
}

QStringList FakeProxyServer::targets() const
{
    const Lock locked = lock();
    return m_targets;
}

std::optional<QHostAddress> FakeProxyServer::addressOf(const QString &host) const
{
    const Lock locked = lock();
    const auto route = m_routes.constFind(host.toLower());
    if (route != m_routes.cend())
        return *route;
    const QHostAddress literal(host);
    if (!literal.isNull() && literal.isLoopback())
        return literal;
    return std::nullopt;
}

QPair<QByteArray, QByteArray> FakeProxyServer::credentials() const
{
    // One lock for both, so a user is never paired with another call's password.
    const Lock locked = lock();
    return {m_user, m_password};
}

void FakeProxyServer::addTarget(const QString &target)
{
    const Lock locked = lock();
    m_targets << target;
    notifyChanged();
}
