// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WhoisTransport.h"

#include <algorithm>

#include <QBuffer>
#include <QDeadlineTimer>
#include <QStringDecoder>
#include <QTcpSocket>

#include <algorithm>
#include <limits>

#include "net/BlockingHttpClient.h"
#include "net/SocketConnector.h"

namespace {

// Reads wait in slices this long so a cancelled exchange stops promptly.
constexpr int readSliceMs = 200;

// Replaces every character above code 127 by one space.
void flattenToAscii(QString &text)
{
    for (QChar &c : text) {
        if (c.unicode() > 127)
            c = QLatin1Char(' ');
    }
}

// Finds the end of an RWHOIS answer among the complete lines starting at
// scanFrom; returns the length of the bytes up to and including that line, or
// -1. scanFrom moves past every complete line looked at.
qsizetype rwhoisAnswerEnd(const QByteArray &bytes, qsizetype &scanFrom)
{
    for (;;) {
        const qsizetype lf = bytes.indexOf('\n', scanFrom);
        if (lf < 0)
            return -1;
        QByteArrayView line = QByteArrayView(bytes).sliced(scanFrom, lf - scanFrom);
        if (line.endsWith('\r'))
            line.chop(1);
        scanFrom = lf + 1;
        if (line == "%ok" || line.startsWith("%error"))
            return lf + 1;
    }
}

// Waits for data, in slices, giving up early when cancelled or at the
// deadline. Returns whether data is available.
bool waitForData(QTcpSocket &socket, const QDeadlineTimer &deadline, const std::function<bool()> &cancelled)
{
    for (;;) {
        if (socket.bytesAvailable() > 0)
            return true;
        if (cancelled && cancelled())
            return false;
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return false;
        if (socket.waitForReadyRead(int(qMin<qint64>(left, readSliceMs))))
            return true;
        if (socket.state() != QAbstractSocket::ConnectedState)
            return socket.bytesAvailable() > 0;
    }
}

// What is left of the deadline for one blocking wait; at least 1 ms, as 0
// would not wait at all and -1 for ever.
int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 1, std::numeric_limits<int>::max()));
}

// Cuts text after its maxLines-th line feed; true when it did.
bool capLines(QString &text, qsizetype maxLines)
{
    qsizetype from = 0;
    for (qsizetype n = 0; n < maxLines; ++n) {
        from = text.indexOf(QLatin1Char('\n'), from);
        if (from < 0)
            return false;
        ++from;
    }
    if (from >= text.size())
        return false;
    text.truncate(from);
    return true;
}

// A gateway page as text: CR LF and LF end lines, and the last line end is
// dropped, as reading the page line by line would give it.
QString pageText(const QByteArray &body, qsizetype maxLines, bool *cut)
{
    QStringDecoder decoder(QStringConverter::System);
    QString text = decoder.decode(body);
    *cut = capLines(text, maxLines);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

QString WhoisTransport::answerText(const QByteArray &bytes, bool utf8, bool asciiOnly)
{
    // A stateful decoder keeps an incomplete last character back instead of
    // calling it an error: a cut answer stays UTF-8.
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        text = utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    if (asciiOnly)
        flattenToAscii(text);
    return text;
}

bool WhoisTransport::isSendableQuery(const QString &query)
{
    for (const QChar c : query) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0)
            return false;
    }
    return true;
}

QByteArray WhoisTransport::requestLine(const QString &query, bool utf8)
{
    const bool latin1 = !utf8 && std::all_of(query.cbegin(), query.cend(), [](QChar c) {
        return c.unicode() <= 0xff;
    });
    return (latin1 ? query.toLatin1() : query.toUtf8()) + "\r\n";
}

