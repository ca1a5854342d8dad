#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// What the fake answers to one request path.
struct FakeRdapReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/rdap+json";
    QByteArray location;   // sent as "Location" when not empty
    int delayMs = 0;       // pause before answering

    static FakeRdapReply json(const QByteArray &body)
    {
        FakeRdapReply r;
        r.body = body;
        return r;
    }
    static FakeRdapReply redirect(int status, const QByteArray &location)
    {
        FakeRdapReply r;
        r.status = status;
        r.location = location;
        return r;
    }
    static FakeRdapReply notFound()
    {
        FakeRdapReply r;
        r.status = 404;
        r.body = R"({"errorCode":404,"title":"Not Found"})";
        return r;
    }
};

// An RDAP service over HTTPS on 127.0.0.1 with a port the OS picks, using the
// self-signed loopback certificate of this folder. Its sockets live in a
// thread of their own, so the client under test may block in any thread.
// Paths without a reply get 404. All members are thread-safe.
class FakeRdapServer
{
public:
    FakeRdapServer();
    ~FakeRdapServer();

    quint16 port() const { return m_port; }
    // "https://127.0.0.1:PORT" followed by path.
    QUrl url(const QString &path = QStringLiteral("/")) const;

    // path is the request path with its query, byte-exact, e.g. "/rdap/domain/x.test".
    void setReply(const QByteArray &path, const FakeRdapReply &reply);

    QList<QByteArray> paths() const;
    // The Accept header of every request, in order.
    QList<QByteArray> acceptHeaders() const;

    static QSslCertificate certificate();

    // Trusts the loopback certificate for as long as it lives, through the
    // process's default TLS configuration, and restores that afterwards.
    class Trust
    {
    public:
        Trust();
        ~Trust();
        Trust(const Trust &) = delete;
        Trust &operator=(const Trust &) = delete;

    private:
        QSslConfiguration m_saved;
    };

private:
    friend class FakeRdapServerCore;
    void threadMain();
    FakeRdapReply replyFor(const QByteArray &path) const;
    void addRequest(const QByteArray &path, const QByteArray &accept);

    quint16 m_port = 0;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QHash<QByteArray, FakeRdapReply> m_replies;
    QList<QByteArray> m_paths;
    QList<QByteArray> m_accepts;
    std::thread m_thread;
};
