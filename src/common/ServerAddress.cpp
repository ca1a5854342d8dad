// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ServerAddress.h"

#include <QHostAddress>

namespace {

// Turns a server's text into a host and port and back. parse() splits the text by its brackets and
// colons, refuses an empty host and only then gives the port to parsePort(), so a failure sets a
// single message. error must point to a string, which is left untouched on success.
bool isIpv6(QStringView text)
{
    const QHostAddress address(text.toString());
    return address.protocol() == QAbstractSocket::IPv6Protocol;
}

} // namespace

std::optional<quint16> ServerAddress::parsePort(QStringView text, QString *error)
{
    bool ok = false;
    // Read as 32 bits first, so that 65536 fails the range check instead of wrapping to 0 in a
    // quint16.
    const uint port = text.trimmed().toUInt(&ok, 10);
    if (ok && port >= 1 && port <= 65535)
        return quint16(port);
    *error = tr("The port \"%1\" is no number from 1 to 65535.").arg(text.toString());
    return std::nullopt;
}

std::optional<ServerAddress> ServerAddress::parse(QStringView text, quint16 defaultPort, QString *error)
{
    const QStringView given = text.trimmed();
    QStringView host = given;
    // Tells a missing port from an empty one: "host" leaves it unset and takes defaultPort, while
    // "host:" sets it to empty text, which parsePort() refuses.
    std::optional<QStringView> portText;
    if (given.startsWith(QLatin1Char('['))) {
        const qsizetype close = given.indexOf(QLatin1Char(']'));
        if (close < 0) {
            *error = tr("The server \"%1\" lacks the closing bracket of its IPv6 address.").arg(given.toString());
            return std::nullopt;
        }
        host = given.mid(1, close - 1).trimmed();
        const QStringView rest = given.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':'))) {
            *error = tr("The server \"%1\" has text after its bracketed address that is no port.")
                         .arg(given.toString());
            return std::nullopt;
        }
        if (!rest.isEmpty())
            portText = rest.mid(1);
        // Empty brackets pass this check so that they get the message about an empty name below.
        if (!host.isEmpty() && !isIpv6(host)) {
            *error = tr("\"%1\" in brackets is no IPv6 address.").arg(host.toString());
            return std::nullopt;
        }
    } else if (const qsizetype colon = given.indexOf(QLatin1Char(':')); colon >= 0) {
        // The first and last colon differ when there are several; host then keeps the whole text
        // and the port stays defaultPort.
        if (given.lastIndexOf(QLatin1Char(':')) != colon) {
            // Two colons or more: an IPv6 address, which takes no port unless bracketed.
            if (!isIpv6(given)) {
                *error = tr("The server \"%1\" has more than one colon; write an IPv6 address with a "
                            "port in brackets, as in [2001:db8::1]:43.")
                             .arg(given.toString());
                return std::nullopt;
            }
        } else {
            host = given.left(colon).trimmed();
            portText = given.mid(colon + 1);
        }
    }
    if (host.isEmpty()) {
        *error = tr("The server name is empty.");
        return std::nullopt;
    }
    ServerAddress address{host.toString(), defaultPort};
    if (portText) {
        const std::optional<quint16> port = parsePort(*portText, error);
        if (!port)
            return std::nullopt;
        address.port = *port;
    }
    return address;
}

QString ServerAddress::text() const
{
    const QString number = QString::number(port);
    // The brackets keep the port apart: host "::1" with port 43 would otherwise give "::1:43",
    // which reads back as an address alone.
    return host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QStringLiteral("]:") + number
                                           : host + QLatin1Char(':') + number;
}