int WhoisTransport::simpleRequest(const QString &host, quint16 port, const QString &query,
                                  QString &errorText, int &errorCode, Answer &answer,
                                  const Options &options, Notes *notes)
{
    Notes ignored;
    Notes &note = notes ? *notes : ignored;
    note = Notes();
    const bool sendable = options.multiLineQuery ? !query.contains(QChar(0)) : isSendableQuery(query);
    if (!sendable) {
        errorCode = queryRefusedError;
        errorText = tr("Query refused: it contains a line break or a NUL character and was not sent");
        return -2;
    }

    // The time-out bounds the whole exchange, from connecting to the last
    // byte: a server that trickles its answer cannot hold it any longer.
    const QDeadlineTimer deadline(options.timeoutMs);
    QTcpSocket socket;
    if (SocketConnector::connect(socket, host, port, deadline, options.cancelled, errorText, errorCode,
                                 options.addresses)
        != SocketConnector::Result::Connected)
        return -1;

    socket.write(requestLine(query, options.utf8 || options.utf8Query));
    while (socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket.waitForBytesWritten(remainingMs(deadline))) {
            errorCode = socket.error();
            errorText = socket.errorString();
            return -2;
        }
    }

    if (!waitForData(socket, deadline, options.cancelled)) {
        errorCode = socket.error();
        errorText = socket.errorString();
        return -3;
    }

    QByteArray bytesIn;
    qint64 received = 0;
    qsizetype scanFrom = 0;
    qsizetype answerEnd = -1;
    for (;;) {
        const qint64 room = options.maxAnswerBytes - received;
        const QByteArray bytes = socket.read(qMin(socket.bytesAvailable(), room));
        received += bytes.size();
        bytesIn += bytes;
        if (options.rwhois) {
            answerEnd = rwhoisAnswerEnd(bytesIn, scanFrom);
            if (answerEnd >= 0)
                break;
        }
        if (received >= options.maxAnswerBytes) {
            note.truncated = true;
            break;
        }
        if (deadline.hasExpired()) {
            note.timeLimitHit = true;
            break;
        }
        if (!waitForData(socket, deadline, options.cancelled)) {
            note.timeLimitHit = socket.state() == QAbstractSocket::ConnectedState && deadline.hasExpired();
            break;
        }
    }
    // The text is read from the whole answer at once: whether it is UTF-8
    // shows only there.
    QString text = answerText(answerEnd >= 0 ? bytesIn.left(answerEnd) : bytesIn, options.utf8, options.asciiOnly);
    note.tooManyLines = capLines(text, options.maxAnswerLines);
    answer.text = std::move(text);
    answer.bytes = std::move(bytesIn);
    answer.cut = note.truncated || note.tooManyLines || note.timeLimitHit;
    return 0;
}

int WhoisTransport::httpGetRequest(const QString &host, quint16 port, const QString &target,
                                   QString &errorText, int &errorCode, Answer &answer,
                                   const Options &options, Notes *notes)
{
    return httpExchange(host, port, options, errorText, errorCode, answer, notes,
                        [&](BlockingHttpClient &http, QIODevice *response) {
                            return http.synchronousGet(target, response);
                        });
}

int WhoisTransport::httpPostRequest(const QString &host, quint16 port, const QString &path,
                                    const QString &body, QString &errorText, int &errorCode,
                                    Answer &answer, const Options &options, Notes *notes)
{
    return httpExchange(host, port, options, errorText, errorCode, answer, notes,
                        [&](BlockingHttpClient &http, QIODevice *response) {
                            return http.synchronousPost(path, body.toLatin1(), response);
                        });
}

int WhoisTransport::httpExchange(const QString &host, quint16 port, const Options &options,
                                 QString &errorText, int &errorCode, Answer &answer,
                                 Notes *notes,
                                 const std::function<bool(BlockingHttpClient &, QIODevice *)> &call)
{
    Notes ignored;
    Notes &note = notes ? *notes : ignored;
    note = Notes();
    QBuffer response;
    response.open(QIODevice::ReadWrite);
    BlockingHttpClient http(host, port);
    http.setSecure(options.secure);
    http.setTimeout(options.timeoutMs);
    http.setMaxBodySize(options.maxAnswerBytes);
    http.setCancelCheck(options.cancelled);
    if (!call(http, &response)) {
        errorCode = int(http.error());
        errorText = http.errorString();
        return -1;
    }
    note.truncated = http.truncated();
    note.redirectNotFollowed = http.redirectTarget();
    answer.bytes = response.data();
    answer.text = pageText(answer.bytes, options.maxAnswerLines, &note.tooManyLines);
    answer.cut = note.truncated || note.tooManyLines;
    return 0;
}
