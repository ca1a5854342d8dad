// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The "Retry-After" header of an HTTP answer (RFC 9110): a number of seconds,
// or an HTTP date in any of its three forms (IMF-fixdate, RFC 850, asctime).
// A date in the past means now.
class RetryAfter
{
public:
    // Milliseconds to wait from nowMs; none when the value is neither form.
    static std::optional<qint64> waitMs(const QByteArray &value, qint64 nowMs);
};
