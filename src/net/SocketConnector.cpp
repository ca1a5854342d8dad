// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/SocketConnector.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTcpSocket>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One name lookup on a detached thread. The system resolver cannot be
// interrupted: a stopped caller walks away and the thread drops the answer.
struct NameLookup
{
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    QHostInfo info;
};

// The wait for one slice: 5000 ms left gives 100, 40 gives 40 and 0 gives 1. The floor matters
// because poll() takes a negative time-out as a wait without end.
int sliceOf(const QDeadlineTimer &deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 1, SocketConnector::sliceMs));
}

// The whole remaining time as an int. It starts at 1 since waitForConnected() reads -1 as no
// time-out, and the upper bound keeps a long deadline from wrapping.
int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 1, std::numeric_limits<int>::max()));
}

// An empty function means no stop can come; calling it would throw std::bad_function_call.
bool isCancelled(const std::function<bool()> &cancelled)
{
    return cancelled && cancelled();
}

// Looks host up, or gives up when cancelled or out of time (an empty optional).
std::optional<QHostInfo> lookUp(const QString &host, const QDeadlineTimer &deadline,
                                const std::function<bool()> &cancelled)
{
    // Shared by caller and thread, so whichever ends last frees it; a lookup on the caller's stack
    // would be gone once the caller has walked away.
    auto lookup = std::make_shared<NameLookup>();
    std::thread([lookup, host] {
        // Done before the lock is taken: holding it here would block the caller in its own lock
        // for as long as the resolver takes.
        QHostInfo info = QHostInfo::fromName(host);
        std::lock_guard guard(lookup->lock);
        lookup->info = std::move(info);
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();
    std::unique_lock guard(lookup->lock);
    // finished is looked at first, so an answer that has arrived counts even when the time is up.
    // It also guards against wake-ups without an answer.
    while (!lookup->finished) {
        if (isCancelled(cancelled) || deadline.hasExpired())
            return std::nullopt;
        // Gives the lock up while waiting, so the thread can deliver; a notify ends the slice
        // early.
        lookup->done.wait_for(guard, std::chrono::milliseconds(sliceOf(deadline)));
    }
    return lookup->info;
}

// Whether Qt's socket would go through a proxy: then it connects as Qt does,
// in one wait bounded by the deadline.
bool proxied(const QString &host, quint16 port)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(
        QNetworkProxyQuery(host, port, QString(), QNetworkProxyQuery::TcpSocket));
    if (proxies.isEmpty())
        return false;
    const QNetworkProxy::ProxyType type = proxies.first().type();
    return type != QNetworkProxy::NoProxy && type != QNetworkProxy::DefaultProxy;
}

// Puts an errno value into the codes and words of Qt's socket. The translation contexts are Qt's
// own, so its catalogues can supply the texts; a string must match Qt's exactly to be found there.
void failWith(int error, QString &errorText, int &errorCode)
{
    switch (error) {
    case ECONNREFUSED:
        errorCode = QAbstractSocket::ConnectionRefusedError;
        errorText = QCoreApplication::translate("QNativeSocketEngine", "Connection refused");
        return;
    case ENETUNREACH:
        errorCode = QAbstractSocket::NetworkError;
        errorText = QCoreApplication::translate("QNativeSocketEngine", "Network unreachable");
        return;
    case EHOSTUNREACH:
        errorCode = QAbstractSocket::NetworkError;
        errorText = QCoreApplication::translate("QNativeSocketEngine", "Host unreachable");
        return;
    case ETIMEDOUT:
        errorCode = QAbstractSocket::SocketTimeoutError;
        errorText = QCoreApplication::translate("QNativeSocketEngine", "Connection timed out");
        return;
    case EACCES:
    case EPERM:
        errorCode = QAbstractSocket::SocketAccessError;
        errorText = QCoreApplication::translate("QNativeSocketEngine", "Permission denied");
        return;
    default:
        errorCode = QAbstractSocket::UnknownSocketError;
        errorText = QString::fromLocal8Bit(std::strerror(error));
    }
}

void timedOut(QString &errorText, int &errorCode)
{
    errorCode = QAbstractSocket::SocketTimeoutError;
    errorText = QCoreApplication::translate("QAbstractSocket", "Socket operation timed out");
}

// Connects a descriptor of our own to address, waiting in slices, and hands
// it to the socket once connected. Qt's socket does not show its descriptor
// while connecting, so there would be nothing to wait on in slices.
SocketConnector::Result connectTo(QTcpSocket &socket, const QHostAddress &address, quint16 port,
                                  const QDeadlineTimer &deadline,
                                  const std::function<bool()> &cancelled, QString &errorText,
                                  int &errorCode)
{
    using Result = SocketConnector::Result;
    // Large enough for either family and zeroed, so fields not set below are 0.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
        in6->sin6_scope_id = address.scopeId().toUInt();
        length = sizeof(sockaddr_in6);
    } else {
        auto *in4 = reinterpret_cast<sockaddr_in *>(&storage);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(port);
        in4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    }
    // Non-blocking, so connect() returns at once and the wait below can go in slices;
    // close-on-exec keeps the descriptor out of programs started meanwhile.
    const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        failWith(errno, errorText, errorCode);
        return Result::Failed;
    }
    // Every return before dismiss() closes the descriptor.
    auto closeUnlessHanded = qScopeGuard([fd] { ::close(fd); });
    // EINPROGRESS is the usual answer and no failure. A connection made at once goes through the
    // loop as well, where poll() reports it writable straight away.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&storage), length) != 0 && errno != EINPROGRESS) {
        failWith(errno, errorText, errorCode);
        return Result::Failed;
    }
    for (;;) {
        // The stop is asked for before the deadline, so it is reported as Cancelled even when time
        // has run out too.
        if (isCancelled(cancelled))
            return Result::Cancelled;
        if (deadline.hasExpired()) {
            timedOut(errorText, errorCode);
            return Result::Failed;
        }
        pollfd watched{fd, POLLOUT, 0};
        const int ready = ::poll(&watched, 1, sliceOf(deadline));
        // A signal (EINTR) just starts another round, with the slice worked out anew from the
        // deadline.
        if (ready < 0 && errno != EINTR) {
            failWith(errno, errorText, errorCode);
            return Result::Failed;
        }
        // Ready means the attempt has ended, not that it succeeded; a refused connection wakes
        // poll() too, and SO_ERROR below tells which it was.
        if (ready > 0)
            break;
    }
    int error = 0;
    socklen_t errorLength = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &errorLength) != 0)
        error = errno;
    if (error != 0) {
        failWith(error, errorText, errorCode);
        return Result::Failed;
    }
    if (!socket.setSocketDescriptor(fd, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        errorCode = socket.error();
        errorText = socket.errorString();
        return Result::Failed;
    }
    closeUnlessHanded.dismiss(); // the socket owns it now
    return Result::Connected;
}

} // namespace

