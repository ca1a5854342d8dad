/*
 * Declares the object that serves the connections and the state it keeps for each, from the partly
 * read query line to the position in the reply being sent.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "FakeWhoisServer.h"

// The part of FakeWhoisServer that lives in the fake's own thread.
class FakeWhoisServerCore : public QObject
{
    Q_OBJECT
public:
    explicit FakeWhoisServerCore(FakeWhoisServer *owner);

    quint16 listen(const QHostAddress &address);
    void shutdown();

private:
    struct Connection
    {
        // Becomes null when the socket is deleted, which the methods check first.
        QPointer<QTcpSocket> socket;
        int index = -1;
        QByteArray line;
        bool lineComplete = false;
        FakeWhoisReply reply;
        // Whole copies sent; offset counts bytes within the current one.
        int sentCopies = 0;
        qsizetype offset = 0;
    };

    void acceptConnections();
    void readFrom(Connection *c);
    void startReply(Connection *c);
    void sendMore(Connection *c);
    void finishReply(Connection *c);

    // Not owned, and must outlive this object.
    FakeWhoisServer *m_owner;
    QTcpServer *m_server = nullptr;
};
