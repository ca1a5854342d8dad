// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "store/StoreFile.h"

class QSqlDatabase;
class StoreSchema;

// Getting one store file ready, as a process does before it first uses it:
// a file that cannot be read, or that a newer version of the program wrote,
// is moved aside (never emptied) and a new one is started; an older file is
// brought up to date in one transaction; the bounds are kept when they are
// due (see StoreHousekeeping). A start with nothing to do only reads, and
// takes no write lock. StoreFile runs this once per process and file.
class StorePreparation
{
    Q_DECLARE_TR_FUNCTIONS(StorePreparation)
public:
    // path absolute; the schema outlives this.
    StorePreparation(const QString &path, const StoreSchema &schema);

    // With db null, on a connection of its own; otherwise on the caller's
    // connection to the file (not yet open), which is left open.
    StoreFile::Prepared run(QSqlDatabase *db = nullptr);

private:
    // On an open file of a version this program knows.
    StoreFile::Prepared bringUpToDate(QSqlDatabase &db, int version);
    // Renames the file and its journal files to path.<reason>-<time>; the new name, or empty.
    QString moveAside(const QString &reason, QString *error) const;

    QString m_path;
    const StoreSchema &m_schema;
};
