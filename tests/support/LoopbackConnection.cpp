// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackConnection.h"

LoopbackConnection::LoopbackConnection(QTcpSocket *socket)
    : QObject(socket), m_socket(socket)
{
}

// A directly connected slot finishes inside the emit, before the disconnect begins.
void LoopbackConnection::close()
{
    Q_EMIT closing();
    m_socket->disconnectFromHost();
}
