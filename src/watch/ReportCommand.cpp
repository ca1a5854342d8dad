// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/ReportCommand.h"

#include <QEventLoop>
#include <QStringList>

#include "common/ShellWords.h"

// Runs a command line, feeds it the input on standard input and reports through finished(), where
// an empty text means success. The time-out, a failed start and the process's exit all lead to
// end(), which lets only the first of them through by way of m_waiting. run() wraps the same path
// in a local event loop for callers that need to block.
ReportCommand::ReportCommand(QObject *parent) : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // Told first: the kill's own "finished" must not pass for a crash.
        end(timeoutFailure(m_program, m_timeoutMs));
        m_process.kill();
        m_process.waitForFinished(5000);
    });
    connect(&m_process, &QProcess::started, this, [this] {
        m_process.write(m_input);
        // The program sees end of input once the written bytes are delivered; one that reads to
        // the end would otherwise wait until the deadline.
        m_process.closeWriteChannel();
        m_input.clear();
    });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start is handled here, since QProcess sends no finished() for it; a crash
        // does send one and is told by endFailure().
        if (error == QProcess::FailedToStart)
            end(startFailure(m_process, m_program));
    });
    connect(&m_process, &QProcess::finished, this, [this] {
        end(endFailure(m_process, m_program));
    });
}

ReportCommand::~ReportCommand()
{
    // Disconnected first, so that the kill below cannot call end() and emit from an object being
    // destroyed.
    m_process.disconnect(this);
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// True means only that the start was requested; a program that cannot be started is reported later
// through errorOccurred. On false, why holds the reason and program is left untouched.
bool ReportCommand::launch(QProcess &process, const QString &command, QString *program, QString *why)
{
    std::optional<QStringList> split = ShellWords::split(command, why);
    if (!split)
        return false;
    QStringList &words = *split;
    if (words.isEmpty()) {
        *why = tr("the report command is empty");
        return false;
    }
    // The command line's standard output may be a plugin's result or JSON
    // lines: the command's own output must not mix into it; its errors may.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    *program = words.takeFirst();
    process.start(*program, words);
    return true;
}

QString ReportCommand::startFailure(const QProcess &process, const QString &program)
{
    return tr("%1 could not be started: %2").arg(program, process.errorString());
}

QString ReportCommand::timeoutFailure(const QString &program, int timeoutMs)
{
    return tr("%1 did not end within %2 s and was stopped").arg(program).arg(timeoutMs / 1000);
}

QString ReportCommand::endFailure(const QProcess &process, const QString &program)
{
    // Tested before the exit code, which means something only after a normal exit.
    if (process.exitStatus() != QProcess::NormalExit)
        //: %1 the report command's program.
        return tr("%1 crashed").arg(program);
    if (process.exitCode() != 0)
        return tr("%1 exited with status %2").arg(program).arg(process.exitCode());
    return QString();
}

bool ReportCommand::run(const QString &command, const QByteArray &input, int timeoutMs, QString *why)
{
    // The same run as start()'s, waited for in a loop of its own.
    ReportCommand report;
    QEventLoop loop;
    QString failure;
    connect(&report, &ReportCommand::finished, &loop, [&](const QString &reason) {
        failure = reason;
        loop.quit();
    });
    report.start(command, input, timeoutMs);
    // start() may already have reported, for instance on an empty command. quit() has no effect on
    // a loop not yet running, so entering it then would wait for a signal that has already passed.
    if (report.isRunning())
        loop.exec();
    *why = failure;
    return failure.isEmpty();
}

void ReportCommand::start(const QString &command, const QByteArray &input, int timeoutMs)
{
    if (isRunning()) {
        Q_EMIT finished(tr("the report command of the last check is still running"));
        return;
    }
    m_input = input;
    m_timeoutMs = timeoutMs;
    m_waiting = true;
    QString why;
    // Started before the launch, so that end() can stop it when the command is refused; started
    // afterwards, it would keep running for a finished run.
    m_deadline.start(timeoutMs);
    if (!launch(m_process, command, &m_program, &why))
        end(why);
}

void ReportCommand::end(const QString &failure)
{
    if (!m_waiting)
        return; // already told
    // All state is cleared before the signal, so nothing here overwrites what a slot sets by
    // calling start() again.
    m_waiting = false;
    m_deadline.stop();
    m_input.clear();
    Q_EMIT finished(failure);
}
