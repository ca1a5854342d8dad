// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A file the command line writes whole. A regular file (or a new one) is
// replaced in one step, so that a reader never sees half of it; a FIFO or a
// device is written in place, since replacing it would leave a regular file
// where the user's pipe or device was.
class OutputFile
{
    Q_DECLARE_TR_FUNCTIONS(OutputFile)
public:
    // A FIFO, a device or anything else that exists and is not a regular file.
    static bool isSpecial(const QString &path);
    // False, with error naming the file and the cause, when it could not be
    // written whole.
    static bool write(const QString &path, const QByteArray &bytes, QString *error);
};
