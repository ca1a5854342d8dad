// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "support/BenchHome.h"

// One run of kestova-whois (KESTOVA_WHOIS_PATH) in a home of its own, its
// output thrown away.
struct ProgramRun
{
    double seconds = 0;
    int status = -1;
    long peakKiB = 0;      // the largest child waited for so far
    double cpuSeconds = 0; // user and system time of this run
};

inline ProgramRun runProgram(const QTemporaryDir &home, const QStringList &arguments)
{
    const auto childUsage = [] {
        struct rusage usage {};
        getrusage(RUSAGE_CHILDREN, &usage);
        return usage;
    };
    const auto cpuOf = [](const struct rusage &usage) {
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    QProcess process;
    process.setProcessEnvironment(environmentWithHome(home));
    process.setStandardOutputFile(QProcess::nullDevice());
    const double cpuBefore = cpuOf(childUsage());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(KESTOVA_WHOIS_PATH), arguments);
    process.waitForFinished(600000);
    ProgramRun run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const struct rusage after = childUsage();
    run.peakKiB = after.ru_maxrss;
    run.cpuSeconds = cpuOf(after) - cpuBefore;
    return run;
}
