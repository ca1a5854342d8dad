// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackServerThread.h"

#include <QEventLoop>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "LoopbackConnection.h"

namespace {
// How often the server's thread looks for the request to stop.
constexpr int stopPollMs = 10;

std::unique_ptr<QTcpServer> makeServer(const std::optional<QSslConfiguration> &tls)
{
    if (!tls)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(*tls);
    return server;
}
} // namespace

LoopbackServerThread::LoopbackServerThread(const QHostAddress &address)
    : m_address(address)
{
}

void LoopbackServerThread::start(ConnectionFactory makeConnection,
                                 const std::optional<QSslConfiguration> &tls)
{
    m_thread = std::thread([this, makeConnection = std::move(makeConnection), tls] {
        threadMain(makeConnection, tls);
    });
    Lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_listening; });
    if (m_port == 0)
        qFatal("a loopback fake cannot listen on %s", qPrintable(m_address.toString()));
}

void LoopbackServerThread::stop()
{
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
}

void LoopbackServerThread::threadMain(const ConnectionFactory &makeConnection,
                                      const std::optional<QSslConfiguration> &tls)
{
    // The loop first: it gives this thread the event dispatcher the server's
    // socket notifiers need.
    QEventLoop loop;
    const std::unique_ptr<QTcpServer> server = makeServer(tls);
    // A TLS server makes a connection pending only once its handshake is done.
    QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(),
                     [&] { acceptConnections(*server, makeConnection); });
    const bool listening = server->listen(m_address, 0);
    {
        Lock lock(m_mutex);
        m_port = listening ? server->serverPort() : 0;
        m_listening = true;
    }
    m_changed.notify_all();
    if (listening) {
        QTimer stopPoll;
        QObject::connect(&stopPoll, &QTimer::timeout, &loop, [this, &loop] {
            if (m_stop.load())
                loop.quit();
        });
        stopPoll.start(stopPollMs);
        loop.exec();
    }
    // Deleting the server deletes the sockets it still parents, and their
    // connections with them; cut their signals first so nothing runs against
    // a half-destroyed socket.
    for (QTcpSocket *socket : server->findChildren<QTcpSocket *>())
        socket->disconnect();
}

void LoopbackServerThread::acceptConnections(QTcpServer &server,
                                             const ConnectionFactory &makeConnection)
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        socket->setParent(&server);
        const int index = connectionOpened();
        LoopbackConnection *connection = makeConnection(socket);
        // What the peer sends is recorded before the protocol sees it, and what
        // is still buffered when it closes counts too.
        auto readAll = [this, socket, connection, index] {
            // A socket closed from this side has nothing left to read.
            if (!socket->isReadable())
                return;
            const QByteArray bytes = socket->readAll();
            if (bytes.isEmpty())
                return;
            record(index, bytes);
            connection->bytesArrived(bytes);
        };
        QObject::connect(socket, &QTcpSocket::readyRead, connection, readAll);
        QObject::connect(connection, &LoopbackConnection::closing, connection,
                         [this, index] { connectionClosing(index); });
        QObject::connect(socket, &QTcpSocket::disconnected, connection, [this, socket, readAll, index] {
            readAll();
            connectionClosed(index);
            socket->deleteLater();
        });
        readAll();
    }
}

int LoopbackServerThread::connectionOpened()
{
    Lock lock(m_mutex);
    m_received.append(QByteArray());
    m_visits.append({std::chrono::steady_clock::now(), std::chrono::steady_clock::time_point::max()});
    notifyChanged();
    return int(m_received.size() - 1);
}

void LoopbackServerThread::record(int index, const QByteArray &bytes)
{
    Lock lock(m_mutex);
    m_received[index] += bytes;
}

void LoopbackServerThread::connectionClosing(int index)
{
    Lock lock(m_mutex);
    m_visits[index].closed = std::min(m_visits[index].closed, std::chrono::steady_clock::now());
}

void LoopbackServerThread::connectionClosed(int index)
{
    Lock lock(m_mutex);
    m_visits[index].closed = std::min(m_visits[index].closed, std::chrono::steady_clock::now());
    ++m_closed;
    notifyChanged();
}

QList<QByteArray> LoopbackServerThread::received() const
{
    // Deep copies: the server thread keeps appending to these arrays, and
    // Qt's implicit sharing checks its reference count without ordering.
    Lock lock(m_mutex);
    QList<QByteArray> copy;
    copy.reserve(m_received.size());
    for (const QByteArray &bytes : m_received)
        copy.append(QByteArray(bytes.constData(), bytes.size()));
    return copy;
}

QList<LoopbackServerThread::Visit> LoopbackServerThread::visits() const
{
    Lock lock(m_mutex);
    return QList<Visit>(m_visits.cbegin(), m_visits.cend());
}

int LoopbackServerThread::connectionCount() const
{
    Lock lock(m_mutex);
    return int(m_received.size());
}

int LoopbackServerThread::closedCount() const
{
    Lock lock(m_mutex);
    return m_closed;
}

bool LoopbackServerThread::waitForConnections(int count, int timeoutMs) const
{
    return waitUntil(timeoutMs, [&] { return m_received.size() >= count; });
}

bool LoopbackServerThread::waitForClosed(int count, int timeoutMs) const
{
    return waitUntil(timeoutMs, [&] { return m_closed >= count; });
}

bool LoopbackServerThread::waitUntil(int timeoutMs, const std::function<bool()> &done) const
{
    Lock lock(m_mutex);
    return m_changed.wait_until(lock,
                                std::chrono::steady_clock::now()
                                    + std::chrono::milliseconds(timeoutMs),
                                done);
}
