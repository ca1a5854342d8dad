#include "FakeHttpServer.h"

#include <QEventLoop>
#include <QTimer>

#include "FakeHttpServerCore.h"

using Lock = std::unique_lock<std::mutex>;

namespace {
constexpr int stopPollMs = 10;
}

QByteArray FakeHttpRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool FakeHttpRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeHttpServer::FakeHttpServer(const QHostAddress &address)
    : m_address(address)
{
    m_defaultReply = FakeHttpReply::withStatus(404, "Not Found", "<html><body>not here</body></html>");
    m_thread = std::thread([this] { threadMain(); });
    Lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_listening; });
    Q_ASSERT_X(m_port != 0, "FakeHttpServer", "cannot listen on the loopback address");
}

FakeHttpServer::~FakeHttpServer()
{
    m_stop.store(true);
    m_thread.join();
}

void FakeHttpServer::threadMain()
{
    // The loop first: it gives this thread the event dispatcher the server's
    // socket notifiers need.
    QEventLoop loop;
    FakeHttpServerCore core(this);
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

void FakeHttpServer::setReply(const QByteArray &target, const FakeHttpReply &reply)
{
    Lock lock(m_mutex);
    m_replies.insert(target, reply);
}

void FakeHttpServer::setDefaultReply(const FakeHttpReply &reply)
{
    Lock lock(m_mutex);
    m_defaultReply = reply;
}

QList<FakeHttpRequest> FakeHttpServer::requests() const
{
    Lock lock(m_mutex);
    return m_requests;
}

bool FakeHttpServer::waitForRequests(int count, int timeoutMs) const
{
    Lock lock(m_mutex);
    return m_changed.wait_until(lock,
                                std::chrono::steady_clock::now()
                                    + std::chrono::milliseconds(timeoutMs),
                                [&] { return m_requests.size() >= count; });
}

FakeHttpReply FakeHttpServer::replyFor(const QByteArray &target) const
{
    Lock lock(m_mutex);
    return m_replies.value(target, m_defaultReply);
}

void FakeHttpServer::addRequest(const FakeHttpRequest &request)
{
    Lock lock(m_mutex);
    m_requests.append(request);
    m_changed.notify_all();
}
