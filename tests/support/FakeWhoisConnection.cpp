// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeWhoisConnection.h"

#include <QTimer>

namespace {
// Keeps the fake's own send buffer small while it streams a long answer.
constexpr qint64 sendBufferLimit = 256 * 1024;
}

FakeWhoisConnection::FakeWhoisConnection(QTcpSocket *socket, const FakeWhoisServer *server)
    : LoopbackConnection(socket), m_server(server)
{
    // Refills the send buffer as it drains. Greeting bytes written before the query line is
    // complete must not start an answer, and a dripped answer is paced by its timer instead.
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_lineComplete && m_reply.dripIntervalMs <= 0)
            sendMore();
    });
    const QByteArray greeting = server->greeting();
    if (!greeting.isEmpty())
        socket->write(greeting);
}

// Collects bytes until the first line feed, then picks the reply once. "a.test\r\nmore" asks for
// "a.test"; whatever follows the line feed is dropped.
void FakeWhoisConnection::bytesArrived(const QByteArray &bytes)
{
    if (m_lineComplete)
        return;
    m_line += bytes;
    const qsizetype lf = m_line.indexOf('\n');
    if (lf < 0)
        return;
    m_line.truncate(lf);
    if (m_line.endsWith('\r'))
        m_line.chop(1);
    m_lineComplete = true;
    m_reply = m_server->replyFor(m_line);
    if (!m_reply.silent)
        QTimer::singleShot(qMax(0, m_reply.delayMs), this, &FakeWhoisConnection::startReply);
}

void FakeWhoisConnection::startReply()
{
    if (m_reply.closeWithoutAnswer)
        close();
    else
        sendMore();
}

// Can be entered repeatedly: m_offset and m_sentCopies hold the position between calls. With 10
// bytes of data and dripBytes 4, the pieces are 4, 4 and 2, after which the offset returns to 0
// and one copy is counted.
void FakeWhoisConnection::sendMore()
{
    if (!isConnected())
        return;
    const FakeWhoisReply &r = m_reply;
    const bool endless = r.repeat < 0;
    auto done = [&] { return !endless && m_sentCopies >= r.repeat; };
    // Empty data must end here, since with an endless repeat the loop below would never fill the
    // buffer and never stop.
    if (r.data.isEmpty() || done()) {
        finishReply();
        return;
    }
    QTcpSocket *out = socket();
    // The limit is checked before each write, so the buffer can exceed it by up to one piece.
    while (!done() && out->bytesToWrite() < sendBufferLimit) {
        qsizetype piece = r.data.size() - m_offset;
        if (r.dripBytes > 0)
            piece = qMin<qsizetype>(piece, r.dripBytes);
        out->write(r.data.constData() + m_offset, piece);
        m_offset += piece;
        if (m_offset >= r.data.size()) {
            m_offset = 0;
            ++m_sentCopies;
        }
        // One piece per call; the timer brings the next, and none is set after the last.
        if (r.dripIntervalMs > 0) {
            if (!done())
                QTimer::singleShot(r.dripIntervalMs, this, &FakeWhoisConnection::sendMore);
            break;
        }
    }
    if (done())
        finishReply();
}

void FakeWhoisConnection::finishReply()
{
    if (!m_reply.keepOpen)
        close();
}
