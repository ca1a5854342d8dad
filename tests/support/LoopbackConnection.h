// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>

// The protocol side of one connection of a loopback fake. It lives in the
// fake's thread as a child of its socket, so it goes when the socket goes, and
// timers made with it as context die with the connection.
class LoopbackConnection : public QObject
{
    Q_OBJECT
public:
    explicit LoopbackConnection(QTcpSocket *socket);

    // What the peer sent since the last call, never empty; the fake has
    // recorded it already. Also called once the peer has closed.
    virtual void bytesArrived(const QByteArray &bytes) = 0;

Q_SIGNALS:
    // This side decided to close: emitted before the socket starts closing,
    // so the time taken for it never comes after the peer saw the close.
    void closing();

protected:
    // Closes from this side once what was written is sent.
    void close();
    QTcpSocket *socket() const { return m_socket; }
    bool isConnected() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

private:
    QTcpSocket *m_socket;
};
