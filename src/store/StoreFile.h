// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;
class StoreSchema;

// The database file of the store: where it lives, and getting it ready once
// per process before the first connection uses it (see StorePreparation).
class StoreFile
{
    Q_DECLARE_TR_FUNCTIONS(StoreFile)
public:
    struct Prepared
    {
        bool ok = false;
        QString notice; // for the user: the file was moved aside
        QString error;  // why the store cannot be used in this process
    };

    // In the user's data folder.
    static QString defaultPath();

    // The first call for a path does the work; later ones return its result.
    static Prepared prepare(const QString &path);
    static Prepared prepare(const QString &path, const StoreSchema &schema);
    // The same, with the caller's connection to the file (not yet open) doing
    // the work when it falls to this call: it is left open, and the file is
    // opened once instead of twice.
    static Prepared prepare(const QString &path, QSqlDatabase &db);

    // The write-ahead log and its index (path-wal, path-shm) take the mode
    // of the database when SQLite makes them: made while the user had the
    // database read-only, they stay read-only after it is writable again,
    // and every write fails. Gives them the database's mode again when the
    // database is writable and they are not; run before each open.
    static void mendJournalModes(const QString &path);
    // Why a write to the store at path fails, for the user: the file that
    // is read-only when one of them is, else the database's own words.
    static QString writeError(const QString &path, const QString &cause);

private:
    // With db null, on a connection of its own.
    static Prepared prepare(const QString &path, const StoreSchema &schema, QSqlDatabase *db);
};
