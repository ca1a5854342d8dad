// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "config/orvalisConfig.h"

// Writes a server list text to a file of its own and loads it.
class ConfigFixture
{
public:
    std::unique_ptr<orvalisConfig> load(const QString &xml)
    {
        auto config = std::make_unique<orvalisConfig>();
        config->initializeFrom(write(xml));
        return config;
    }

    QString write(const QString &xml) { return writeBytes(xml.toUtf8()); }

    QString writeBytes(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("list%1.xml").arg(++count));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    // A list with the given servers under "exactservers" and "templservers".
    static QString list(const QString &exact, const QString &masks = QString(),
                        const QString &extra = QString())
    {
        return QStringLiteral("<orvalisconfig datetime=\"2024-03-01 10:30\"><exactservers>%1</exactservers>"
                              "<templservers>%2</templservers>%3</orvalisconfig>")
            .arg(exact, masks, extra);
    }

    QTemporaryDir dir;

private:
    int count = 0;
};
