// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ShippedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef KESTOVA_DATA_FROM_PROGRAM
#define KESTOVA_DATA_FROM_PROGRAM "../share/kestova-pro"
#endif

// Chooses between an installed data file and the copy in the resources. The two-argument overload
// decides and caches nothing, so a file added or removed while the program runs counts from the
// next call.
QString ShippedData::path(const QString &name)
{
    // Without an application object there is no program folder to start from.
    if (!QCoreApplication::instance())
        return path(name, QString());
    return path(name, QCoreApplication::applicationDirPath());
}

QString ShippedData::path(const QString &name, const QString &programFolder)
{
    // An empty folder would make the path below start at the filesystem root.
    if (!programFolder.isEmpty()) {
        const QString installed = installedFolder(programFolder) + QLatin1Char('/') + name;
        if (QFileInfo(installed).isFile())
            return installed;
    }
    return QStringLiteral(":/data/") + name;
}

QString ShippedData::installedFolder(const QString &programFolder)
{
    // cleanPath folds the "..": "/usr/bin" gives "/usr/share/kestova-pro".
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(KESTOVA_DATA_FROM_PROGRAM));
}
