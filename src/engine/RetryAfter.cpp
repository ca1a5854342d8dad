// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RetryAfter.h"

#include <QDateTime>

namespace {

// Far beyond any wait a lookup would make; keeps the sum from overflowing.
constexpr qint64 longestWaitMs = qint64(7) * 24 * 3600 * 1000;

} // namespace

std::optional<qint64> RetryAfter::waitMs(const QByteArray &value, qint64 nowMs)
{
    const QByteArray text = value.trimmed();
    if (text.isEmpty() || text.size() > 64)
        return std::nullopt;
    bool digits = true;
    for (const char c : text)
        digits = digits && c >= '0' && c <= '9';
    if (digits) {
        const qint64 seconds = text.size() > 9 ? longestWaitMs / 1000 : text.toLongLong();
        return qMin(seconds * 1000, longestWaitMs);
    }
    // IMF-fixdate, "Sun, 06 Nov 1994 08:49:37 GMT", is an RFC 2822 date once
    // its zone is written as an offset, which is all Qt reads.
    QString imf = QString::fromLatin1(text);
    if (imf.endsWith(QLatin1String(" GMT")) || imf.endsWith(QLatin1String(" UTC")))
        imf = imf.chopped(3) + QLatin1String("+0000");
    const QDateTime date = QDateTime::fromString(imf, Qt::RFC2822Date);
    if (!date.isValid())
        return std::nullopt;
    return qBound<qint64>(0, date.toMSecsSinceEpoch() - nowMs, longestWaitMs);
}
