// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QUrl>

#include <functional>

class QIODevice;
class BlockingHttpClient;

// One exchange with one server, blocking the calling thread. Every wait is
// bounded by the time-out given; the answer is capped in size. Results and
// error reporting follow the engine's convention: a negative int plus the
// network layer's error code and text, which are written only on failure.
class WhoisTransport
{
    Q_DECLARE_TR_FUNCTIONS(WhoisTransport)
public:
    // Answers beyond this size or this many lines are cut; what arrived is
    // kept. Real answers are a few kilobytes; every line of an answer costs
    // the views far more memory than its bytes, so both are bounded.
    static constexpr qint64 defaultMaxAnswerBytes = 4 * 1024 * 1024;
    static constexpr qsizetype defaultMaxAnswerLines = 100000;
    // Error code given with a query refused before anything was sent.
    static constexpr int queryRefusedError = -1;

    struct Options
    {
        // Bounds a WHOIS exchange as a whole, from connecting to the last byte;
        // an HTTP gateway's request as the HTTP client bounds it.
        int timeoutMs = 10000;
        // The server speaks UTF-8: queries are sent so, and answers read so
        // even where they are not valid UTF-8. Any answer that is valid UTF-8
        // is read as UTF-8; the others as Latin-1 unless this is set.
        bool utf8 = false;
        // Every character above 127 of the answer's text becomes a space.
        bool asciiOnly = false;
        // The host's addresses as judged before (a referral's): connected
        // to without a second look-up. Empty: the host is looked up.
        QList<QHostAddress> addresses;
        // Queries go as UTF-8 even where answers are read otherwise: a
        // server whose encoding no list tells.
        bool utf8Query = false;
        // RWHOIS: a line "%ok" or starting with "%error" ends the answer at once.
        bool rwhois = false;
        // HTTP gateways: speak HTTPS.
        bool secure = false;
        // The query is several request lines of our own (the routing
        // service's); a query the user typed never is.
        bool multiLineQuery = false;
        qint64 maxAnswerBytes = defaultMaxAnswerBytes;
        qsizetype maxAnswerLines = defaultMaxAnswerLines;
        // Checked between waits: while connecting, true gives up (-1); while
        // reading, it stops reading, keeping what arrived.
        std::function<bool()> cancelled;
    };

    // One answer: the bytes as received (up to the cap) and their text. The
    // text of a gateway page has its line ends made "\n" and no final one.
    struct Answer
    {
        QString text;
        QByteArray bytes;
        bool cut = false; // the time-out or a cap ended it before the server did
    };

    // What happened on the way, beside the result, for the caller to report.
    struct Notes
    {
        bool truncated = false;      // the answer reached maxAnswerBytes
        bool tooManyLines = false;   // the answer was cut after maxAnswerLines lines
        bool timeLimitHit = false;   // the time-out ended the exchange with the connection open
        QUrl redirectNotFollowed;    // an HTTP gateway redirected here; its page is the answer
    };

    // The text of an answer's bytes: UTF-8 when they are valid UTF-8 (an
    // incomplete character at the end aside), else UTF-8 or Latin-1 as utf8
    // says; flattened to ASCII when asciiOnly.
    static QString answerText(const QByteArray &bytes, bool utf8, bool asciiOnly);

    // Whether a query may go on the wire: a line break would smuggle a second
    // request line to the server, a NUL would end it early on many servers.
    static bool isSendableQuery(const QString &query);

    // The request line of a WHOIS query: the query and CR LF, in UTF-8 when
    // utf8 is set, else in Latin-1 where every character has a Latin-1 byte
    // and in UTF-8 where one has none; never a '?' in a character's place.
    static QByteArray requestLine(const QString &query, bool utf8);

    // WHOIS and RWHOIS over TCP. 0 on success; -1 no connection; -2 the query
    // could not be sent (or was refused); -3 nothing was received.
    static int simpleRequest(const QString &host, quint16 port, const QString &query,
                             QString &errorText, int &errorCode, Answer &answer,
                             const Options &options, Notes *notes = nullptr);

    // HTTP GET of target (path and query string) and HTTP POST of body to path.
    // 0 on success (any HTTP status), -1 on any failure; answer is replaced
    // only on success.
    static int httpGetRequest(const QString &host, quint16 port, const QString &target,
                              QString &errorText, int &errorCode, Answer &answer,
                              const Options &options, Notes *notes = nullptr);
    static int httpPostRequest(const QString &host, quint16 port, const QString &path,
                               const QString &body, QString &errorText, int &errorCode,
                               Answer &answer, const Options &options,
                               Notes *notes = nullptr);

private:
    static int httpExchange(const QString &host, quint16 port, const Options &options,
                            QString &errorText, int &errorCode, Answer &answer, Notes *notes,
                            const std::function<bool(BlockingHttpClient &, QIODevice *)> &call);
};
