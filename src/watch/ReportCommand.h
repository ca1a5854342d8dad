// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

// The command a watch-list check runs when it has something to report
// (--on-report, or the window's preference): split into program and
// arguments as a shell would split words, but run without one, with the
// reports on its standard input. Its output is dropped; its errors go to
// ours. A command that cannot start, fails or outlasts the time-out (then
// killed) is a failure with a reason.
class ReportCommand : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultTimeoutMs = 60000;

    explicit ReportCommand(QObject *parent = nullptr);
    // A command still running is killed.
    ~ReportCommand() override;

    // Waits for the command. False with why set when it did not run to a
    // zero exit status.
    static bool run(const QString &command, const QByteArray &input, int timeoutMs, QString *why);

    // Starts the command and returns at once; finished() tells how it ended.
    // One at a time: while one runs, another fails at once.
    void start(const QString &command, const QByteArray &input, int timeoutMs);
    bool isRunning() const { return m_waiting; }

Q_SIGNALS:
    // Empty when the command ran to a zero exit status, else why not.
    void finished(const QString &failure);

private:
    // Splits the command and starts it; false with why set when it is empty.
    static bool launch(QProcess &process, const QString &command, QString *program, QString *why);
    static QString startFailure(const QProcess &process, const QString &program);
    static QString timeoutFailure(const QString &program, int timeoutMs);
    // Empty for a zero exit status.
    static QString endFailure(const QProcess &process, const QString &program);
    void end(const QString &failure);

    QProcess m_process;
    QTimer m_deadline;
    QString m_program;
    QByteArray m_input;
    int m_timeoutMs = defaultTimeoutMs;
    bool m_waiting = false; // started and finished() not yet emitted
};