// Runs attempt() and completes its error report. A stop replaces whatever text an earlier address
// left behind, for example a refusal by the first before the stop at the second. An empty text is
// how attempt() leaves a failure of Qt's own connecting, whose words are then taken from the
// socket.
SocketConnector::Result SocketConnector::connect(QTcpSocket &socket, const QString &host,
                                                 quint16 port, const QDeadlineTimer &deadline,
                                                 const std::function<bool()> &cancelled,
                                                 QString &errorText, int &errorCode,
                                                 const QList<QHostAddress> &addresses)
{
    const Result result = attempt(socket, host, port, deadline, cancelled, errorText, errorCode, addresses);
    if (result == Result::Cancelled) {
        errorText = tr("Stopped while connecting to %1").arg(host);
        errorCode = -1;
    } else if (result == Result::Failed && errorText.isEmpty()) {
        errorText = socket.errorString();
        errorCode = socket.error();
    }
    return result;
}

std::optional<QList<QHostAddress>> SocketConnector::resolve(const QString &host,
                                                            const QDeadlineTimer &deadline,
                                                            const std::function<bool()> &cancelled)
{
    // A literal needs no lookup, so neither deadline nor cancelled is looked at.
    if (QHostAddress literal; literal.setAddress(host))
        return QList<QHostAddress>{literal};
    const std::optional<QHostInfo> info = lookUp(host, deadline, cancelled);
    if (!info)
        return std::nullopt;
    return info->error() == QHostInfo::NoError ? info->addresses() : QList<QHostAddress>();
}

SocketConnector::Result SocketConnector::attempt(QTcpSocket &socket, const QString &host,
                                                 quint16 port, const QDeadlineTimer &deadline,
                                                 const std::function<bool()> &cancelled,
                                                 QString &errorText, int &errorCode,
                                                 const QList<QHostAddress> &known)
{
    // connect() relies on the empty text to see that nobody has described the failure yet.
    errorText.clear();
    if (isCancelled(cancelled))
        return Result::Cancelled;
    // Addresses judged already are what the proxy question is about; through
    // a proxy, the name still goes as given.
    if (proxied(known.isEmpty() ? host : known.first().toString(), port)) {
        socket.connectToHost(host, port, QIODevice::ReadWrite);
        return socket.waitForConnected(remainingMs(deadline)) ? Result::Connected : Result::Failed;
    }

    QList<QHostAddress> addresses = known;
    if (!addresses.isEmpty()) {
        // Looked up and judged by the caller already.
    } else if (QHostAddress literal; literal.setAddress(host)) {
        addresses << literal;
    } else {
        const std::optional<QHostInfo> info = lookUp(host, deadline, cancelled);
        if (!info) {
            // lookUp() returns none for a stop and for a time-out alike, so the question is put
            // again here; cancelled has to keep saying yes once it has.
            if (isCancelled(cancelled))
                return Result::Cancelled;
            timedOut(errorText, errorCode);
            return Result::Failed;
        }
        if (info->error() != QHostInfo::NoError || info->addresses().isEmpty()) {
            errorCode = QAbstractSocket::HostNotFoundError;
            errorText = QCoreApplication::translate("QAbstractSocket", "Host not found");
            return Result::Failed;
        }
        addresses = info->addresses();
    }
    // The addresses in turn, as Qt's socket tries them.
    Result result = Result::Failed;
    // All addresses share one deadline: a refusal moves on to the next, while one that uses up the
    // time ends the loop. The error left is that of the last address tried.
    for (const QHostAddress &address : std::as_const(addresses)) {
        result = connectTo(socket, address, port, deadline, cancelled, errorText, errorCode);
        if (result != Result::Failed || deadline.hasExpired())
            break;
    }
    return result;
}
