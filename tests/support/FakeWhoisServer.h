#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class FakeWhoisServerCore;

// What the fake does once a connection has sent its query line.
struct FakeWhoisReply
{
    QByteArray data;              // the answer, sent byte-exact
    int delayMs = 0;              // pause between the query line and the answer
    bool keepOpen = false;        // leave the connection open after the answer
    bool closeWithoutAnswer = false;
    bool silent = false;          // never answer and never close
    int dripBytes = 0;            // >0: send the answer in pieces of this many bytes...
    int dripIntervalMs = 0;       // ...with this pause between pieces
    int repeat = 1;               // send the answer this many times; -1 until the client leaves

    static FakeWhoisReply answer(const QByteArray &data)
    {
        FakeWhoisReply r;
        r.data = data;
        return r;
    }
};

// A WHOIS server on a loopback address with a port the OS picks. Its sockets
// live in a thread of their own, so the client under test may block in any
// thread, the test's included. All members are safe to call from any thread.
// The thread and its locks are standard ones the thread sanitizer can follow.
class FakeWhoisServer
{
public:
    explicit FakeWhoisServer(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    ~FakeWhoisServer();

    QHostAddress address() const { return m_address; }
    QString host() const { return m_address.toString(); }
    quint16 port() const { return m_port; }

    // queryLine is what the client sent before its line feed, without CR LF.
    void setReply(const QByteArray &queryLine, const FakeWhoisReply &reply);
    // For query lines without a reply of their own; by default an empty answer
    // followed by close.
    void setDefaultReply(const FakeWhoisReply &reply);
    // Sent as soon as a connection is accepted, before any query (an RWHOIS banner).
    void setGreeting(const QByteArray &greeting);

    // Every byte each connection sent, in the order connections were accepted.
    QList<QByteArray> received() const;
    int connectionCount() const;
    int closedCount() const;
    // Waits until `count` connections have been closed by either side.
    bool waitForClosed(int count, int timeoutMs = 10000) const;
    // Waits until `count` connections have been accepted.
    bool waitForConnections(int count, int timeoutMs = 10000) const;

private:
    friend class FakeWhoisServerCore;
    struct State
    {
        QHash<QByteArray, FakeWhoisReply> replies;
        FakeWhoisReply defaultReply;
        QByteArray greeting;
        QList<QByteArray> received;
        int closed = 0;
    };

    FakeWhoisReply replyFor(const QByteArray &line) const;
    QByteArray greeting() const;
    int addConnection();
    void appendReceived(int index, const QByteArray &bytes);
    void connectionClosed();

    void threadMain();

    QHostAddress m_address;
    quint16 m_port = 0;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    State m_state;
    std::thread m_thread;
};
