// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QString>

#include <functional>

#include "batch/BatchRowFormat.h"

// The file a batch writes its rows to with --output. Rows already there from
// the same input are kept (a row cut short by a crash is dropped); new rows
// are added as their items end, so a run killed on the way keeps them; at
// the end the file is written again with every row in the order of the input.
// A FIFO or a device is no such file: it is never read nor replaced, and
// gets the header and every row once, in the order of the input.
class BatchRowFile
{
    Q_DECLARE_TR_FUNCTIONS(BatchRowFile)
public:
    // positionOf gives the position of the item a row's query belongs to, -1 for none.
    using PositionOf = std::function<int(const QString &query)>;

    BatchRowFile(const QString &path, BatchRowFormat::Kind kind);

    // Reads the rows there are. False, with error set, when the file holds
    // anything but rows of this kind for these items: it is left alone.
    bool load(const PositionOf &positionOf, QString *error);
    // The same from a device open for reading: the file as it was left.
    bool read(QIODevice &file, const PositionOf &positionOf, QString *error);
    // Kept rows and their statuses, by position.
    const QMap<int, QByteArray> &rows() const { return m_rows; }
    const QMap<int, QString> &statuses() const { return m_statuses; }

    // Keeps a row that is not in the file yet, as if it were.
    void keep(int position, const QByteArray &row, const QString &status)
    {
        m_rows.insert(position, row);
        m_statuses.insert(position, status);
    }
    // Writes the header and the kept rows, and opens the file for more.
    bool open(QString *error);
    // Adds a row at once; it is written again in its place by finish().
    bool append(int position, const QByteArray &row);
    // The whole file again, rows in order of position, replacing it in one step.
    bool finish(QString *error);

private:
    bool writeAll(QString *error);
    // Writes the rows that follow the last one written, in order (special files).
    bool writeInOrder();
    QString writeError() const;

    // A FIFO, a device or anything else that is not a regular file.
    bool m_special = false;
    int m_nextInOrder = 0;
    bool m_writeFailed = false;
    QString m_path;
    BatchRowFormat::Kind m_kind;
    QMap<int, QByteArray> m_rows;
    QMap<int, QString> m_statuses;
    QFile m_file;
};
