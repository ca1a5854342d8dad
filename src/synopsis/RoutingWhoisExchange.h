// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// One plain WHOIS exchange with the routing server, on the engine's transport:
// the query and a line break out, the answer in until the server closes or
// falls silent. Every wait is bounded by the time-out, the whole read by three
// of them, and the answer by a size cap. Blocking; for worker threads only.
class RoutingWhoisExchange
{
public:
    static constexpr qsizetype maxAnswerBytes = 64 * 1024;

    // Returns 0 with the answer split at line feeds, or -1 (connect), -2 (send)
    // or -3 (no answer) with the socket's error. A set cancel flag ends the
    // read wait early, like silence would.
    static int request(const QString &host, quint16 port, const QString &query, int timeoutMs,
                       QString &errorText, int &errorCode, QStringList &lines,
                       const std::atomic_bool *cancel = nullptr);
};
