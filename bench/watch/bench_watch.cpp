// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois --watch with many names:
// - "list" of 10,000 names that each have a snapshot (target under 1 s);
// - "metrics" of the same names to a file (target under 1 s);
// - "check" of 1,000 names spread over 20 loopback registries that answer
//   after 20 ms, --jobs 20 --interval 100: each registry takes 50 names, one
//   at a time with 100 ms between the end of one answer and the next query,
//   so politeness alone needs 49 x 120 ms + 20 ms = 5.9 s. The wall time's
//   ratio to that, and the program's processor time, show what bounds it.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "store/StoreConnection.h"
#include "watch/WatchRecords.h"
#include "support/BenchHome.h"
#include "support/BenchProgramRun.h"
#include "support/BenchRegistries.h"

namespace {

constexpr int listedNames = 10000;
constexpr int registries = 20;
constexpr int checkedNames = 1000;
constexpr int answerDelayMs = 20;
constexpr int intervalMs = 100;
// The division is between integers, so the number of names should be a multiple of the registries.
// With 1010 names it would still give 50 each, although ten registries would have 51 to answer.
constexpr double idealSeconds =
    ((checkedNames / registries - 1) * (answerDelayMs + intervalMs) + answerDelayMs) / 1000.0;

// The first arg fills %1 with the running number, the second fills %2 with the registry's number.
// For i = 23 the pattern "name%1.cz%2" gives name23.cz3, so neighbouring names go to different
// registries and the load is even.
QStringList names(int count, const QString &pattern)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << pattern.arg(i).arg(i % registries);
    return result;
}

bool benchList()
{
    QTemporaryDir home;
    // Written before the first run, so that every run in this home starts with these settings.
    settingsWithoutRdap(home);
    const QStringList watched = names(listedNames, QStringLiteral("name%1.lz%2"));
    const ProgramRun added = runProgram(home, QStringList{QStringLiteral("--watch"), QStringLiteral("add")} + watched);
    // A snapshot for each, as a check would leave.
    {
        // The path lies below the data folder that environmentWithHome hands to the program; both
        // must agree for the list runs to find these snapshots. The enclosing block closes the
        // connection before those runs start.
        StoreConnection store(home.filePath(QStringLiteral("data/BRONSK/KestovaPro/kestova.sqlite")));
        store.write([&](QSqlDatabase &db, QSqlError &error) {
            for (const QString &name : watched) {
                WatchSnapshot snapshot{name, 1700000000000, QStringLiteral("registered"),
                                       QJsonObject{{QStringLiteral("registrar"), QStringLiteral("Example Registrar")},
                                                   {QStringLiteral("expires"), QStringLiteral("2030-01-02T03:04:05Z")}}};
                WatchSnapshot previous;
                // The first insert that fails ends the callback with false, leaving the remaining
                // names without a snapshot.
                if (!WatchRecords::insert(db, error, snapshot, &previous))
                    return false;
            }
            return true;
        });
    }
    std::vector<double> times;
    int status = 0;
    for (int i = 0; i < 5; ++i) {
        const ProgramRun listed = runProgram(home, {QStringLiteral("--watch"), QStringLiteral("list")});
        times.push_back(listed.seconds);
        status = std::max(status, listed.status);
    }
    // After sorting, index 0 is the fastest run and index 2 the median. Both indexes rely on there
    // being five runs.
    std::sort(times.begin(), times.end());
    std::printf("--watch list of %d names, each with a snapshot\n", listedNames);
    std::printf("  adding them          %7.3f s (exit status %d)\n", added.seconds, added.status);
    std::printf("  list, median of 5    %7.3f s (fastest %.3f s; target under 1 s)\n", times[2], times[0]);
    // The same names as Prometheus metrics, replacing a file each time.
    std::vector<double> metricsTimes;
    const QString metricsFile = home.filePath(QStringLiteral("metrics.prom"));
    for (int i = 0; i < 5; ++i) {
        const ProgramRun written = runProgram(
            home, {QStringLiteral("--watch"), QStringLiteral("metrics"), QStringLiteral("--output"), metricsFile});
        metricsTimes.push_back(written.seconds);
        status = std::max(status, written.status);
    }
    std::sort(metricsTimes.begin(), metricsTimes.end());
    std::printf("  metrics, median of 5 %7.3f s (fastest %.3f s; target under 1 s; %lld bytes)\n", metricsTimes[2],
                metricsTimes[0], static_cast<long long>(QFileInfo(metricsFile).size()));
    return added.status == 0 && status == 0;
}

// Checks all names twice in the same home: first when each is due, then at once again, when none
// should be asked. The fakes live until the end, as both runs and the counts need them.
bool benchCheck()
{
    QTemporaryDir home;
    settingsWithoutRdap(home);
    // Registry 3 gets the pattern "\.cz3$", which takes name23.cz3. The closing $ keeps registry 1
    // from also matching names in cz13.
    BenchRegistries registryFakes(registries, answerDelayMs, QStringLiteral(".cz"));
    const QString listFile = home.filePath(QStringLiteral("list.xml"));
    registryFakes.list.writeTo(listFile);
    // Ends with --watch so that each run only has to append its subcommand. The number of jobs
    // equals the number of registries, which lets all of them be busy at once.
    const QStringList common{QStringLiteral("-c"), listFile, QStringLiteral("--jobs"), QString::number(registries),
                             QStringLiteral("--interval"), QString::number(intervalMs), QStringLiteral("--watch")};
    runProgram(home, common + QStringList{QStringLiteral("add")} + names(checkedNames, QStringLiteral("name%1.cz%2")));
    const ProgramRun checked = runProgram(home, common + QStringList{QStringLiteral("check")});
    // The count runs from the creation of the fakes, so it would include queries sent while
    // adding. It equals the number of names only if adding sent none and the check asked once per
    // name.
    const int asked = registryFakes.connections();
    std::printf("--watch check of %d names, %d registries answering after %d ms, --jobs %d --interval %d\n",
                checkedNames, registries, answerDelayMs, registries, intervalMs);
    std::printf("  wall time            %7.3f s (exit status %d, %d queries sent)\n", checked.seconds,
                checked.status, asked);
    std::printf("  ideal (politeness)   %7.3f s\n", idealSeconds);
    // Close to 1 means the waiting between queries sets the pace: 6.49 s against 5.9 s gives 1.10.
    // A larger ratio is time the program adds itself.
    std::printf("  ratio to the ideal   %7.2f\n", checked.seconds / idealSeconds);
    // Processor time of the program alone, without the fakes in this process. 0.59 s over a wall
    // time of 5.9 s prints as 10%; work on several threads can take it past 100%.
    std::printf("  processor time       %7.3f s (%.0f%% of one core)\n", checked.cpuSeconds,
                100.0 * checked.cpuSeconds / checked.seconds);

    // Depends on the results the first check left in this home.
    const ProgramRun again = runProgram(home, common + QStringList{QStringLiteral("check")});
    const int after = registryFakes.connections();
    std::printf("the same check again, every name checked within the interval\n");
    std::printf("  wall time            %7.3f s (exit status %d, %d queries sent)\n", again.seconds, again.status,
                after - asked);
    // Slow timings do not fail the benchmark; only exit statuses and query counts do. The last
    // comparison requires that the second check sent nothing.
    return checked.status == 0 && again.status == 0 && asked == checkedNames && after == asked;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Both results are stored before they are combined, so the check benchmark runs and prints
    // even when the list benchmark failed.
    const bool listed = benchList();
    const bool checked = benchCheck();
    return listed && checked ? 0 : 1;
}
