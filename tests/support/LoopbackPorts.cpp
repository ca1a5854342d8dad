// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackPorts.h"

#include <QTcpServer>

QHostAddress loopback(int last)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(last));
}

// The port is read before close(), after which the probe would report 0.
quint16 closedPort(const QHostAddress &address)
{
    QTcpServer probe;
    probe.listen(address, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
