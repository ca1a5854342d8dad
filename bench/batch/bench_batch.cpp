// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois --batch with 1,000 queries spread over 20 loopback registries
// that each answer after 20 ms, --jobs 16 --interval 0: the wall time, its
// ratio to the ideal 1,000 x 20 ms / 16 = 1.25 s, and the peak resident
// memory of the program. Then the same batch again, answered by the cache,
// and the batch runner alone in this process, without starting a program.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

#include "FakeWhoisServer.h"
#include "batch/BatchInput.h"
#include "batch/BatchRunner.h"
#include "config/ServerList.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "support/BenchHome.h"
#include "support/BenchProgramRun.h"
#include "support/BenchRegistries.h"

namespace {

constexpr int registries = 20;
constexpr int queries = 1000;
constexpr int answerDelayMs = 20;
constexpr int jobs = 16;
constexpr double idealSeconds = double(queries) * answerDelayMs / jobs / 1000.0;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;

    BenchRegistries registryFakes(registries, answerDelayMs, QStringLiteral(".bz"));
    ServerListBuilder &list = registryFakes.list;
    const QString listFile = home.filePath(QStringLiteral("list.xml"));
    list.writeTo(listFile);
    QByteArray input;
    for (int i = 0; i < queries; ++i)
        input += QStringLiteral("name%1.bz%2\n").arg(i).arg(i % registries).toLatin1();
    const QString inputFile = home.filePath(QStringLiteral("in.txt"));
    {
        QFile file(inputFile);
        file.open(QIODevice::WriteOnly);
        file.write(input);
    }
    settingsWithoutRdap(home);

    const QStringList arguments{QStringLiteral("-c"), listFile, QStringLiteral("--batch"), inputFile,
                                QStringLiteral("--jobs"), QString::number(jobs), QStringLiteral("--interval"),
                                QStringLiteral("0"), QStringLiteral("--output"),
                                home.filePath(QStringLiteral("out.csv"))};
    const ProgramRun first = runProgram(home, arguments);
    const int connections = registryFakes.connections();
    std::printf("batch of %d queries, %d registries answering after %d ms, --jobs %d --interval 0\n", queries,
                registries, answerDelayMs, jobs);
    std::printf("  wall time            %7.3f s (exit status %d, %d queries sent)\n", first.seconds, first.status,
                connections);
    std::printf("  ideal                %7.3f s\n", idealSeconds);
    std::printf("  ratio to the ideal   %7.2f (target at most 1.30)\n", first.seconds / idealSeconds);
    std::printf("  peak resident memory %7.1f MB (target at most 150)\n", first.peakKiB / 1024.0);
    std::printf("  processor time       %7.3f s\n", first.cpuSeconds);

    QFile::remove(home.filePath(QStringLiteral("out.csv")));
    const ProgramRun cached = runProgram(home, arguments);
    const int after = registryFakes.connections();
    std::printf("the same batch again, from the cache\n");
    std::printf("  wall time            %7.3f s (exit status %d, %d queries sent)\n", cached.seconds, cached.status,
                after - connections);
    std::printf("  processor time       %7.3f s\n", cached.cpuSeconds);

    // The runner alone, with a store of its own: the time the program adds
    // to it is its start and the rows it writes.
    const std::shared_ptr<const ServerList> serverList = ServerList::read(listFile);
    if (!serverList)
        return 1;
    ResolutionOptions resolution;
    resolution.rdapFallback = false;
    BatchRunner::Options options;
    options.jobs = jobs;
    options.intervalMs = 0;
    options.storePath = home.filePath(QStringLiteral("runner/store.sqlite"));
    const QList<BatchItem> items = BatchInput::parse(input);
    BatchRunner runner(serverList, resolution, options);
    int ended = 0;
    QElapsedTimer timer;
    timer.start();
    runner.run(items, [&ended](const BatchItemResult &) { ++ended; });
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("the batch runner alone, in this process\n");
    std::printf("  wall time            %7.3f s (%d items ended)\n", seconds, ended);
    std::printf("  ratio to the ideal   %7.2f\n", seconds / idealSeconds);
    return first.status == 0 && cached.status == 0 && ended == queries ? 0 : 1;
}
