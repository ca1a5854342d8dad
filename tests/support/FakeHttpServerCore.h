/*
 * Declares the object that accepts connections for a FakeHttpServer and keeps, for each socket,
 * the bytes read, the chosen reply and how much of its body is sent.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "FakeHttpServer.h"

// The part of FakeHttpServer that lives in the fake's own thread.
class FakeHttpServerCore : public QObject
{
    Q_OBJECT
public:
    explicit FakeHttpServerCore(FakeHttpServer *owner);

    quint16 listen(const QHostAddress &address);
    void shutdown();

private:
    struct Connection
    {
        // Becomes null when the socket is deleted, which readFrom() and the senders check.
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool answered = false;
        FakeHttpReply reply;
        qsizetype offset = 0;
    };

    void acceptConnections();
    void readFrom(Connection *c);
    void startReply(Connection *c);
    void sendBody(Connection *c);

    FakeHttpServer *m_owner;
    QTcpServer *m_server = nullptr;
};
