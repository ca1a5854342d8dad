// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A whole file written at once, as --output writes it: a regular file (or
// a new one) is replaced in one step, so a reader never sees half of it; a
// FIFO or a device is written in place, never replaced.
class OutputFile
{
    Q_DECLARE_TR_FUNCTIONS(OutputFile)
public:
    // False, with error one line, when the bytes did not all arrive.
    static bool write(const QString &path, const QByteArray &bytes, QString *error);
};
