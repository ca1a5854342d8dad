#include "FakeWhoisServer.h"

#include <QDeadlineTimer>
#include <QMetaObject>

#include "FakeWhoisServerCore.h"

FakeWhoisServer::FakeWhoisServer(const QHostAddress &address)
    : m_address(address)
{
    m_state.defaultReply = FakeWhoisReply::answer(QByteArray());
    m_core = new FakeWhoisServerCore(this);
    m_core->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_core, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("FakeWhoisServer"));
    m_thread.start();
    QMetaObject::invokeMethod(
        m_core, [this] { return m_core->listen(m_address); }, Qt::BlockingQueuedConnection,
        &m_port);
    Q_ASSERT_X(m_port != 0, "FakeWhoisServer", "cannot listen on the loopback address");
}

FakeWhoisServer::~FakeWhoisServer()
{
    QMetaObject::invokeMethod(m_core, [this] { m_core->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FakeWhoisServer::setReply(const QByteArray &queryLine, const FakeWhoisReply &reply)
{
    QMutexLocker lock(&m_mutex);
    m_state.replies.insert(queryLine, reply);
}

void FakeWhoisServer::setDefaultReply(const FakeWhoisReply &reply)
{
    QMutexLocker lock(&m_mutex);
    m_state.defaultReply = reply;
}

void FakeWhoisServer::setGreeting(const QByteArray &greeting)
{
    QMutexLocker lock(&m_mutex);
    m_state.greeting = greeting;
}

QList<QByteArray> FakeWhoisServer::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_state.received;
}

int FakeWhoisServer::connectionCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_state.received.size());
}

int FakeWhoisServer::closedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_state.closed;
}

bool FakeWhoisServer::waitForClosed(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (m_state.closed < count) {
        if (!m_changed.wait(&m_mutex, deadline))
            return m_state.closed >= count;
    }
    return true;
}

bool FakeWhoisServer::waitForConnections(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (m_state.received.size() < count) {
        if (!m_changed.wait(&m_mutex, deadline))
            return m_state.received.size() >= count;
    }
    return true;
}

FakeWhoisReply FakeWhoisServer::replyFor(const QByteArray &line) const
{
    QMutexLocker lock(&m_mutex);
    return m_state.replies.value(line, m_state.defaultReply);
}

QByteArray FakeWhoisServer::greeting() const
{
    QMutexLocker lock(&m_mutex);
    return m_state.greeting;
}

int FakeWhoisServer::addConnection()
{
    QMutexLocker lock(&m_mutex);
    m_state.received.append(QByteArray());
    m_changed.wakeAll();
    return int(m_state.received.size() - 1);
}

void FakeWhoisServer::appendReceived(int index, const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    m_state.received[index] += bytes;
}

void FakeWhoisServer::connectionClosed()
{
    QMutexLocker lock(&m_mutex);
    ++m_state.closed;
    m_changed.wakeAll();
}
