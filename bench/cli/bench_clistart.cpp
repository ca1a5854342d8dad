// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long kestova-whois takes from start to exit: a direct query to a
// loopback fake, once as a repeated query answers it (from the answer cache)
// and once asked of the fake again (--refresh), side by side with GNU whois on
// the same fake (all run in turn, so all see the same machine), --version and
// --explain, and the direct query's ratios to --version, the cost of loading
// the program.
//
//   bench_clistart [runs]     (20 by default)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "FakeWhoisServer.h"
#include "support/BenchHome.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A 1.3 KB answer, the size of a typical registry record.
QByteArray typicalAnswer()
{
    QByteArray answer;
    int line = 0;
    while (answer.size() < 1300)
        answer += "Field-" + QByteArray::number(++line) + ": value of a typical registry record\r\n";
    return answer;
}

// Wall-clock milliseconds of one run; negative when it failed.
double timeRun(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Command
{
    Command(const char *label, const QString &program, const QStringList &arguments)
        : label(label), program(program), arguments(arguments)
    {
    }
    const char *label;
    QString program;
    QStringList arguments;
    std::vector<double> times;
    bool failed = false;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    // The program's settings, server list and caches go to a folder of their
    // own, never the user's; its first start (the list copy, the cache) is
    // made before the timed runs.
    QTemporaryDir home;
    const QProcessEnvironment environment = environmentWithHome(home);

    FakeWhoisServer fake(QHostAddress(QStringLiteral("127.0.0.5")));
    fake.setDefaultReply(FakeWhoisReply::answer(typicalAnswer()));
    const QString port = QString::number(fake.port());
    const QString ours = QStringLiteral(KESTOVA_CLI_PATH);
    const QString gnuWhois = QStandardPaths::findExecutable(QStringLiteral("whois"));

    std::vector<Command> commands;
    commands.emplace_back("kestova-whois -s 127.0.0.5:PORT example.com (cache)", ours,
                          QStringList{QStringLiteral("-s"), QStringLiteral("127.0.0.5:") + port, QStringLiteral("example.com")});
    // The same query asked of the server again: the cache is passed over.
    commands.emplace_back("kestova-whois --refresh -s ... (asks the fake)", ours,
                          QStringList{QStringLiteral("--refresh"), QStringLiteral("-s"),
                                      QStringLiteral("127.0.0.5:") + port, QStringLiteral("example.com")});
    if (!gnuWhois.isEmpty()) {
        commands.emplace_back("whois -h 127.0.0.5 -p PORT example.com", gnuWhois,
                              QStringList{QStringLiteral("-h"), QStringLiteral("127.0.0.5"), QStringLiteral("-p"), port,
                             QStringLiteral("example.com")});
    }
    commands.emplace_back("kestova-whois --version", ours, QStringList{QStringLiteral("--version")});
    commands.emplace_back("kestova-whois --explain example.com", ours,
                          QStringList{QStringLiteral("--explain"), QStringLiteral("example.com")});

    for (Command &command : commands)
        timeRun(command.program, command.arguments, environment); // first start, not timed
    // The list copied at the first start is trusted on its status alone once
    // its change is seconds old, as every later start of a user's finds it.
    QThread::sleep(4);
    for (Command &command : commands)
        timeRun(command.program, command.arguments, environment);
    // In turn, so that a busy moment of the machine falls on all of them.
    for (int i = 0; i < runs; ++i) {
        for (Command &command : commands) {
            const double ms = timeRun(command.program, command.arguments, environment);
            if (ms < 0)
                command.failed = true;
            else
                command.times.push_back(ms);
        }
    }

    std::printf("median of %d runs, wall clock, start to exit\n", runs);
    for (const Command &command : commands) {
        if (command.failed || command.times.empty())
            std::printf("%-45s failed\n", command.label);
        else
            std::printf("%-45s %8.1f ms\n", command.label, median(command.times));
    }
    // What a direct query costs beyond loading the program: --version is the floor.
    const Command &direct = commands[0];
    const Command &asked = commands[1];
    const Command &version = commands[gnuWhois.isEmpty() ? 2 : 3];
    if (!direct.failed && !asked.failed && !version.failed) {
        std::printf("ratio direct query / --version          %8.2f (target at most 1.2)\n",
                    median(direct.times) / median(version.times));
        std::printf("ratio direct query asked / --version    %8.2f (target at most 1.2)\n",
                    median(asked.times) / median(version.times));
    }
    if (const Command &explained = commands.back(); !explained.failed && !version.failed)
        std::printf("ratio --explain / --version              %8.2f (target at most 1.2)\n",
                    median(explained.times) / median(version.times));
    if (gnuWhois.isEmpty()) {
        std::printf("GNU whois is not installed (Debian package \"whois\"): no ratio\n");
    } else if (!asked.failed && !commands[2].failed) {
        std::printf("ratio kestova-whois / GNU whois, asked    %8.2f\n",
                    median(asked.times) / median(commands[2].times));
    }
    return 0;
}
