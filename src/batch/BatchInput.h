// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include "batch/BatchItem.h"

// The input of a batch: one query a line (a domain, an address, an AS number
// or a handle). Blank lines and lines starting with "#" are skipped, and a
// query given again (in other case, with other spaces around it, or as the
// other form of an international name) is asked once. A line that is no
// query becomes an item with its error, showing the line's first 255
// characters: one that is empty once its spaces are trimmed, one over 255
// characters, one holding control characters or bytes that are not UTF-8.
class BatchInput
{
    Q_DECLARE_TR_FUNCTIONS(BatchInput)
public:
    static constexpr int maxQueryLength = 255;
    // Beyond this many distinct lines the rest of the input is not read.
    static constexpr int maxItems = 1000000;

    static QList<BatchItem> parse(const QByteArray &bytes);
    static QList<BatchItem> parse(const QString &text) { return parse(text.toUtf8()); }

    // Identifies the distinct queries and their order: two inputs with the
    // same digest make the same batch.
    static QString digest(const QList<BatchItem> &items);
    // A line as a row shows it: control characters written as \xNN, so a
    // row stays on one line.
    static QString shown(QStringView line);
};
