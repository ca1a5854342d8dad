// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHttpConnection.h"

#include <QTimer>

FakeHttpConnection::FakeHttpConnection(QTcpSocket *socket, FakeHttpServer *server)
    : LoopbackConnection(socket), m_server(server)
{
}

// May run several times for one request: the whole buffer is parsed again on each arrival until
// parse() finds it complete. Once a request is taken, later bytes are dropped, so a connection
// serves one request.
void FakeHttpConnection::bytesArrived(const QByteArray &bytes)
{
    if (m_answered)
        return;
    m_buffer += bytes;
    const std::optional<FakeHttpRequest> request = FakeHttpRequest::parse(m_buffer);
    if (!request)
        return;
    m_answered = true;
    // Chosen before the request is recorded, so a test that waits for the request and then changes
    // the replies affects only later ones.
    m_reply = m_server->replyFor(request->target);
    m_server->addRequest(*request);
    if (!m_reply.silent)
        QTimer::singleShot(qMax(0, m_reply.delayMs), this, &FakeHttpConnection::startReply);
}

void FakeHttpConnection::startReply()
{
    // The client may have gone during the delay.
    if (!isConnected())
        return;
    const FakeHttpReply &r = m_reply;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + r.reason + "\r\n";
    for (const auto &h : r.headers)
        head += h.first + ": " + h.second + "\r\n";
    head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket()->write(head);
    sendBody();
}

void FakeHttpConnection::sendBody()
{
    if (!isConnected())
        return;
    const FakeHttpReply &r = m_reply;
    QTcpSocket *out = socket();
    // With a 10-byte body and dripBytes 4, the calls send 4, 4 and 2 bytes; the last one reaches
    // the end and goes on to close().
    if (r.dripBytes > 0 && m_offset < r.body.size()) {
        const qsizetype piece = qMin<qsizetype>(r.dripBytes, r.body.size() - m_offset);
        out->write(r.body.constData() + m_offset, piece);
        m_offset += piece;
        if (m_offset < r.body.size()) {
            QTimer::singleShot(qMax(0, r.dripIntervalMs), this, &FakeHttpConnection::sendBody);
            return;
        }
    } else if (m_offset < r.body.size()) {
        out->write(r.body.constData() + m_offset, r.body.size() - m_offset);
        m_offset = r.body.size();
    }
    close();
}
