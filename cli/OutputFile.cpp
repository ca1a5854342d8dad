// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// An existing path that is no regular file gets the bytes through its own open handle; otherwise
// QSaveFile collects them in a temporary file that commit() renames over path.
bool OutputFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo info(path);
    // A directory takes this branch too and fails at open().
    if (info.exists() && !info.isFile()) {
        QFile file(path);
        // Unbuffered, so that a device's error shows in write()'s count.
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size())
            return true;
        *error = tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}
