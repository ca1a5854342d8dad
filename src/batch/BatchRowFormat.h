// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "batch/BatchItem.h"

// The rows a batch writes, one line each: CSV with the header
// "query,status,server,registrar,created,updated,expires,nameservers,error"
// (name servers joined by spaces, fields quoted where they must be), or JSON
// Lines: the keys of the facts plus query, status, server and error. Values
// that came from servers cannot break a row: line breaks and tabs in them
// become spaces, other control characters go.
class BatchRowFormat
{
public:
    enum class Kind { Csv, JsonLines };

    static std::optional<Kind> fromName(const QString &name);

    // The first line of a file of this kind; empty for JSON Lines.
    static QByteArray header(Kind kind);
    // One row with its line feed.
    static QByteArray row(Kind kind, const BatchItemResult &result);
    // A row read back: its query and status; nullopt when the line (without
    // its line feed) is no whole row of this kind.
    struct Row
    {
        QString query;
        QString status;
    };
    static std::optional<Row> read(Kind kind, const QByteArray &line);

    // A CSV field, quoted when it holds a comma, a quote or a space at either end.
    static QString csvField(const QString &value);
};
