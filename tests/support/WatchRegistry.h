// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QSettings>
#include <QString>

#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"

// A loopback registry of the zone .w0 whose answers a test changes between
// checks of the watch list: each name is registered with a registrar, an
// expiry date and name servers, or free.
class WatchRegistry
{
public:
    explicit WatchRegistry(int lastOctet = 60) : server(loopback(lastOctet))
    {
        list.exact(server.host(), server.port()).domains({QStringLiteral("\\.w0$")});
        list.notFound({QStringLiteral("^No match for")});
    }

    void registered(const QString &name, const QString &registrar, const QDate &expires,
                    const QByteArray &nameServers = "NS1.EXAMPLE.NET")
    {
        QByteArray text = "Domain Name: " + name.toUpper().toLatin1() + "\r\nRegistrar: " + registrar.toUtf8()
            + "\r\nUpdated Date: " + QDate::currentDate().toString(Qt::ISODate).toLatin1() + "T00:00:00Z"
            + "\r\nRegistry Expiry Date: " + expires.toString(Qt::ISODate).toLatin1() + "T10:00:00Z\r\n";
        for (const QByteArray &ns : nameServers.split(' '))
            text += "Name Server: " + ns + "\r\n";
        server.setReply(name.toLatin1(), FakeWhoisReply::answer(text));
    }
    void free(const QString &name)
    {
        server.setReply(name.toLatin1(), FakeWhoisReply::answer("No match for \"" + name.toUpper().toLatin1() + "\".\r\n"));
    }
    void broken(const QString &name)
    {
        FakeWhoisReply reply;
        reply.closeWithoutAnswer = true;
        server.setReply(name.toLatin1(), reply);
    }

    int asked(const QString &name) const
    {
        int count = 0;
        for (const QByteArray &line : server.received())
            count += line.trimmed() == name.toLatin1() ? 1 : 0;
        return count;
    }

    // A list naming the registry, and settings that keep RDAP off the network.
    void writeTo(const QString &listPath, const QString &settingsPath) const
    {
        list.writeTo(listPath);
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("rdap/fallback"), 0);
        settings.setValue(QStringLiteral("rdap/bootstrapurl"), QString());
        settings.setValue(QStringLiteral("rdap/redirector"), QString());
    }

    FakeWhoisServer server;
    ServerListBuilder list;
};
