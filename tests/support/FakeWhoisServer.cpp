#include "FakeWhoisServer.h"

#include <QEventLoop>
#include <QTimer>

#include "FakeWhoisServerCore.h"

using Lock = std::unique_lock<std::mutex>;

namespace {
// How often the fake's thread looks for the request to stop.
constexpr int stopPollMs = 10;

std::chrono::steady_clock::time_point deadlineIn(int ms)
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}
} // namespace

FakeWhoisServer::FakeWhoisServer(const QHostAddress &address)
    : m_address(address)
{
    m_state.defaultReply = FakeWhoisReply::answer(QByteArray());
    m_thread = std::thread([this] { threadMain(); });
    Lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_listening; });
    Q_ASSERT_X(m_port != 0, "FakeWhoisServer", "cannot listen on the loopback address");
}

FakeWhoisServer::~FakeWhoisServer()
{
    m_stop.store(true);
    m_thread.join();
}

void FakeWhoisServer::threadMain()
{
    // The loop first: it gives this thread the event dispatcher the server's
    // socket notifiers need.
    QEventLoop loop;
    FakeWhoisServerCore core(this);
    const quint16 port = core.listen(m_address);
    {
        Lock lock(m_mutex);
        m_port = port;
        m_listening = true;
    }
    m_changed.notify_all();
    QTimer stopPoll;
    QObject::connect(&stopPoll, &QTimer::timeout, &loop, [this, &loop] {
        if (m_stop.load())
            loop.quit();
    });
    stopPoll.start(stopPollMs);
    loop.exec();
    core.shutdown();
}

void FakeWhoisServer::setReply(const QByteArray &queryLine, const FakeWhoisReply &reply)
{
    Lock lock(m_mutex);
    m_state.replies.insert(queryLine, reply);
}

void FakeWhoisServer::setDefaultReply(const FakeWhoisReply &reply)
{
    Lock lock(m_mutex);
    m_state.defaultReply = reply;
}

void FakeWhoisServer::setGreeting(const QByteArray &greeting)
{
    Lock lock(m_mutex);
    m_state.greeting = greeting;
}

QList<QByteArray> FakeWhoisServer::received() const
{
    Lock lock(m_mutex);
    return m_state.received;
}

int FakeWhoisServer::connectionCount() const
{
    Lock lock(m_mutex);
    return int(m_state.received.size());
}

int FakeWhoisServer::closedCount() const
{
    Lock lock(m_mutex);
    return m_state.closed;
}

bool FakeWhoisServer::waitForClosed(int count, int timeoutMs) const
{
    Lock lock(m_mutex);
    return m_changed.wait_until(lock, deadlineIn(timeoutMs),
                                [&] { return m_state.closed >= count; });
}

bool FakeWhoisServer::waitForConnections(int count, int timeoutMs) const
{
    Lock lock(m_mutex);
    return m_changed.wait_until(lock, deadlineIn(timeoutMs),
                                [&] { return m_state.received.size() >= count; });
}

FakeWhoisReply FakeWhoisServer::replyFor(const QByteArray &line) const
{
    Lock lock(m_mutex);
    return m_state.replies.value(line, m_state.defaultReply);
}

QByteArray FakeWhoisServer::greeting() const
{
    Lock lock(m_mutex);
    return m_state.greeting;
}

int FakeWhoisServer::addConnection()
{
    Lock lock(m_mutex);
    m_state.received.append(QByteArray());
    m_changed.notify_all();
    return int(m_state.received.size() - 1);
}

void FakeWhoisServer::appendReceived(int index, const QByteArray &bytes)
{
    Lock lock(m_mutex);
    m_state.received[index] += bytes;
}

void FakeWhoisServer::connectionClosed()
{
    Lock lock(m_mutex);
    ++m_state.closed;
    m_changed.notify_all();
}
