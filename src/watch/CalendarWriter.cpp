// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/CalendarWriter.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include "common/AppSettings.h"
#include "common/ControlCharacters.h"

namespace {

constexpr int maxLineOctets = 75;

bool continuesSequence(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

QString CalendarWriter::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case ';': out += QStringLiteral("\\;"); break;
        case ',': out += QStringLiteral("\\,"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': break;
        default:
            // Other control characters have no place in a TEXT value.
            if (!ControlCharacters::isControl(c.unicode()))
                out += c;
        }
    }
    return out;
}

QByteArray CalendarWriter::folded(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    // The first line holds 75 octets; a continuation its leading space and 74.
    qsizetype room = maxLineOctets;
    while (bytes.size() - start > room) {
        qsizetype end = start + room;
        while (end > start && continuesSequence(bytes.at(end)))
            --end;
        out += bytes.mid(start, end - start) + "\r\n ";
        start = end;
        room = maxLineOctets - 1;
    }
    out += bytes.mid(start) + "\r\n";
    return out;
}

QString CalendarWriter::uidOf(const QString &name)
{
    // A name as the watch list keeps it now (lower-case letters, digits,
    // hyphens and dots) is its own UID, so that imported calendars keep
    // recognising their events; anything else, kept before names were
    // checked, is stood for by a digest of it.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9.-]{1,253}$"));
    const QString safe =
        plain.match(name).hasMatch()
            ? name
            : QString::fromLatin1(
                  QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return QStringLiteral("watch-%1@%2").arg(safe, AppSettings::vendorDomain());
}

QByteArray CalendarWriter::write(const QList<Renewal> &renewals, int alarmDays, const QDateTime &stamp)
{
    const QString dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QByteArray out;
    out += folded(QStringLiteral("BEGIN:VCALENDAR"));
    out += folded(QStringLiteral("VERSION:2.0"));
    out += folded(QStringLiteral("PRODID:-//BRONSK//Kestova Pro watch list//EN"));
    out += folded(QStringLiteral("CALSCALE:GREGORIAN"));
    out += folded(QStringLiteral("METHOD:PUBLISH"));
    for (const Renewal &renewal : renewals) {
        if (!renewal.expires.isValid())
            continue;
        out += folded(QStringLiteral("BEGIN:VEVENT"));
        out += folded(QStringLiteral("UID:") + uidOf(renewal.name));
        out += folded(QStringLiteral("DTSTAMP:") + dtstamp);
        out += folded(QStringLiteral("DTSTART;VALUE=DATE:") + renewal.expires.toString(QStringLiteral("yyyyMMdd")));
        out += folded(QStringLiteral("DTEND;VALUE=DATE:")
                      + renewal.expires.addDays(1).toString(QStringLiteral("yyyyMMdd")));
        //: Title of a renewal in the exported calendar; %1 the domain name. Below, its description; %1 the registrar.
        out += folded(QStringLiteral("SUMMARY:") + escaped(tr("%1 expires").arg(renewal.name)));
        if (!renewal.registrar.isEmpty())
            out += folded(QStringLiteral("DESCRIPTION:") + escaped(tr("Registrar: %1").arg(renewal.registrar)));
        out += folded(QStringLiteral("TRANSP:TRANSPARENT"));
        out += folded(QStringLiteral("BEGIN:VALARM"));
        out += folded(QStringLiteral("ACTION:DISPLAY"));
        out += folded(QStringLiteral("DESCRIPTION:") + escaped(tr("%1 expires in %n day(s)", nullptr, alarmDays)
                                                                   .arg(renewal.name)));
        out += folded(QStringLiteral("TRIGGER:-P%1D").arg(alarmDays));
        out += folded(QStringLiteral("END:VALARM"));
        out += folded(QStringLiteral("END:VEVENT"));
    }
    out += folded(QStringLiteral("END:VCALENDAR"));
    return out;
}
