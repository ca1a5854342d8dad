// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/FactDate.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include "facts/FactLabels.h"

namespace {

// Minutes east of UTC of "Z", "+0100", "+1:00", "GMT+1:00", "(JST)" ...;
// false for a zone the table does not know.
bool zoneMinutes(QString zone, const FactLabels &labels, int *minutes)
{
    // Brackets go first, so that "(JST)" is looked up as "JST".
    zone.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    zone = zone.trimmed();
    *minutes = 0;
    if (zone.isEmpty())
        return true;
    qsizetype sign = zone.indexOf(QLatin1Char('+'));
    if (sign < 0)
        sign = zone.indexOf(QLatin1Char('-'));
    // Text without a sign, such as "JST", can only be an abbreviation, so the table alone decides.
    if (sign < 0)
        return labels.zoneOffset(zone, minutes);
    const QString prefix = zone.left(sign).trimmed();
    // In "GMT+1:00" the prefix stores its own offset first and the digits are added to it further
    // down.
    if (!prefix.isEmpty() && !labels.zoneOffset(prefix, minutes))
        return false;
    QString digits = zone.mid(sign + 1).remove(QLatin1Char(':'));
    int hours = 0;
    int mins = 0;
    // With the colon gone, up to two digits are hours; in longer text the last two are minutes.
    // "+1:00" becomes "100", so 1 hour and 0 minutes; "+0530" gives 5 and 30, so 330 minutes.
    if (digits.size() <= 2) {
        hours = digits.toInt();
    } else {
        hours = digits.left(digits.size() - 2).toInt();
        mins = digits.right(2).toInt();
    }
    if (hours > 14 || mins > 59)
        return false;
    const int offset = hours * 60 + mins;
    *minutes += zone.at(sign) == QLatin1Char('-') ? -offset : offset;
    return true;
}

} // namespace

QString FactDate::normalise(const QString &value, const FactLabels &labels)
{
    const QString text = value.trimmed();
    if (text.isEmpty() || text.size() > 80)
        return {};
    // Formats are tried in the table's order. One that matches but yields an impossible date or
    // time is passed over, so a later format can still read the text.
    for (const FactLabels::DateFormat &format : labels.dateFormats()) {
        const QRegularExpression *re = format.compiled();
        if (!re)
            continue;
        const QRegularExpressionMatch m = re->match(text);
        if (!m.hasMatch())
            continue;
        const int year = m.captured(u"y").toInt();
        int month = m.captured(u"m").toInt();
        // toInt() gives 0 for an empty capture, so 0 means the format has no month number and the
        // name is looked up. An unknown name leaves 0, which QDate refuses.
        if (month == 0)
            month = labels.month(m.captured(u"mon"));
        const QDate date(year, month, m.captured(u"d").toInt());
        if (!date.isValid() || year < 1900 || year > 2200)
            continue;
        if (m.captured(u"H").isEmpty())
            return date.toString(Qt::ISODate);
        // Minutes or seconds that were not captured count as 0.
        const QTime time(m.captured(u"H").toInt(), m.captured(u"M").toInt(), m.captured(u"S").toInt());
        if (!time.isValid())
            continue;
        int offset = 0;
        // zoneMinutes may already have stored the prefix's offset when it refuses the digits, so
        // the reset is needed.
        if (!zoneMinutes(m.captured(u"zone"), labels, &offset))
            offset = 0; // an unknown zone is read as UTC rather than losing the date
        // QTimeZone takes seconds. 2024-07-01 01:00 at +0200 has offset 120, so 7200 seconds, and
        // becomes 2024-06-30T23:00:00Z: the day can change too.
        const QDateTime local(date, time, QTimeZone(offset * 60));
        return local.toUTC().toString(Qt::ISODate);
    }
    return {};
}
