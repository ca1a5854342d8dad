// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "namesearch/NameSearchRow.h"

// The rows of a name search as text (aligned columns), CSV with the header
// "name,tld,verdict,registrar,expires,source,server,time", JSON Lines, or one
// JSON array written row by row (begin, rows, end). Values from servers
// cannot break a row: control characters become spaces.
class NameSearchRowFormat
{
public:
    enum class Kind { Text, Csv, JsonLines, Json };

    static std::optional<Kind> fromName(const QString &name);
    // What goes before the first row; empty where nothing does.
    static QByteArray begin(Kind kind);
    // One row with its line feed; first: no row came before it.
    static QByteArray row(Kind kind, const NameSearchRow &row, bool first);
    // What goes after the last row.
    static QByteArray end(Kind kind);
};
