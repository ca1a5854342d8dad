// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

#include "store/StoredAnswer.h"

class QSqlDatabase;
class QSqlError;
class StoreConnection;
struct LookupRequest;

// The answers of past lookups, the newest one per query and target, on one
// connection of the store.
class AnswerCache
{
public:
    explicit AnswerCache(StoreConnection &connection);

    // Queries of smart resolution that differ only in case or surrounding
    // spaces are one query; a named server may tell "Foo" from "foo", so
    // there (target not empty) only the surrounding spaces go.
    static QString queryKey(const QString &query, const QString &target = QString());
    // Empty for smart resolution, else "host:port" with the host in lower case.
    static QString target(const LookupRequest &request);

    // The stored answer, whatever its age.
    std::optional<StoredAnswer> find(const QString &query, const QString &target) const;
    // Replaces the answer stored for the same query and target.
    bool put(const StoredAnswer &answer);
    // The same inside a transaction of the caller's (see StoreWriter).
    static bool insert(QSqlDatabase &db, QSqlError &error, const StoredAnswer &answer);
    bool clear();

private:
    StoreConnection &m_connection;
};
