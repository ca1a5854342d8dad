// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <mutex>

#include "store/StorePreparation.h"
#include "store/StoreSchema.h"

namespace {

// Prepares each database file once per process and keeps the outcome, so that later connections to
// it skip the work. The public prepare() overloads fill in the shipped schema or a null database
// and end in the one that looks up and fills the table of prepared files, which this lock guards.
// Beside that, mendJournalModes() and writeError() deal with the write permissions of the database
// and its two journal files.
std::mutex preparedLock;
QHash<QString, StoreFile::Prepared> &preparedFiles()
{
    // Made on first use; callers must hold preparedLock.
    static QHash<QString, StoreFile::Prepared> files;
    return files;
}

// SQLite's write-ahead log and its shared-memory index. writeError() takes both by position, so
// the list needs two entries.
const QStringList journalSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm")};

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
    // Made absolute so that a relative and an absolute path to one file share an entry.
    const QString key = QFileInfo(path).absoluteFilePath();
    // Held through the whole preparation: a second thread asking for the same file waits and then
    // finds the result.
    std::lock_guard lock(preparedLock);
    auto found = preparedFiles().constFind(key);
    if (found != preparedFiles().constEnd())
        return *found;
    const Prepared prepared = StorePreparation(key, schema).run(db);
    // Failures are kept too, so a later call returns the same error without another attempt. The
    // schema is not part of the key.
    preparedFiles().insert(key, prepared);
    return prepared;
}

void StoreFile::mendJournalModes(const QString &path)
{
    const QFile::Permissions mode = QFile::permissions(path);
    if (!(mode & QFile::WriteOwner))
        return; // read-only on purpose (or missing): left as the user made it
    for (const QString &suffix : journalSuffixes) {
        const QString journal = path + suffix;
        const QFileInfo info(journal);
        // Only a journal whose owner may not write is changed, and it takes over the database's
        // whole mode.
        if (info.exists() && info.isFile() && !(info.permissions() & QFile::WriteOwner))
            QFile::setPermissions(journal, mode);
    }
}

QString StoreFile::writeError(const QString &path, const QString &cause)
{
    // The database comes first, then its journals; the first read-only one found is named in the
    // message.
    for (const QString &file :
         QStringList{path} + QStringList{path + journalSuffixes.at(0), path + journalSuffixes.at(1)}) {
        const QFileInfo info(file);
        if (info.exists() && !(info.permissions() & QFile::WriteOwner)) {
            // Both values go into one arg() call, so a "%2" within the path is not taken for a
            // placeholder.
            return tr("%1 cannot be written: the file is read-only (%2)")
                .arg(QDir::toNativeSeparators(file), cause);
        }
    }
    return tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), cause);
}
