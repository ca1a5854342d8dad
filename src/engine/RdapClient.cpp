// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RdapClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

#include "net/UserAgent.h"

namespace {

// Fetches an RDAP answer as one blocking call and follows redirects itself. get() checks the
// address and loops over the hops; fetch() makes one request and runs a local event loop until the
// reply finishes or is aborted for time, cancellation or size. Each hop replaces the body, status
// and headers in the reply, so these describe the last address asked, while the list of redirects
// grows. The timeout starts afresh for each hop.
constexpr qint64 replyReadBufferSize = 256 * 1024;
// The wait is cut into slices so a cancelled request ends promptly.
constexpr int cancelPollMs = 200;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

// What one request came to. Status 0 means that no HTTP status arrived, and location is filled
// only for a redirect that names a target.
struct Hop
{
    int status = 0;
    QUrl location;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    bool timedOut = false;
    bool cancelled = false;
};

Hop fetch(QNetworkAccessManager &manager, const QUrl &url, RdapClient::Reply &out,
          const RdapClient::Options &options)
{
    QNetworkRequest request(url);
    // Qt must not follow redirects by itself: get() has to judge each target before anything is
    // sent to it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Accept", "application/rdap+json");
    // The program's own, found when a request is made: a lookup that asks
    // no RDAP server never reads the system's name.
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      options.userAgent.isEmpty() ? UserAgent::text(false) : options.userAgent);

    Hop hop;
    out.body.clear();
    out.truncated = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QTimer poll;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // Limits what Qt holds unread, so that a large answer is taken in portions and the body limit
    // can stop it early.
    reply->setReadBufferSize(replyReadBufferSize);
    const auto copyBody = [&]() {
        while (!out.truncated && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(64 * 1024);
            // With a limit of 100000 bytes, a first chunk of 65536 leaves room for 34464; a longer
            // second chunk is cut to that and marks the body truncated. A body of exactly the
            // limit is not truncated.
            const qint64 room = options.maxBodyBytes - out.body.size();
            if (chunk.size() > room) {
                out.body.append(chunk.left(qMax<qint64>(room, 0)));
                out.truncated = true;
                // Aborting finishes the reply, which ends the event loop. It also leaves an error
                // on the reply, so get() looks at the flags before it looks at the error.
                reply->abort();
                return;
            }
            out.body.append(chunk);
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, copyBody);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        hop.timedOut = true;
        reply->abort();
    });
    // Without a callback the poll timer never starts, and the deadline alone bounds the wait.
    if (options.cancelled) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (options.cancelled()) {
                hop.cancelled = true;
                reply->abort();
            }
        });
        poll.start(cancelPollMs);
    }
    deadline.start(options.timeoutMs);
    // A reply that has already finished will not signal again, so entering the loop could leave
    // nothing to end it.
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();
    poll.stop();
    // Picks up bytes still unread when the reply finished; after a truncation it does nothing.
    copyBody();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    hop.status = status.isValid() ? status.toInt() : 0;
    hop.error = reply->error();
    hop.errorString = reply->errorString();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    out.retryAfter = reply->rawHeader("Retry-After");
    if (isRedirect(hop.status)) {
        const QByteArray location = reply->rawHeader("Location");
        if (!location.isEmpty())
            hop.location = url.resolved(QUrl::fromEncoded(location.trimmed(), QUrl::StrictMode));
    }
    // The lambdas refer to locals of this function, so they are cut off before those go away.
    reply->disconnect();
    return hop;
}

} // namespace

bool RdapClient::redirectAllowed(const QUrl &from, const QUrl &to)
{
    if (!to.isValid() || to.host().isEmpty() || !isWebScheme(to))
        return false;
    if (to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    // Plain HTTP is accepted only from plain HTTP, so a chain that has reached HTTPS cannot step
    // back down.
    return from.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
}

QString RdapClient::schemeRefusal()
{
    return tr("only HTTPS addresses are followed");
}

int RdapClient::get(const QUrl &url, Reply &reply, QString &errorText, int &errorCode,
                    const Options &options)
{
    reply = Reply();
    if (!url.isValid() || url.host().isEmpty() || !isWebScheme(url)) {
        errorCode = BadUrl;
        errorText = tr("Not an RDAP address: %1").arg(url.toDisplayString());
        return -1;
    }
    // One manager per request, created in the calling thread.
    QNetworkAccessManager manager;
    QUrl current = url;
    for (int hops = 0;; ++hops) {
        const Hop hop = fetch(manager, current, reply, options);
        reply.url = current;
        reply.status = hop.status;
        if (hop.cancelled) {
            errorCode = Cancelled;
            errorText = tr("Request cancelled");
            return -1;
        }
        // A body cut at the limit counts as an answer even if the deadline fired as well; callers
        // learn of the cut from reply.truncated.
        if (hop.timedOut && !reply.truncated) {
            errorCode = TimedOut;
            errorText = tr("No answer from %1 within %2 ms").arg(current.host()).arg(options.timeoutMs);
            return -1;
        }
        if (hop.status == 0 && !reply.truncated) {
            errorCode = int(hop.error);
            errorText = hop.errorString;
            return -1;
        }
        // Success means that an HTTP answer came, whatever its status: a 404 or 503 returns 0 too,
        // and so does a redirect without a target. Callers have to read reply.status.
        if (!isRedirect(hop.status) || hop.location.isEmpty())
            return 0;
        QString refusal = redirectAllowed(current, hop.location) ? QString() : schemeRefusal();
        // The caller's guard is asked only about targets that passed the scheme rule; any text it
        // returns refuses the redirect and becomes the reason.
        if (refusal.isEmpty() && options.redirectGuard)
            refusal = options.redirectGuard(current, hop.location);
        if (!refusal.isEmpty()) {
            errorCode = RefusedRedirect;
            errorText = tr("Redirect from %1 to %2 not followed: %3")
                            .arg(current.toDisplayString(), hop.location.toDisplayString(), refusal);
            reply.refusedRedirect = hop.location;
            reply.refusedWhy = refusal;
            return -1;
        }
        // With maxRedirects at 3, hops 0, 1 and 2 may each follow a redirect and a fourth redirect
        // ends here, so at most four requests are made.
        if (hops >= options.maxRedirects) {
            errorCode = TooManyRedirects;
            errorText = tr("More than %n redirects, the last to %1", nullptr, options.maxRedirects)
                            .arg(hop.location.toDisplayString());
            return -1;
        }
        reply.redirects.append(hop.location);
        current = hop.location;
    }
}
