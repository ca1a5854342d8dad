#include "FakeHttpServer.h"

#include <QDeadlineTimer>
#include <QMetaObject>

#include "FakeHttpServerCore.h"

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
    m_core = new FakeHttpServerCore(this);
    m_core->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_core, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("FakeHttpServer"));
    m_thread.start();
    QMetaObject::invokeMethod(
        m_core, [this] { return m_core->listen(m_address); }, Qt::BlockingQueuedConnection,
        &m_port);
    Q_ASSERT_X(m_port != 0, "FakeHttpServer", "cannot listen on the loopback address");
}

FakeHttpServer::~FakeHttpServer()
{
    QMetaObject::invokeMethod(m_core, [this] { m_core->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FakeHttpServer::setReply(const QByteArray &target, const FakeHttpReply &reply)
{
    QMutexLocker lock(&m_mutex);
    m_replies.insert(target, reply);
}

void FakeHttpServer::setDefaultReply(const FakeHttpReply &reply)
{
    QMutexLocker lock(&m_mutex);
    m_defaultReply = reply;
}

QList<FakeHttpRequest> FakeHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

bool FakeHttpServer::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (m_requests.size() < count) {
        if (!m_changed.wait(&m_mutex, deadline))
            return m_requests.size() >= count;
    }
    return true;
}

FakeHttpReply FakeHttpServer::replyFor(const QByteArray &target) const
{
    QMutexLocker lock(&m_mutex);
    return m_replies.value(target, m_defaultReply);
}

void FakeHttpServer::addRequest(const FakeHttpRequest &request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
    m_changed.wakeAll();
}
