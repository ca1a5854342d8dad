// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeProxyServer.h"
#include "LoopbackConnection.h"

// One connection of FakeProxyServer: the SOCKS5 or CONNECT handshake, then
// a relay to the target.
class FakeProxyConnection : public LoopbackConnection
{
    Q_OBJECT
public:
    FakeProxyConnection(QTcpSocket *socket, FakeProxyServer *server);

    void bytesArrived(const QByteArray &bytes) override;

private:
    enum class Stage { Greeting, Credentials, Request, HttpRequest, Connecting, Relaying, Done };

    bool readGreeting();
    bool readCredentials();
    bool readSocksRequest();
    bool readHttpRequest();
    void connectTo(const QString &host, quint16 port, const QString &record);
    void refuse();

    FakeProxyServer *m_server;
    Stage m_stage = Stage::Greeting;
    bool m_socks = true;
    QByteArray m_buffer;
    QByteArray m_user;
    QTcpSocket *m_upstream = nullptr;
};
