// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"

// Loopback registries of the zones ZONE0, ZONE1 ... (".bz0", ".bz1" ...), each
// answering every name with the same record after a delay, and a server list
// naming them.
class BenchRegistries
{
public:
    BenchRegistries(int count, int delayMs, const QString &zone)
    {
        for (int i = 0; i < count; ++i) {
            fakes.push_back(std::make_unique<FakeWhoisServer>(loopback(2 + i)));
            FakeWhoisReply reply = FakeWhoisReply::answer(
                "Domain Name: NAME.EXAMPLE\r\nRegistrar: Example Registrar\r\n"
                "Creation Date: 2001-02-03T04:05:06Z\r\nRegistry Expiry Date: 2030-01-02T03:04:05Z\r\n"
                "Name Server: NS1.EXAMPLE.NET\r\nName Server: NS2.EXAMPLE.NET\r\nDNSSEC: unsigned\r\n");
            reply.delayMs = delayMs;
            fakes.back()->setDefaultReply(reply);
            list.exact(fakes.back()->host(), fakes.back()->port()).domains({QStringLiteral("\\%1%2$").arg(zone).arg(i)});
        }
    }

    // Queries the registries were sent so far.
    int connections() const
    {
        int count = 0;
        for (const auto &fake : fakes)
            count += fake->connectionCount();
        return count;
    }

    std::vector<std::unique_ptr<FakeWhoisServer>> fakes;
    ServerListBuilder list;
};

// Settings in home under which nothing reaches for RDAP services on the internet.
inline void settingsWithoutRdap(const QTemporaryDir &home)
{
    QSettings settings(home.filePath(QStringLiteral("config/BRONSK/KestovaPro.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("rdap/fallback"), 0);
    settings.setValue(QStringLiteral("rdap/bootstrapurl"), QString());
    settings.setValue(QStringLiteral("rdap/redirector"), QString());
}
