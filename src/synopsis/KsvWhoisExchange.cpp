#include "synopsis/KsvWhoisExchange.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace {

// Read waits are cut into slices so that a cancelled run need not sit out a
// silent server's whole time-out.
constexpr int sliceMs = 100;

void takeError(const QTcpSocket &socket, QString &errorText, int &errorCode)
{
    errorCode = int(socket.error());
    errorText = socket.errorString();
}

// Waits up to timeoutMs for more data; false on silence, close or cancel.
bool waitForData(QTcpSocket &socket, int timeoutMs, const QDeadlineTimer &overall,
                 const std::atomic_bool *cancel)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && !overall.hasExpired()) {
        if (cancel && cancel->load())
            return false;
        const int slice = int(qMin<qint64>(sliceMs, qMin(deadline.remainingTime(),
                                                         overall.remainingTime())));
        if (socket.waitForReadyRead(qMax(slice, 1)))
            return true;
        if (socket.error() != QAbstractSocket::SocketTimeoutError
            || socket.state() != QAbstractSocket::ConnectedState)
            return false;
    }
    return false;
}

QString cleanText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    for (QChar &c : text) {
        if (c.unicode() > 0x7F)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

int KsvWhoisExchange::request(const QString &host, quint16 port, const QString &query,
                              int timeoutMs, QString &errorText, int &errorCode,
                              QStringList &lines, const std::atomic_bool *cancel)
{
    lines.clear();
    QTcpSocket socket;
    socket.connectToHost(host, port, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs)) {
        takeError(socket, errorText, errorCode);
        return -1;
    }

    socket.write(QString(query + QLatin1String("\r\n")).toLatin1());
    if (!socket.waitForBytesWritten(timeoutMs)) {
        takeError(socket, errorText, errorCode);
        return -2;
    }

    // A server that trickles bytes just inside the time-out could otherwise
    // hold the worker for ever.
    const QDeadlineTimer overall(qint64(timeoutMs) * 3);
    if (!socket.bytesAvailable() && !waitForData(socket, timeoutMs, overall, cancel)
        && !socket.bytesAvailable()) {
        takeError(socket, errorText, errorCode);
        return -3;
    }

    QByteArray answer;
    for (;;) {
        answer += socket.read(maxAnswerBytes - answer.size());
        if (answer.size() >= maxAnswerBytes)
            break;
        // Data that came with the close is buffered even when the wait fails.
        if (!socket.bytesAvailable() && !waitForData(socket, timeoutMs, overall, cancel)
            && !socket.bytesAvailable())
            break;
    }
    socket.abort();

    lines = cleanText(answer).split(QLatin1Char('\n'));
    return 0;
}
