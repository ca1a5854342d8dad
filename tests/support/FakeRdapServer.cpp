#include "FakeRdapServer.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

using Lock = std::unique_lock<std::mutex>;

namespace {

constexpr int stopPollMs = 10;

QByteArray readFile(const char *name)
{
    QFile file(QStringLiteral(KESTOVA_SUPPORT_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    default: return "Status";
    }
}

} // namespace

// The part of the fake that lives in its thread.
class FakeRdapServerCore
{
public:
    explicit FakeRdapServerCore(FakeRdapServer *owner) : m_owner(owner) {}

    quint16 listen()
    {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(FakeRdapServer::certificate());
        conf.setPrivateKey(QSslKey(readFile("rdap-loopback-key.pem"), QSsl::Rsa, QSsl::Pem));
        m_server.setSslConfiguration(conf);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
        return m_server.listen(QHostAddress(QHostAddress::LocalHost), 0) ? m_server.serverPort() : 0;
    }

private:
    void accept()
    {
        while (m_server.hasPendingConnections()) {
            QTcpSocket *socket = m_server.nextPendingConnection();
            socket->setParent(&m_server);
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            if (socket->bytesAvailable() > 0)
                serve(socket);
        }
    }

    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = m_received[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> head = pending.left(end).split('\n');
        m_received.remove(socket);
        const QList<QByteArray> requestLine = head.value(0).trimmed().split(' ');
        const QByteArray path = requestLine.value(1);
        QByteArray accept;
        for (const QByteArray &line : head.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare("accept", Qt::CaseInsensitive) == 0)
                accept = line.mid(colon + 1).trimmed();
        }
        m_owner->addRequest(path, accept);
        const FakeRdapReply reply = m_owner->replyFor(path);
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delayMs, socket, [guard, reply] {
            if (!guard)
                return;
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status)
                + "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: "
                + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n";
            if (!reply.location.isEmpty())
                out += "Location: " + reply.location + "\r\n";
            guard->write(out + "\r\n" + reply.body);
            guard->disconnectFromHost();
        });
    }

    FakeRdapServer *m_owner;
    QSslServer m_server;
    QHash<QTcpSocket *, QByteArray> m_received;
};

FakeRdapServer::FakeRdapServer()
{
    m_thread = std::thread([this] { threadMain(); });
    Lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_listening; });
    Q_ASSERT_X(m_port != 0, "FakeRdapServer", "cannot listen on the loopback address");
}

FakeRdapServer::~FakeRdapServer()
{
    m_stop.store(true);
    m_thread.join();
}

void FakeRdapServer::threadMain()
{
    QEventLoop loop;
    quint16 port = 0;
    {
        FakeRdapServerCore core(this);
        port = core.listen();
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
        if (port != 0)
            loop.exec();
    }
}

QUrl FakeRdapServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void FakeRdapServer::setReply(const QByteArray &path, const FakeRdapReply &reply)
{
    Lock lock(m_mutex);
    m_replies.insert(path, reply);
}

FakeRdapReply FakeRdapServer::replyFor(const QByteArray &path) const
{
    Lock lock(m_mutex);
    return m_replies.value(path, FakeRdapReply::notFound());
}

void FakeRdapServer::addRequest(const QByteArray &path, const QByteArray &accept)
{
    Lock lock(m_mutex);
    m_paths.append(path);
    m_accepts.append(accept);
}

QList<QByteArray> FakeRdapServer::paths() const
{
    Lock lock(m_mutex);
    return m_paths;
}

QList<QByteArray> FakeRdapServer::acceptHeaders() const
{
    Lock lock(m_mutex);
    return m_accepts;
}

QSslCertificate FakeRdapServer::certificate()
{
    return QSslCertificate(readFile("rdap-loopback-cert.pem"), QSsl::Pem);
}

FakeRdapServer::Trust::Trust() : m_saved(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration trusting = m_saved;
    trusting.addCaCertificate(FakeRdapServer::certificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
}

FakeRdapServer::Trust::~Trust()
{
    QSslConfiguration::setDefaultConfiguration(m_saved);
}
