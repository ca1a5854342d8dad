// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The renewals of watched names as an iCalendar file (RFC 5545): one all-day
// event per name on its expiry date, with a UID that stays the same for the
// name from one export to the next (so a calendar that imports it again
// updates the event), and an alarm the warning window before. Lines end in
// CRLF and are folded at 75 octets, never inside a UTF-8 sequence; text
// values escape backslash, semicolon, comma and line breaks.
class CalendarWriter
{
    Q_DECLARE_TR_FUNCTIONS(CalendarWriter)
public:
    struct Renewal
    {
        QString name;
        QDate expires;
        QString registrar; // empty when not known
    };

    static QByteArray write(const QList<Renewal> &renewals, int alarmDays, const QDateTime &stamp);

    // The UID of a name's event: the same at every export, and made only of
    // characters a UID may hold whatever the name holds.
    static QString uidOf(const QString &name);
    // A TEXT value with its special characters escaped.
    static QString escaped(const QString &text);
    // One content line, folded, with its CRLF.
    static QByteArray folded(const QString &line);
};
