// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// A server as a user names it, in the window's server box, on the command
// line, in the settings or in a server list: "host", "host:port", an IPv6
// address alone or in brackets, "[2001:db8::1]:4343". Every front end reads
// it here, so a name means the same and a wrong one gets the same message.
struct ServerAddress
{
    Q_DECLARE_TR_FUNCTIONS(ServerAddress)
public:
    QString host;
    quint16 port = 43;

    // The address text names, with defaultPort when it gives none; none, with
    // error set to one sentence, when it names no host or a port outside
    // 1-65535. Spaces around the host and the port are dropped.
    static std::optional<ServerAddress> parse(QStringView text, quint16 defaultPort, QString *error);
    // A port as a list or a setting writes it; none, with error set, when it
    // is no number from 1 to 65535.
    static std::optional<quint16> parsePort(QStringView text, QString *error);

    // "host:port", an IPv6 host in brackets, as parse() reads it back.
    QString text() const;

    friend bool operator==(const ServerAddress &, const ServerAddress &) = default;
};
