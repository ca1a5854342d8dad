// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportCommand.h"

#include <QProcess>
#include <QStringList>

#include "Console.h"

bool ReportCommand::run(const QString &command, const QByteArray &input, int timeoutMs, QString *why)
{
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty()) {
        *why = tr("the report command is empty");
        return false;
    }
    QProcess process;
    // Our standard output may be a plugin's result or JSON lines: the
    // command's own output must not mix into it; its errors may.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    const QString program = words.takeFirst();
    process.start(program, words);
    if (!process.waitForStarted(timeoutMs)) {
        //: %1 the report command as given, %2 the system's reason.
        *why = tr("%1 could not be started: %2").arg(program, process.errorString());
        return false;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        //: %1 the report command as given, %2 seconds.
        *why = tr("%1 did not end within %2 s and was stopped").arg(program).arg(timeoutMs / 1000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        *why = tr("%1 crashed").arg(program);
        return false;
    }
    if (process.exitCode() != 0) {
        //: %1 the report command as given, %2 its exit status (a number).
        *why = tr("%1 exited with status %2").arg(program).arg(process.exitCode());
        return false;
    }
    return true;
}
