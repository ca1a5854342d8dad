// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QSslConfiguration>

#include <optional>

#include "LoopbackServerThread.h"

using FakeHttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// What the fake answers to one request target.
struct FakeHttpReply
{
    int status = 200;
    QByteArray reason = "OK";
    FakeHttpHeaders headers;     // sent as given; Content-Length and Connection: close are added
    QByteArray body;
    int delayMs = 0;             // pause between the request and the answer
    bool silent = false;         // never answer and never close
    int dripBytes = 0;           // >0: send the body in pieces of this many bytes...
    int dripIntervalMs = 0;      // ...with this pause between pieces

    static FakeHttpReply ok(const QByteArray &body)
    {
        FakeHttpReply r;
        r.body = body;
        return r;
    }
    static FakeHttpReply withStatus(int status, const QByteArray &reason, const QByteArray &body)
    {
        FakeHttpReply r;
        r.status = status;
        r.reason = reason;
        r.body = body;
        return r;
    }
};

// One request as it arrived.
struct FakeHttpRequest
{
    QByteArray requestLine;      // without CR LF
    QByteArray method;
    QByteArray target;           // byte-exact, as on the wire
    QByteArray version;
    FakeHttpHeaders headers;     // in arrival order, names as sent
    QByteArray body;

    // First header of that name, compared without regard to case.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;

    // The request at the start of bytes once its head and the body its
    // Content-Length announces are all there.
    static std::optional<FakeHttpRequest> parse(const QByteArray &bytes);
};

// An HTTP/1.1 server on a loopback address (see LoopbackServerThread). Each
// answer closes its connection.
class FakeHttpServer : public LoopbackServerThread
{
public:
    explicit FakeHttpServer(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    ~FakeHttpServer();

    // target is the request target byte-exact, for example "/whois?q=x".
    void setReply(const QByteArray &target, const FakeHttpReply &reply);
    // Successive requests for target get these in turn; the last one answers
    // every later request.
    void setReplies(const QByteArray &target, const QList<FakeHttpReply> &replies);
    // For targets without a reply of their own; by default 404 with a short page.
    void setDefaultReply(const FakeHttpReply &reply);

    QList<FakeHttpRequest> requests() const;
    bool waitForRequests(int count, int timeoutMs = 10000) const;

protected:
    // Over TLS with that configuration's certificate and key, if given.
    FakeHttpServer(const QHostAddress &address, const std::optional<QSslConfiguration> &tls);

private:
    friend class FakeHttpConnection;
    FakeHttpReply replyFor(const QByteArray &target) const;
    void addRequest(const FakeHttpRequest &request);

    QHash<QByteArray, FakeHttpReply> m_replies;
    QHash<QByteArray, QList<FakeHttpReply>> m_sequences;
    mutable QHash<QByteArray, int> m_asked; // of each sequence
    FakeHttpReply m_defaultReply;
    QList<FakeHttpRequest> m_requests;
};
