// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool OutputFile::isSpecial(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

bool OutputFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto failed = [&](const QString &why) {
        *error = tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    if (isSpecial(path)) {
        QFile file(path);
        // Unbuffered, so that a full device says so at the write, not later.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
            return failed(file.errorString());
        file.close();
        if (file.error() != QFileDevice::NoError)
            return failed(file.errorString());
        return true;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed(file.errorString());
    return true;
}
