// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ExpiryDistance.h"

// English has no "%n" plural without a translation file; each count picks its
// own form here so the untranslated words read right.
namespace {

QString years(int n)
{
    //: How far off a date is, shown in brackets after it, e.g. "13.08.2029 (2 years)".
    return n == 1 ? ExpiryDistance::tr("1 year") : ExpiryDistance::tr("%n years", nullptr, n);
}

QString months(int n)
{
    return n == 1 ? ExpiryDistance::tr("1 month") : ExpiryDistance::tr("%n months", nullptr, n);
}

QString days(qint64 n)
{
    return n == 1 ? ExpiryDistance::tr("1 day") : ExpiryDistance::tr("%n days", nullptr, int(n));
}

} // namespace

QString ExpiryDistance::text(const QDate &today, const QDate &expiry)
{
    if (!today.isValid() || !expiry.isValid())
        return {};
    const qint64 ahead = today.daysTo(expiry);
    if (ahead == 0)
        return tr("expires today");
    if (ahead > 0)
        //: How far away an expiry is; %1 a span such as "3 months" or "1 year".
        return tr("in %1").arg(span(today, expiry));
    //: How long ago a name expired; %1 a span such as "3 days".
    return tr("expired %1 ago").arg(span(expiry, today));
}

QString ExpiryDistance::span(const QDate &from, const QDate &to)
{
    int wholeYears = to.year() - from.year();
    if (from.addYears(wholeYears) > to)
        --wholeYears;
    const QDate afterYears = from.addYears(wholeYears);
    int wholeMonths = (to.year() - afterYears.year()) * 12 + to.month() - afterYears.month();
    if (afterYears.addMonths(wholeMonths) > to)
        --wholeMonths;
    const qint64 rest = afterYears.addMonths(wholeMonths).daysTo(to);
    if (wholeYears > 0)
        return wholeMonths > 0 ? years(wholeYears) + QLatin1Char(' ') + months(wholeMonths) : years(wholeYears);
    // Under two months the days still count: "1 month 12 days".
    if (wholeMonths >= 2)
        return months(wholeMonths);
    if (wholeMonths == 1)
        return rest > 0 ? months(1) + QLatin1Char(' ') + days(rest) : months(1);
    return days(rest);
}

bool ExpiryDistance::isSoon(const QString &expires, const QDate &today)
{
    const QDate expiry = QDate::fromString(expires.left(10), Qt::ISODate);
    return expiry.isValid() && today.isValid() && today.daysTo(expiry) <= soonDays;
}

QColor ExpiryDistance::highlightColour()
{
    return QColor(0xff, 0xe0, 0x8a);
}

QColor ExpiryDistance::expiredColour()
{
    // A light red: black text on it reads at well over 4.5:1.
    return QColor(0xf5, 0xa3, 0xa3);
}
