// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/BlockingHttpClient.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Flow control: the network layer buffers at most this much ahead of us.
constexpr qint64 replyReadBufferSize = 1024 * 1024;

// Errors the network layer derives from an HTTP status line; the response
// itself arrived, so for this client they are answers, not failures.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    // Qt numbers its errors by group. A 404 arrives as ContentNotFoundError, 203, and counts as an
    // answer; HostNotFoundError is 3, below the ranges, and stays a failure.
    const int code = int(error);
    return (code >= 201 && code <= 299) // content: 401, 403, 404, 405, 409, 410, others
        || error == QNetworkReply::ProtocolInvalidOperationError // 400
        || (code >= 401 && code <= 499); // server: 500, 501, 503, others
}

} // namespace

BlockingHttpClient::BlockingHttpClient(const QString &hostName, quint16 port, QObject *parent)
    : QObject(parent)
    , m_hostName(hostName)
    , m_port(port)
    , m_manager(new QNetworkAccessManager(this))
{
    initTimeoutTimer();
    // Cuts the wait into slices so a cancelled call ends promptly.
    m_cancelPoll = new QTimer(this);
    m_cancelPoll->setInterval(cancelPollMs);
    connect(m_cancelPoll, &QTimer::timeout, this, &BlockingHttpClient::checkCancelled);
}

BlockingHttpClient::~BlockingHttpClient()
{
    if (m_timer->isActive()) {
        m_timer->stop();
        if (m_current)
            m_current->abort();
    }
}

void BlockingHttpClient::initTimeoutTimer()
{
    m_timer = new QTimer(this);
    // Arriving data does not restart this timer, so it limits the whole call and not just the
    // silence between packets: a slow but steady download is also aborted.
    m_timer->setInterval(defaultTimeout);
    connect(m_timer, &QTimer::timeout, this, &BlockingHttpClient::timeExpired);
}

void BlockingHttpClient::setTimeout(int ms)
{
    m_timer->setInterval(ms);
}

int BlockingHttpClient::getTimeout() const
{
    return m_timer->interval();
}

QNetworkRequest BlockingHttpClient::makeRequest(const QString &path) const
{
    QString authority = m_hostName;
    if (authority.contains(QLatin1Char(':')) && !authority.startsWith(QLatin1Char('[')))
        authority = QLatin1Char('[') + authority + QLatin1Char(']'); // IPv6 literal
    // Tolerant parsing keeps the target as written; only bytes that cannot
    // appear in a request line (spaces, controls, non-ASCII) get escaped.
    const QByteArray encoded = (m_secure ? "https://" : "http://") + authority.toUtf8() + ':' + QByteArray::number(m_port)
        + path.toUtf8();
    QNetworkRequest request(QUrl::fromEncoded(encoded, QUrl::TolerantMode));
    // Redirects would let a gateway send us to any host; the caller gets the
    // redirect page instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Answers are neither taken from a cache nor stored in one.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return request;
}

bool BlockingHttpClient::synchronousGet(const QString &path, QIODevice *to)
{
    const QNetworkRequest request = makeRequest(path);
    // The sending is passed as a function so that run() can check the URL and the cancel state
    // before anything goes out.
    return run(request, [&] { return m_manager->get(request); }, to);
}

bool BlockingHttpClient::synchronousPost(const QString &path, QIODevice *data, QIODevice *to)
{
    QNetworkRequest request = makeRequest(path);
    // The network layer would pick this type itself and warn about it.
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return run(request, [&] { return m_manager->post(request, data); }, to);
}

// The buffer can live on the stack because the call does not return until the request is over.
bool BlockingHttpClient::synchronousPost(const QString &path, const QByteArray &data, QIODevice *to)
{
    QBuffer body;
    body.setData(data);
    body.open(QIODevice::ReadOnly);
    return synchronousPost(path, &body, to);
}

