// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include "FakeHttpServer.h"

// What the fake answers to one request path.
struct FakeRdapReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/rdap+json";
    QByteArray location;   // sent as "Location" when not empty
    QByteArray retryAfter; // sent as "Retry-After" when not empty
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

    // The same answer in the terms of the HTTP fake.
    FakeHttpReply toHttp() const;
};

// An RDAP service: the HTTP fake over TLS on 127.0.0.1, using the self-signed
// loopback certificate of this folder, which also names
// rdap.through-proxy.invalid, a host only a fake proxy leads to (Qt never
// sends loopback addresses through a proxy). Paths without a reply get 404.
class FakeRdapServer : public FakeHttpServer
{
public:
    FakeRdapServer();

    // "https://127.0.0.1:PORT" followed by path.
    QUrl url(const QString &path = QStringLiteral("/")) const;

    // path is the request path with its query, byte-exact, e.g. "/rdap/domain/x.test".
    void setReply(const QByteArray &path, const FakeRdapReply &reply);
    // Successive requests for path get these in turn; the last one repeats.
    void setReplies(const QByteArray &path, const QList<FakeRdapReply> &replies);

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
};
