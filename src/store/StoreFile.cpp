// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreFile.h"

#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <mutex>

#include "store/StorePreparation.h"
#include "store/StoreSchema.h"

namespace {

std::mutex preparedLock;
QHash<QString, StoreFile::Prepared> &preparedFiles()
{
    static QHash<QString, StoreFile::Prepared> files;
    return files;
}

} // namespace

QString StoreFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/kestova.sqlite");
}

StoreFile::Prepared StoreFile::prepare(const QString &path)
{
    return prepare(path, StoreSchema::shipped());
}

StoreFile::Prepared StoreFile::prepare(const QString &path, const StoreSchema &schema)
{
    return prepare(path, schema, nullptr);
}

StoreFile::Prepared StoreFile::prepare(const QString &path, QSqlDatabase &db)
{
    return prepare(path, StoreSchema::shipped(), &db);
}

StoreFile::Prepared StoreFile::prepare(const QString &path, const StoreSchema &schema, QSqlDatabase *db)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    std::lock_guard lock(preparedLock);
    auto found = preparedFiles().constFind(key);
    if (found != preparedFiles().constEnd())
        return *found;
    const Prepared prepared = StorePreparation(key, schema).run(db);
    preparedFiles().insert(key, prepared);
    return prepared;
}
