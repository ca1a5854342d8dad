// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHttpServer.h"

#include "FakeHttpConnection.h"

QByteArray FakeHttpRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    // A missing header and one with an empty value look the same here; hasHeader() tells them
    // apart.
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

// Keeps no state between calls: while something is missing it returns nothing, and the caller
// tries again with a longer buffer. Bytes after the announced body are ignored.
std::optional<FakeHttpRequest> FakeHttpRequest::parse(const QByteArray &bytes)
{
    const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    FakeHttpRequest request;
    // Splitting at LF leaves a CR on the lines, which trimmed() removes.
    const QList<QByteArray> headerLines = bytes.left(headerEnd).split('\n');
    request.requestLine = headerLines.value(0).trimmed();
    // value() gives an empty array for a missing word, so a short request line yields empty
    // fields.
    const QList<QByteArray> parts = request.requestLine.split(' ');
    request.method = parts.value(0);
    request.target = parts.value(1);
    request.version = parts.value(2);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < headerLines.size(); ++i) {
        const QByteArray line = headerLines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Skips lines with no colon or with nothing before it.
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    const qsizetype bodyStart = headerEnd + 4;
    // If the blank line starts at byte 40, the body starts at 44, and a Content-Length of 5 needs
    // 49 bytes in all.
    if (bytes.size() - bodyStart < contentLength)
        return std::nullopt;
    request.body = bytes.mid(bodyStart, contentLength);
    return request;
}

FakeHttpServer::FakeHttpServer(const QHostAddress &address)
    : FakeHttpServer(address, std::nullopt)
{
}

FakeHttpServer::FakeHttpServer(const QHostAddress &address,
                               const std::optional<QSslConfiguration> &tls)
    : LoopbackServerThread(address),
      m_defaultReply(FakeHttpReply::withStatus(404, "Not Found", "<html><body>not here</body></html>"))
{
    // Started in the body, when the members are ready, since connections call back into replyFor()
    // and addRequest().
    start([this](QTcpSocket *socket) { return new FakeHttpConnection(socket, this); }, tls);
}

FakeHttpServer::~FakeHttpServer()
{
    // Must happen here: the replies and the request list are destroyed before the base class
    // destructor runs.
    stop();
}

void FakeHttpServer::setReply(const QByteArray &target, const FakeHttpReply &reply)
{
    const Lock locked = lock();
    m_replies.insert(target, reply);
}

void FakeHttpServer::setReplies(const QByteArray &target, const QList<FakeHttpReply> &replies)
{
    const Lock locked = lock();
    m_sequences.insert(target, replies);
    // Starts the count afresh, so a new sequence begins with its first reply.
    m_asked.remove(target);
}

void FakeHttpServer::setDefaultReply(const FakeHttpReply &reply)
{
    const Lock locked = lock();
    m_defaultReply = reply;
}

QList<FakeHttpRequest> FakeHttpServer::requests() const
{
    // A list of its own: the server thread grows m_requests, and Qt's implicit
    // sharing checks the list's reference count without ordering.
    const Lock locked = lock();
    return QList<FakeHttpRequest>(m_requests.cbegin(), m_requests.cend());
}

bool FakeHttpServer::waitForRequests(int count, int timeoutMs) const
{
    // Counts from the server's construction, as requests are never removed.
    return waitUntil(timeoutMs, [&] { return m_requests.size() >= count; });
}

FakeHttpReply FakeHttpServer::replyFor(const QByteArray &target) const
{
    const Lock locked = lock();
    const auto sequence = m_sequences.constFind(target);
    // A sequence takes precedence over a setReply() for the same target; an empty one falls
    // through to it.
    if (sequence != m_sequences.cend() && !sequence->isEmpty()) {
        const int asked = m_asked[target]++;
        // With three replies, requests 0, 1 and 2 get their own, and request 3 gets index min(3,
        // 2) = 2, the last again.
        return sequence->at(qMin<qsizetype>(asked, sequence->size() - 1));
    }
    return m_replies.value(target, m_defaultReply);
}

void FakeHttpServer::addRequest(const FakeHttpRequest &request)
{
    const Lock locked = lock();
    m_requests.append(request);
    notifyChanged();
}
