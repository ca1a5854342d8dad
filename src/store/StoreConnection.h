// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// One connection to the store's database, for the thread that makes it: a
// thread that uses the store makes its own. The file is prepared first (see
// StoreFile). Writes go through write(), one transaction each, which waits
// for and retries a database that another connection or program is writing.
class StoreConnection
{
    Q_DECLARE_TR_FUNCTIONS(StoreConnection)
public:
    // path empty: StoreFile::defaultPath().
    explicit StoreConnection(const QString &path = QString());
    ~StoreConnection();
    StoreConnection(const StoreConnection &) = delete;
    StoreConnection &operator=(const StoreConnection &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    // Why the connection is not open, or why the last write failed.
    QString errorText() const { return m_error; }

    // Runs work inside one write transaction and commits when it returns
    // true, else rolls back; work sets error when it fails. A busy database
    // is waited for and the whole transaction tried again a few times. False
    // when nothing was written.
    using Work = std::function<bool(QSqlDatabase &db, QSqlError &error)>;
    bool write(const Work &work);

    // Runs a read with values bound in order, ready for next(); nothing when
    // the store is not open or the statement fails.
    std::optional<QSqlQuery> read(const QString &statement, const QVariantList &values = {}) const;

    // Executes a prepared query; its error goes to error when it fails.
    static bool exec(QSqlQuery &query, QSqlError &error);
    static bool isBusy(const QSqlError &error);
    // A string as a value to bind: a null QString would go in as NULL.
    static QString text(const QString &value) { return value.isNull() ? QStringLiteral("") : value; }

private:
    bool pragma(const QString &statement);
    bool statement(const QString &text, QSqlError &error);

    QString m_name;
    QSqlDatabase m_db;
    QString m_error;
};
