// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "config/ServerList.h"

// Writes a server list text to a file of its own and loads it.
class ConfigFixture
{
public:
    // An empty list when the text is no list.
    std::shared_ptr<const ServerList> load(const QString &xml) { return loadFile(write(xml)); }

    static std::shared_ptr<const ServerList> loadFile(const QString &path)
    {
        std::shared_ptr<const ServerList> list = ServerList::read(path);
        return list ? list : std::make_shared<const ServerList>();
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
