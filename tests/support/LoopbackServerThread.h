// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSslConfiguration>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class LoopbackConnection;
class QTcpServer;
class QTcpSocket;

// The common part of the loopback fakes: a server on 127.0.0.x with a port the
// OS picks, whose sockets live in a thread of their own, so the client under
// test may block in any thread, the test's included. It records what each
// connection sent; a fake adds its protocol as one LoopbackConnection per
// accepted socket. All public members are safe to call from any thread. The
// thread and its lock are standard ones the thread sanitizer can follow.
class LoopbackServerThread
{
public:
    LoopbackServerThread(const LoopbackServerThread &) = delete;
    LoopbackServerThread &operator=(const LoopbackServerThread &) = delete;

    // When a connection was accepted and when it closed, on the steady clock:
    // when the fake decided to close it, or when it saw the peer close it,
    // whichever came first; closed is time_point::max() while it is open.
    // Taking the fake's decision keeps a delay of this thread from shortening
    // the pause a client seems to make before its next connection.
    struct Visit
    {
        std::chrono::steady_clock::time_point opened;
        std::chrono::steady_clock::time_point closed;
    };

    QHostAddress address() const { return m_address; }
    QString host() const { return m_address.toString(); }
    quint16 port() const { return m_port; }

    // Every byte each connection sent, in the order connections were accepted.
    QList<QByteArray> received() const;
    int connectionCount() const;
    // One per connection, in the order they were accepted.
    QList<Visit> visits() const;
    int closedCount() const;
    // Waits until `count` connections have been accepted.
    bool waitForConnections(int count, int timeoutMs = 10000) const;
    // Waits until `count` connections have been closed by either side.
    bool waitForClosed(int count, int timeoutMs = 10000) const;

protected:
    using Lock = std::unique_lock<std::mutex>;
    // Builds the protocol side of an accepted socket, in the server's thread.
    using ConnectionFactory = std::function<LoopbackConnection *(QTcpSocket *socket)>;

    explicit LoopbackServerThread(const QHostAddress &address);
    // A thread still running here, its fake not stopped, ends the process.
    ~LoopbackServerThread() = default;

    // A fake starts once its own state is built and stops before that state is
    // torn down, since its connections use it. Returns once the server listens;
    // with a TLS configuration it accepts only TLS connections.
    void start(ConnectionFactory makeConnection,
               const std::optional<QSslConfiguration> &tls = std::nullopt);
    void stop();

    // The one lock of a fake: it guards the subclass's state as well.
    Lock lock() const { return Lock(m_mutex); }
    // Call with the lock held after a change that waitUntil may be waiting for.
    void notifyChanged() const { m_changed.notify_all(); }
    // Waits, holding the lock while it tests, until done() or the time is up.
    bool waitUntil(int timeoutMs, const std::function<bool()> &done) const;

private:
    void threadMain(const ConnectionFactory &makeConnection,
                    const std::optional<QSslConfiguration> &tls);
    void acceptConnections(QTcpServer &server, const ConnectionFactory &makeConnection);
    int connectionOpened();
    void record(int index, const QByteArray &bytes);
    void connectionClosing(int index);
    void connectionClosed(int index);

    const QHostAddress m_address;
    quint16 m_port = 0;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    QList<QByteArray> m_received;
    QList<Visit> m_visits;
    int m_closed = 0;
    std::thread m_thread;
};
