// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeHttpServer.h"
#include "LoopbackConnection.h"

// One connection of FakeHttpServer: waits for a whole request, then answers
// it as the server was told to and closes.
class FakeHttpConnection : public LoopbackConnection
{
    Q_OBJECT
public:
    FakeHttpConnection(QTcpSocket *socket, FakeHttpServer *server);

    void bytesArrived(const QByteArray &bytes) override;

private:
    void startReply();
    void sendBody();

    FakeHttpServer *m_server;
    QByteArray m_buffer;
    bool m_answered = false;
    FakeHttpReply m_reply;
    qsizetype m_offset = 0;
};
