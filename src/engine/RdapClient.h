// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

// A blocking RDAP GET for worker threads: HTTPS (or plain HTTP when the URL
// asks for it) with "Accept: application/rdap+json", redirects followed by hand
// within a bound, each hop bounded by the time-out, the body capped in size.
// Any HTTP status that arrives is an answer; the caller reads status and body.
// Certificates are checked as the network layer checks them; nothing is ignored.
class RdapClient
{
    Q_DECLARE_TR_FUNCTIONS(RdapClient)
public:
    static constexpr int defaultMaxRedirects = 5;
    static constexpr qint64 defaultMaxBodyBytes = 4 * 1024 * 1024;
    // Error codes of failures the network layer does not report itself.
    enum Error { TooManyRedirects = -100, RefusedRedirect = -101, BadUrl = -102, TimedOut = -103,
                 Cancelled = -104 };

    struct Options
    {
        int timeoutMs = 10000;          // each hop
        int maxRedirects = defaultMaxRedirects;
        qint64 maxBodyBytes = defaultMaxBodyBytes;
        QString userAgent;              // the program's own when empty
        // Checked while waiting; true ends the request as cancelled.
        std::function<bool()> cancelled;
        // Asked before a redirect is followed, after the scheme rule: why
        // not (from, to), empty to follow it. None follows every one.
        std::function<QString(const QUrl &, const QUrl &)> redirectGuard;
    };

    struct Reply
    {
        int status = 0;
        QByteArray body;
        QString contentType;
        QByteArray retryAfter; // the "Retry-After" header, as sent
        QUrl url;              // where the answer finally came from
        QList<QUrl> redirects; // every Location followed, in order
        bool truncated = false; // the body reached maxBodyBytes and was cut
        // A redirect not followed: where it led and why not.
        QUrl refusedRedirect;
        QString refusedWhy;
    };

    // 0 when an answer arrived (any status); -1 on a transport failure, a
    // time-out, a redirect that is refused or beyond the bound; errorText and
    // errorCode are written only then.
    static int get(const QUrl &url, Reply &reply, QString &errorText, int &errorCode,
                   const Options &options);

    // A redirect may go to https anywhere, and to http only from http.
    static bool redirectAllowed(const QUrl &from, const QUrl &to);
    // Why the scheme rule refuses a redirect or link.
    static QString schemeRefusal();
};
