/*
 * Accepts loopback connections, reads one query line from each and streams back the reply that the
 * owner chooses for it. Received bytes go to the owner first, then into the line buffer; a
 * complete line fixes the reply, and a timer starts it after its delay. Sending continues from
 * bytesWritten or, for dripped replies, from a timer, with the progress kept in the connection's
 * state. listen() comes first, and shutdown() drops the server together with its remaining
 * sockets.
 */
#include "FakeWhoisServerCore.h"

#include <QTimer>

#include <memory>

namespace {
// Keeps the fake's own send buffer small while it streams a long answer.
constexpr qint64 sendBufferLimit = 256 * 1024;
}

FakeWhoisServerCore::FakeWhoisServerCore(FakeWhoisServer *owner)
    : m_owner(owner)
{
}

// Returns the port the OS picked, or 0 when listening failed. Call it in this object's own thread,
// as the server becomes its child.
quint16 FakeWhoisServerCore::listen(const QHostAddress &address)
{
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &FakeWhoisServerCore::acceptConnections);
    if (!m_server->listen(address, 0))
        return 0;
    return m_server->serverPort();
}

void FakeWhoisServerCore::shutdown()
{
    // Deleting the server deletes the sockets it still parents; cut their
    // signals first so nothing runs against a half-destroyed socket.
    if (m_server) {
        for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
            socket->disconnect();
    }
    delete m_server;
    // Cleared so that a second shutdown() finds nothing to do.
    m_server = nullptr;
}

void FakeWhoisServerCore::acceptConnections()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Owned by the signal handlers below, so the state lasts as long as they stay connected to
        // the socket.
        auto c = std::make_shared<Connection>();
        c->socket = socket;
        c->index = m_owner->addConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [this, c] { readFrom(c.get()); });
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, c] {
            if (c->lineComplete && c->reply.dripIntervalMs <= 0)
                sendMore(c.get());
        });
        connect(socket, &QTcpSocket::disconnected, socket, [this, c] {
            // Takes in what is still buffered before the owner counts the connection as closed.
            readFrom(c.get());
            m_owner->connectionClosed();
            c->socket->deleteLater();
        });
        const QByteArray greeting = m_owner->greeting();
        if (!greeting.isEmpty())
            socket->write(greeting);
        // Bytes may have arrived before readyRead was connected, and no signal would announce them
        // again.
        readFrom(c.get());
    }
}

void FakeWhoisServerCore::readFrom(Connection *c)
{
    if (!c->socket)
        return;
    const QByteArray bytes = c->socket->readAll();
    if (bytes.isEmpty())
        return;
    // Recorded even after the query line is complete, when the bytes no longer affect the reply.
    m_owner->appendReceived(c->index, bytes);
    if (c->lineComplete)
        return;
    c->line += bytes;
    const qsizetype lf = c->line.indexOf('\n');
    if (lf < 0)
        return;
    c->line.truncate(lf);
    if (c->line.endsWith('\r'))
        c->line.chop(1);
    c->lineComplete = true;
    c->reply = m_owner->replyFor(c->line);
    if (c->reply.silent)
        return;
    QPointer<QTcpSocket> socket = c->socket;
    // With the socket as context the timer dies with it, which is why a plain pointer to the state
    // is enough.
    QTimer::singleShot(qMax(0, c->reply.delayMs), socket, [this, c] { startReply(c); });
}

void FakeWhoisServerCore::startReply(Connection *c)
{
    if (!c->socket)
        return;
    if (c->reply.closeWithoutAnswer) {
        c->socket->disconnectFromHost();
        return;
    }
    sendMore(c);
}

// Resumes at the stored offset and copy count. With 5 bytes, dripBytes 2 and repeat 2, the pieces
// are 2, 2, 1, 2, 2, 1: a piece never spans two copies.
void FakeWhoisServerCore::sendMore(Connection *c)
{
    QTcpSocket *socket = c->socket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    const FakeWhoisReply &r = c->reply;
    const bool endless = r.repeat < 0;
    auto done = [&] { return !endless && c->sentCopies >= r.repeat; };
    // Without this check, empty data with an endless repeat would keep the loop below running
    // forever.
    if (r.data.isEmpty() || done()) {
        finishReply(c);
        return;
    }
    while (!done() && socket->bytesToWrite() < sendBufferLimit) {
        qsizetype piece = r.data.size() - c->offset;
        if (r.dripBytes > 0)
            piece = qMin<qsizetype>(piece, r.dripBytes);
        socket->write(r.data.constData() + c->offset, piece);
        c->offset += piece;
        if (c->offset >= r.data.size()) {
            c->offset = 0;
            ++c->sentCopies;
        }
        // A dripped reply leaves after one piece even if the buffer has room.
        if (r.dripIntervalMs > 0) {
            if (!done())
                QTimer::singleShot(r.dripIntervalMs, socket, [this, c] { sendMore(c); });
            break;
        }
    }
    if (done())
        finishReply(c);
}

void FakeWhoisServerCore::finishReply(Connection *c)
{
    // disconnectFromHost() lets the buffered bytes go out before it closes.
    if (c->socket && !c->reply.keepOpen)
        c->socket->disconnectFromHost();
}
