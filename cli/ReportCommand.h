// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The command a watch-list check runs when it has something to report
// (--on-report): split into program and arguments as a shell would split
// words, but run without one, with the reports on its standard input. Its
// output goes to ours; a command that cannot start, fails or outlasts the
// time-out (then killed) is a failure with a reason.
class ReportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ReportCommand)
public:
    static constexpr int defaultTimeoutMs = 60000;

    // False with why set when the command did not run to a zero exit status.
    static bool run(const QString &command, const QByteArray &input, int timeoutMs, QString *why);
};
