// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Ipv6Query.h"

#include <QHostAddress>
#include <QUrl>

std::optional<Ipv6Query::Parsed> Ipv6Query::parse(const QString &text)
{
    // An IPv6 address holds at least two colons and only hex digits, colons,
    // and the dots of an embedded IPv4 part; this keeps "host:43" and the like
    // out before the address parser runs.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const QString address = slash < 0 ? text : text.left(slash);
    if (address.count(QLatin1Char(':')) < 2 || address.size() > 45)
        return std::nullopt;
    for (QChar c : address) {
        const bool ok = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || c == QLatin1Char(':')
            || c == QLatin1Char('.');
        if (!ok)
            return std::nullopt;
    }
    Parsed parsed;
    if (slash >= 0) {
        const QString bits = text.mid(slash + 1);
        if (bits.isEmpty() || bits.size() > 3)
            return std::nullopt;
        for (QChar c : bits)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        parsed.prefix = bits.toInt();
        if (parsed.prefix > 128)
            return std::nullopt;
    }
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv6Protocol)
        return std::nullopt;
    bool mapped = false;
    const quint32 v4 = host.toIPv4Address(&mapped);
    // "::a.b.c.d" (IPv4-compatible, long deprecated) is not taken as IPv4.
    if (mapped) {
        parsed.mappedIpv4 = true;
        parsed.address = QHostAddress(v4).toString();
        // A prefix of a mapped address counts the 96 bits in front.
        if (parsed.prefix >= 0)
            parsed.prefix = parsed.prefix >= 96 ? parsed.prefix - 96 : -1;
    } else {
        parsed.address = host.toString();
    }
    return parsed;
}

std::optional<QString> Ipv6Query::literalIn(const QString &typed)
{
    const QString text = typed.trimmed();
    if (parse(text))
        return text;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        const QString inside = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        // "[addr]", "[addr]:port" or "[addr]/prefix"; nothing else may follow.
        bool port = rest.isEmpty();
        if (!port && rest.startsWith(QLatin1Char(':'))) {
            bool ok = false;
            rest.mid(1).toUInt(&ok);
            port = ok;
        }
        if (port && parse(inside))
            return inside;
        if (rest.startsWith(QLatin1Char('/')) && parse(inside + rest))
            return inside + rest;
        return std::nullopt;
    }
    if (!text.contains(QStringLiteral("://[")))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    const QString host = url.host();
    if (url.isValid() && host.contains(QLatin1Char(':')) && parse(host))
        return host;
    return std::nullopt;
}
