// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RetryAfter.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// Far beyond any wait a lookup would make; keeps the sum from overflowing.
constexpr qint64 longestWaitMs = qint64(7) * 24 * 3600 * 1000;

int monthOf(QStringView name)
{
    static const QStringList months{
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec"),
    };
    for (int i = 0; i < months.size(); ++i) {
        if (name.compare(months.at(i), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

QDateTime utcDate(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

// The obsolete forms RFC 9110 (5.6.7) has recipients read as well:
// RFC 850, "Sunday, 06-Nov-94 08:49:37 GMT", and asctime,
// "Sun Nov  6 08:49:37 1994".
QDateTime obsoleteDate(const QString &text, qint64 nowMs)
{
    static const QRegularExpression rfc850(QStringLiteral(
        "^[A-Za-z]{6,9}, (\\d\\d)-([A-Za-z]{3})-(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d) GMT$"));
    static const QRegularExpression asctime(QStringLiteral(
        "^[A-Za-z]{3} ([A-Za-z]{3}) ([ \\d]\\d) (\\d\\d):(\\d\\d):(\\d\\d) (\\d{4})$"));
    if (const QRegularExpressionMatch m = rfc850.match(text); m.hasMatch()) {
        // A two-digit year more than 50 years ahead is the latest past
        // year with those digits.
        const int nowYear = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).date().year();
        int year = nowYear - nowYear % 100 + m.captured(3).toInt();
        if (year > nowYear + 50)
            year -= 100;
        return utcDate(year, monthOf(m.capturedView(2)), m.captured(1).toInt(), m.captured(4).toInt(),
                       m.captured(5).toInt(), m.captured(6).toInt());
    }
    if (const QRegularExpressionMatch m = asctime.match(text); m.hasMatch()) {
        return utcDate(m.captured(6).toInt(), monthOf(m.capturedView(1)),
                       m.captured(2).trimmed().toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                       m.captured(5).toInt());
    }
    return QDateTime();
}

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
    const QString latin = QString::fromLatin1(text);
    QString imf = latin;
    if (imf.endsWith(QLatin1String(" GMT")) || imf.endsWith(QLatin1String(" UTC")))
        imf = imf.chopped(3) + QLatin1String("+0000");
    QDateTime date = QDateTime::fromString(imf, Qt::RFC2822Date);
    if (!date.isValid())
        date = obsoleteDate(latin, nowMs);
    if (!date.isValid())
        return std::nullopt;
    return qBound<qint64>(0, date.toMSecsSinceEpoch() - nowMs, longestWaitMs);
}