bool BlockingHttpClient::synchronousAgentGet(const QString &host, const QString &path,
                                           const QString &userAgent, QIODevice *to)
{
    QNetworkRequest request = makeRequest(path);
    // Only the header names this host; the connection still goes to the client's own host and
    // port.
    request.setRawHeader("Host", host.toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setRawHeader("Connection", "Keep-Alive");
    return run(request, [&] { return m_manager->get(request); }, to);
}

bool BlockingHttpClient::run(const QNetworkRequest &request, const std::function<QNetworkReply *()> &send,
                           QIODevice *to)
{
    // Failure is assumed until the outcome below proves otherwise, and the last call's results are
    // cleared so that an early return cannot report them.
    m_errorFlag = true;
    m_statusCode = 0;
    m_received = 0;
    m_truncated = false;
    m_cancelled = false;
    m_redirectTarget.clear();
    if (!request.url().isValid()) {
        failInvalidUrl();
        return false;
    }
    // Already cancelled: nothing goes out.
    if (m_cancelCheck && m_cancelCheck()) {
        m_cancelled = true;
        failCancelled();
        return false;
    }

    m_timer->start();
    std::unique_ptr<QNetworkReply> reply(send());
    // With a bounded buffer the transfer stalls once it is full, so copyBody() has to drain it on
    // each readyRead.
    reply->setReadBufferSize(replyReadBufferSize);
    m_current = reply.get();
    m_to = to;
    connect(m_current, &QNetworkReply::readyRead, this, &BlockingHttpClient::copyBody);
    connect(m_current, &QNetworkReply::finished, this, &BlockingHttpClient::finished);
    if (m_cancelCheck)
        m_cancelPoll->start();
    // A reply that has already finished would not signal again, and the loop would wait for
    // nothing.
    if (!reply->isFinished())
        m_loop.exec();
    m_cancelPoll->stop();
    m_timer->stop();
    // Picks up what is still buffered after the last readyRead. It must precede the outcome check,
    // as it can still set m_truncated.
    copyBody();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_statusCode = status.isValid() ? status.toInt() : 0;
    if (m_statusCode >= 300 && m_statusCode < 400) {
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (location.isValid())
            m_redirectTarget = reply->url().resolved(location);
    }
    const QNetworkReply::NetworkError error = reply->error();
    // Cancelling, cutting the body and timing out all abort the reply, which gives the same
    // network error, so the flags are tested before it. A time-out sets no flag: it fails with
    // OperationCanceledError while wasCancelled() stays false.
    if (m_cancelled) {
        failCancelled();
    } else if (m_truncated || error == QNetworkReply::NoError
        || (m_statusCode > 0 && isHttpStatusError(error))) {
        m_errorFlag = false;
        m_error = QNetworkReply::NoError;
        m_errorString.clear();
    } else {
        m_error = error;
        m_errorString = reply->errorString();
    }
    // Cut off before the reply is destroyed on return. With m_current null, a late timer call
    // finds nothing to abort.
    reply->disconnect(this);
    m_current = nullptr;
    m_to = nullptr;
    return !m_errorFlag;
}

void BlockingHttpClient::failInvalidUrl()
{
    // Tests the host by itself to tell the two causes apart: a host with a space in it is reported
    // as not found, while a good host with a bad path is an invalid target.
    QUrl hostOnly;
    hostOnly.setHost(m_hostName, QUrl::StrictMode);
    if (!hostOnly.isValid() || hostOnly.host().isEmpty()) {
        // A name that cannot even form a URL cannot resolve either.
        m_error = QNetworkReply::HostNotFoundError;
        m_errorString = tr("Host %1 not found").arg(m_hostName);
    } else {
        m_error = QNetworkReply::ProtocolInvalidOperationError;
        m_errorString = tr("Invalid request target");
    }
}

void BlockingHttpClient::failCancelled()
{
    m_error = QNetworkReply::OperationCanceledError;
    m_errorString = tr("Request cancelled");
}

void BlockingHttpClient::checkCancelled()
{
    if (!m_current || m_cancelled || !m_cancelCheck || !m_cancelCheck())
        return;
    // Set before abort(), which makes the reply emit finished and so ends the wait in run().
    m_cancelled = true;
    m_current->abort();
}

void BlockingHttpClient::copyBody()
{
    if (!m_current || !m_to || m_truncated)
        return;
    while (m_current->bytesAvailable() > 0) {
        const QByteArray chunk = m_current->read(64 * 1024);
        // With a limit of 100 and 90 bytes received, a chunk of 64 has its first 10 bytes written
        // and the rest dropped. A chunk that fits exactly is not a cut; only a byte beyond the
        // limit is.
        const qint64 room = m_maxBodySize - m_received;
        if (chunk.size() > room) {
            m_to->write(chunk.constData(), qMax<qint64>(room, 0));
            m_received = m_maxBodySize;
            // Must be set before abort(), so that a further copyBody() returns at once and run()
            // counts the aborted reply as a success.
            m_truncated = true;
            m_current->abort();
            return;
        }
        m_to->write(chunk);
        m_received += chunk.size();
    }
}

void BlockingHttpClient::finished()
{
    m_timer->stop();
    if (sender() != m_current) {
        // Some other request of this client ended; keep waiting for ours.
        m_timer->start();
        return;
    }
    m_loop.exit(0);
}

void BlockingHttpClient::timeExpired()
{
    // The abort makes the reply finish, which leaves the loop; run() then takes the error from the
    // reply.
    if (m_current)
        m_current->abort();
}
