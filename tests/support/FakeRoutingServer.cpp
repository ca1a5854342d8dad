// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeRoutingServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

FakeRoutingServer::FakeRoutingServer()
{
    // Port 0 lets the OS choose; port() reads the choice back from the server.
    server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    connect(&server, &QTcpServer::newConnection, this, &FakeRoutingServer::accept);
}

QString FakeRoutingServer::endpoint() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

// The number is read while the probe still listens, because a closed server reports port 0.
quint16 FakeRoutingServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void FakeRoutingServer::accept()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A query may arrive in several pieces; the lambda shares this buffer across its calls.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            if (!buffer->endsWith("\r\n"))
                return;
            const QString query = QString::fromLatin1(buffer->chopped(2));
            buffer->clear();
            queries.append(query);
            const QByteArray answer = answers.value(query.section(QLatin1Char('\n'), -1));
            // The timer's context is the server, not the socket, so it can fire after the client
            // has left and the socket is deleted.
            QPointer<QTcpSocket> target(socket);
            QTimer::singleShot(delayMs, this, [target, answer] {
                if (!target)
                    return;
                target->write(answer);
                target->disconnectFromHost();
            });
        });
    }
}
