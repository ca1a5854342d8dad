// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QIODevice;
class QNetworkAccessManager;
class QNetworkRequest;
class QTimer;

// A blocking HTTP client for worker threads: each call issues one request and
// runs a private event loop until it has finished or the time-out timer has
// aborted it. Create it in the thread that uses it and make one call at a time.
//
// Any HTTP status is a success and its body the answer; redirects are not
// followed. The response body is written to the caller's device from its
// current position, at most maxBodySize() bytes: beyond that the request is
// stopped, the call still succeeds and truncated() reports the cut.
//
// A cancel check, when set, is asked every cancelPollMs while a call waits;
// once it answers true the request is aborted and the call fails with
// OperationCanceledError and wasCancelled() true.
class BlockingHttpClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultTimeout = 20000;
    static constexpr qint64 defaultMaxBodySize = 16 * 1024 * 1024;
    static constexpr int cancelPollMs = 50;

    BlockingHttpClient(const QString &hostName, quint16 port, QObject *parent = nullptr);
    ~BlockingHttpClient() override;

    // path holds the request target (path and query string), sent as given:
    // only bytes that may not appear in a request line are percent-encoded.
    bool synchronousGet(const QString &path, QIODevice *to);
    // data must be open for reading; its remaining bytes are the body.
    bool synchronousPost(const QString &path, QIODevice *data, QIODevice *to);
    bool synchronousPost(const QString &path, const QByteArray &data, QIODevice *to);
    // GET with an explicit Host, User-Agent and "Connection: Keep-Alive".
    bool synchronousAgentGet(const QString &host, const QString &path, const QString &userAgent,
                             QIODevice *to);

    // Speak HTTPS instead of plain HTTP (certificates checked as usual).
    void setSecure(bool secure) { m_secure = secure; }

    void setTimeout(int ms);
    int getTimeout() const;
    void setMaxBodySize(qint64 bytes) { m_maxBodySize = bytes; }
    qint64 maxBodySize() const { return m_maxBodySize; }
    // Called in the client's thread; an empty function turns the check off.
    void setCancelCheck(std::function<bool()> cancelled) { m_cancelCheck = std::move(cancelled); }

    // The outcome of the last call.
    QNetworkReply::NetworkError error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // The HTTP status of the last call, 0 when none arrived.
    int statusCode() const { return m_statusCode; }
    // The last call's body was cut at maxBodySize().
    bool truncated() const { return m_truncated; }
    // The last call ended because the cancel check said so.
    bool wasCancelled() const { return m_cancelled; }
    // Where the last call's answer redirected to (not followed); empty when
    // it was no redirect.
    QUrl redirectTarget() const { return m_redirectTarget; }

public Q_SLOTS:
    void finished();
    void timeExpired();

private:
    void initTimeoutTimer();
    QNetworkRequest makeRequest(const QString &path) const;
    // Sends the request through send() unless it is invalid or already
    // cancelled, then waits for the answer.
    bool run(const QNetworkRequest &request, const std::function<QNetworkReply *()> &send,
             QIODevice *to);
    void copyBody();
    void failInvalidUrl();
    void failCancelled();
    void checkCancelled();

    QString m_hostName;
    quint16 m_port;
    bool m_secure = false;
    QNetworkAccessManager *m_manager;
    QNetworkReply *m_current = nullptr;
    QIODevice *m_to = nullptr;
    bool m_errorFlag = true;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    QString m_errorString;
    int m_statusCode = 0;
    qint64 m_received = 0;
    qint64 m_maxBodySize = defaultMaxBodySize;
    bool m_truncated = false;
    QUrl m_redirectTarget;
    QEventLoop m_loop;
    QTimer *m_timer = nullptr;
    std::function<bool()> m_cancelCheck;
    QTimer *m_cancelPoll = nullptr;
    bool m_cancelled = false;
};
