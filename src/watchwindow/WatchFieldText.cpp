// SPDX-License-Identifier: GPL-3.0-or-later
#include "watchwindow/WatchFieldText.h"

#include <QDate>
#include <QLocale>

// Turns stored field names and values into what the window shows. Both methods compare the stored,
// untranslated field name, and both hand back unchanged what they do not know.
QString WatchFieldText::label(const QString &field)
{
    if (field == QLatin1String("status"))
        return tr("Status");
    if (field == QLatin1String("registrar"))
        return tr("Registrar");
    if (field == QLatin1String("expires"))
        return tr("Expires");
    if (field == QLatin1String("nameservers"))
        return tr("Name servers");
    if (field == QLatin1String("dnssec"))
        return tr("DNSSEC");
    if (field == QLatin1String("registrant_org"))
        return tr("Registrant organisation");
    return field;
}

QString WatchFieldText::value(const QString &field, const QString &value)
{
    if (field != QLatin1String("expires"))
        return value;
    // The registry's day (UTC), not moved into the local zone.
    const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
    // "2030-05-01T23:30:00Z" is cut to "2030-05-01" and shown as that day; a text that is no ISO
    // date is shown as it came.
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : value;
}
