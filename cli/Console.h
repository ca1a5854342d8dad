// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Standard output and standard error, written through at once so that lines
// appear as the request makes progress and in order when both go to one file.
// Output that does not reach standard output (a full disk, a closed file) is
// not lost in silence: finish() says so and ends the run with an I/O error.
class Console
{
    Q_DECLARE_TR_FUNCTIONS(Console)
public:
    static void out(const QByteArray &bytes);
    static void out(const QString &text) { out(text.toUtf8()); }
    static void err(const QByteArray &bytes);
    // Messages quote what servers said: control characters are not passed on.
    static void err(const QString &text);

    // Whether something written to standard output did not reach it.
    static bool outputFailed();
    // The exit status of a run that would end with status: ExitStatus::OutputError,
    // with a message on standard error, when standard output failed.
    static int finish(int status);
};
