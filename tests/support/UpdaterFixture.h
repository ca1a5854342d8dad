// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include "FakeHttpServer.h"
#include "common/AppSettings.h"
#include "config/ServerListLocation.h"

// A stored server list in a folder of its own, and a fake web host the
// updater is pointed at through the settings.
class UpdaterFixture
{
public:
    UpdaterFixture()
    {
        // No shipped or machine-wide list may overwrite the one under test.
        ServerListLocation::overridePaths(listPath(), dir.filePath(QStringLiteral("none/machine.xml")),
                                          dir.filePath(QStringLiteral("none/shipped.xml")));
        writeList(storedList);
        setListTarget(QByteArrayLiteral("/servers/"));
        AppSettings::setValue(AppSettings::Timeout, 3000);
    }
    ~UpdaterFixture()
    {
        ServerListLocation::resetOverrides();
        AppSettings::setValue(AppSettings::ServerListUrl, QString());
        AppSettings::setValue(AppSettings::VendorUrl, QString());
    }

    QString listPath() const { return dir.filePath(QStringLiteral("serverslist.xml")); }

    void writeList(const QByteArray &bytes)
    {
        QFile file(listPath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

    QByteArray storedBytes() const
    {
        QFile file(listPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Points "General/serverlisturl" at target on the fake host.
    void setListTarget(const QByteArray &target)
    {
        AppSettings::setValue(AppSettings::ServerListUrl, baseUrl() + QString::fromLatin1(target));
    }

    QString baseUrl() const
    {
        return QStringLiteral("http://%1:%2").arg(server.host()).arg(server.port());
    }

    // The stored list before any update: one server for ".old".
    static inline const QByteArray storedList = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<orvalisconfig datetime=\"2020-05-06 07:08\">\n"
        "<exactservers>\n"
        " <server exactname=\"whois.old.example\" type=\"whois\"><domains>|\\.old|</domains></server>\n"
        "</exactservers>\n"
        "</orvalisconfig>\n");

    QTemporaryDir dir;
    FakeHttpServer server;
};
