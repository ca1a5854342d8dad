// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include <QHostAddress>
#include <QList>

#include <functional>
#include <optional>

class QTcpSocket;

// Connects a blocking socket so that a stop reaches the attempt: the name is
// looked up on a thread of its own and the connection waited for in short
// slices, each followed by a look at `cancelled`; the connected descriptor
// then goes to the socket. Qt's own blocking wait does neither and holds a
// worker for the whole time-out. Through a proxy, Qt connects as usual.
class SocketConnector
{
    Q_DECLARE_TR_FUNCTIONS(SocketConnector)
public:
    enum class Result { Connected, Failed, Cancelled };

    // How long one slice of waiting lasts.
    static constexpr int sliceMs = 100;

    // Unless Connected, errorText and errorCode say why, in the socket's
    // words and codes where it has them (-1 for a stop); the socket is then
    // closed. `cancelled` may be empty. addresses, when given, are host's as
    // already looked up and judged: they are connected to instead of a new
    // look-up, which could answer otherwise (a proxy still gets the name).
    static Result connect(QTcpSocket &socket, const QString &host, quint16 port,
                          const QDeadlineTimer &deadline, const std::function<bool()> &cancelled,
                          QString &errorText, int &errorCode,
                          const QList<QHostAddress> &addresses = {});

    // The addresses of host (a literal address is its own), looked up as a
    // connection would: none when the lookup was stopped or ran out of time,
    // an empty list when the name is unknown.
    static std::optional<QList<QHostAddress>> resolve(const QString &host, const QDeadlineTimer &deadline,
                                                      const std::function<bool()> &cancelled);

private:
    static Result attempt(QTcpSocket &socket, const QString &host, quint16 port,
                          const QDeadlineTimer &deadline, const std::function<bool()> &cancelled,
                          QString &errorText, int &errorCode, const QList<QHostAddress> &known);
};
