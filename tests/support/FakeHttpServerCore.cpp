/*
 * Answers HTTP requests on a listening socket, one request per connection. Bytes gather in the
 * connection's buffer until the head and the announced body are complete; then the owner supplies
 * the reply and records the request, and timers send the answer, whole or in pieces. The handlers
 * on a socket own its connection state, while the timers hold a bare pointer to it and use the
 * socket as context. listen() comes first, and shutdown() ends whatever is still open.
 */
#include "FakeHttpServerCore.h"

#include <QTimer>

#include <memory>

FakeHttpServerCore::FakeHttpServerCore(FakeHttpServer *owner)
    : m_owner(owner)
{
}

// Port 0 lets the system pick a free port, which is returned; 0 means that listening failed.
quint16 FakeHttpServerCore::listen(const QHostAddress &address)
{
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &FakeHttpServerCore::acceptConnections);
    if (!m_server->listen(address, 0))
        return 0;
    return m_server->serverPort();
}

void FakeHttpServerCore::shutdown()
{
    if (m_server) {
        // Accepted sockets are children of the server and die with it. Their handlers are cut
        // first, so none runs during the deletion; that also frees the connection states.
        for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
            socket->disconnect();
    }
    delete m_server;
    m_server = nullptr;
}

void FakeHttpServerCore::acceptConnections()
{
    // One signal may stand for several waiting connections.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        auto c = std::make_shared<Connection>();
        c->socket = socket;
        connect(socket, &QTcpSocket::readyRead, socket, [this, c] { readFrom(c.get()); });
        connect(socket, &QTcpSocket::disconnected, socket, [c] { c->socket->deleteLater(); });
        // Bytes that came before the handler was connected may raise no further readyRead, so they
        // are read now.
        readFrom(c.get());
    }
}

void FakeHttpServerCore::readFrom(Connection *c)
{
    if (!c->socket)
        return;
    c->buffer += c->socket->readAll();
    if (c->answered)
        return;
    const qsizetype headerEnd = c->buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    FakeHttpRequest request;
    const QList<QByteArray> headerLines = c->buffer.left(headerEnd).split('\n');
    request.requestLine = headerLines.value(0).trimmed();
    const QList<QByteArray> parts = request.requestLine.split(' ');
    request.method = parts.value(0);
    request.target = parts.value(1);
    request.version = parts.value(2);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < headerLines.size(); ++i) {
        const QByteArray line = headerLines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    const qsizetype bodyStart = headerEnd + 4;
    // Incomplete body: the next readyRead parses the buffer again from the start.
    if (c->buffer.size() - bodyStart < contentLength)
        return;
    request.body = c->buffer.mid(bodyStart, contentLength);
    c->answered = true;
    c->reply = m_owner->replyFor(request.target);
    m_owner->addRequest(request);
    if (c->reply.silent)
        return;
    QPointer<QTcpSocket> socket = c->socket;
    // The socket as context cancels the timer when it is destroyed, which keeps the bare pointer c
    // from being used after its state is gone.
    QTimer::singleShot(qMax(0, c->reply.delayMs), socket, [this, c] { startReply(c); });
}

void FakeHttpServerCore::startReply(Connection *c)
{
    if (!c->socket)
        return;
    const FakeHttpReply &r = c->reply;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + r.reason + "\r\n";
    for (const auto &h : r.headers)
        head += h.first + ": " + h.second + "\r\n";
    head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    c->socket->write(head);
    sendBody(c);
}

void FakeHttpServerCore::sendBody(Connection *c)
{
    QTcpSocket *socket = c->socket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    const FakeHttpReply &r = c->reply;
    if (r.dripBytes > 0 && c->offset < r.body.size()) {
        const qsizetype piece = qMin<qsizetype>(r.dripBytes, r.body.size() - c->offset);
        socket->write(r.body.constData() + c->offset, piece);
        c->offset += piece;
        if (c->offset < r.body.size()) {
            // A body of 5 bytes with dripBytes 2 goes out as 2, 2 and 1, with a pause after the
            // first two pieces.
            QTimer::singleShot(qMax(0, r.dripIntervalMs), socket, [this, c] { sendBody(c); });
            return;
        }
    } else if (c->offset < r.body.size()) {
        socket->write(r.body.constData() + c->offset, r.body.size() - c->offset);
        c->offset = r.body.size();
    }
    // Closes only after the bytes still waiting have been written.
    socket->disconnectFromHost();
}
