// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionRecorder.h"

#include <QHostAddress>
#include <QNetworkProxy>

#include "LoopbackPorts.h"

namespace {

// True for "localhost" in any case and for literal loopback addresses. QHostAddress parses without
// resolving, so any other name gives a null address and counts as off this machine, even if it
// would resolve to 127.0.0.1.
bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

class RecordingFactory : public QNetworkProxyFactory
{
public:
    explicit RecordingFactory(std::shared_ptr<ConnectionRecorder::Log> log)
        : m_log(std::move(log))
        , m_deadEnd(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), closedPort())
    {
    }

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName().isEmpty() ? query.url().host() : query.peerHostName();
        // A query without a host has no target to note, so it goes direct like loopback.
        if (host.isEmpty() || isLoopback(host))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        // With no port in either place this is -1, and the entry reads "whois.example:-1".
        const int port = query.peerPort() > 0 ? query.peerPort() : query.url().port(-1);
        {
            std::lock_guard guard(m_log->lock);
            m_log->targets << QStringLiteral("%1:%2").arg(host).arg(port);
        }
        return {m_deadEnd};
    }

private:
    // Shared with the recorder, so the log outlives whichever of the two goes first.
    std::shared_ptr<ConnectionRecorder::Log> m_log;
    QNetworkProxy m_deadEnd;
};

} // namespace

ConnectionRecorder::ConnectionRecorder()
    : m_log(std::make_shared<Log>())
{
    // Qt takes ownership of the factory.
    QNetworkProxyFactory::setApplicationProxyFactory(new RecordingFactory(m_log));
}

ConnectionRecorder::~ConnectionRecorder()
{
    // Deletes the factory; one installed before the recorder is not brought back.
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
}

QStringList ConnectionRecorder::offMachine() const
{
    std::lock_guard guard(m_log->lock);
    return m_log->targets;
}
