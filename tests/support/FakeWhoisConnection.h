// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeWhoisServer.h"
#include "LoopbackConnection.h"

// One connection of FakeWhoisServer: waits for the query line, then answers
// it as the server was told to.
class FakeWhoisConnection : public LoopbackConnection
{
    Q_OBJECT
public:
    FakeWhoisConnection(QTcpSocket *socket, const FakeWhoisServer *server);

    void bytesArrived(const QByteArray &bytes) override;

private:
    void startReply();
    void sendMore();
    void finishReply();

    const FakeWhoisServer *m_server;
    QByteArray m_line;
    bool m_lineComplete = false;
    FakeWhoisReply m_reply;
    int m_sentCopies = 0;
    qsizetype m_offset = 0;
};
