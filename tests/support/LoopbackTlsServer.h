// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

// An HTTPS server on 127.0.0.1 with a port the OS picks, in the thread that
// creates it, with the self-signed loopback certificate of this folder. It
// answers every request with the same body and closes the connection.
class LoopbackTlsServer : public QObject
{
    Q_OBJECT
public:
    static QSslCertificate certificate()
    {
        QFile file(QStringLiteral(KESTOVA_SUPPORT_SOURCE_DIR "/updater-loopback-cert.pem"));
        return file.open(QIODevice::ReadOnly) ? QSslCertificate(file.readAll(), QSsl::Pem) : QSslCertificate();
    }

    bool start(const QByteArray &answerBody)
    {
        body = answerBody;
        QFile keyFile(QStringLiteral(KESTOVA_SUPPORT_SOURCE_DIR "/updater-loopback-key.pem"));
        if (!keyFile.open(QIODevice::ReadOnly))
            return false;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(certificate());
        conf.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
        server.setSslConfiguration(conf);
        connect(&server, &QTcpServer::pendingConnectionAvailable, this, &LoopbackTlsServer::accept);
        return server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    }

    quint16 port() const { return server.serverPort(); }

    // The request heads received, up to and without the blank line.
    QList<QByteArray> heads;

private:
    void accept()
    {
        while (server.hasPendingConnections()) {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    }

    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = received[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        heads.append(pending.left(end));
        received.remove(socket);
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QSslServer server;
    QByteArray body;
    QHash<QTcpSocket *, QByteArray> received;
};
