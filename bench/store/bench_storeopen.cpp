// SPDX-License-Identifier: GPL-3.0-or-later
// What a process pays at its start to prepare and open the store
// (StoreFile::prepare and the first StoreConnection), on:
// - a full answer cache: 20,000 answers of about 2.7 KB of events, 2,000
//   history entries;
// - an almost empty store: ten answers and ten history entries;
// each with the housekeeping not due (it ran a moment ago) and due (its hour
// is over: the opening process's clock is moved on by hours). Each timing is
// taken in a process of its own, as the store is prepared once per process;
// the figure is the median of the runs.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/Clock.h"
#include "store/StoreConnection.h"
#include "store/StoreFile.h"

namespace {

constexpr int runs = 15;
constexpr qint64 hourMs = 60 * 60 * 1000;
const QString openArgument = QStringLiteral("--open");

// The system's time moved on by a fixed amount.
class ShiftedClock : public Clock
{
public:
    explicit ShiftedClock(qint64 shiftMs) : m_shiftMs(shiftMs) {}

protected:
    qint64 msecsSinceEpoch() const override { return Clock::msecsSinceEpoch() + m_shiftMs; }

private:
    qint64 m_shiftMs;
};

// In the child: prepares and opens the store at path with the clock moved by
// shift, and prints the time it took in nanoseconds.
int openOnce(const QString &path, qint64 shiftMs)
{
    const ShiftedClock clock(shiftMs);
    Clock::install(&clock);
    QElapsedTimer timer;
    timer.start();
    const StoreFile::Prepared prepared = StoreFile::prepare(path);
    const StoreConnection connection(path);
    const qint64 elapsed = timer.nsecsElapsed();
    Clock::install(nullptr);
    if (!prepared.ok || !connection.isOpen()) {
        std::fprintf(stderr, "%s %s\n", qPrintable(prepared.error), qPrintable(connection.errorText()));
        return 1;
    }
    std::printf("%lld\n", elapsed);
    return 0;
}

// About 2.7 KB, as a registry's answer with the exchanges around it.
QByteArray eventsFor(int i)
{
    QByteArray events;
    while (events.size() < 2700)
        events += QByteArrayLiteral("Domain Name: NAME") + QByteArray::number(i)
            + QByteArrayLiteral(".EXAMPLE\r\nRegistrar: Example Registrar, Inc.\r\nName Server: NS")
            + QByteArray::number(events.size()) + QByteArrayLiteral(".EXAMPLE.NET\r\n");
    return events;
}

// A new store at path with answers and history entries, the newest a
// moment ago.
bool fill(const QString &path, int answers, int history)
{
    if (!StoreFile::prepare(path).ok)
        return false;
    StoreConnection store(path);
    const qint64 now = Clock::nowMs();
    const QString facts = QStringLiteral("{\"registrar\":\"Example Registrar, Inc.\",\"expires\":\"2030-01-02T03:04:05Z\","
                                         "\"nameServers\":[\"ns1.example.net\",\"ns2.example.net\"],\"status\":[\"ok\"]}");
    return store.write([&](QSqlDatabase &db, QSqlError &error) {
        QSqlQuery answer(db);
        answer.prepare(QStringLiteral(
            "INSERT INTO answers (query_key, target, query, server, outcome, status, events, facts, fetched)"
            " VALUES (?, '', ?, 'whois.example.net', 0, 'registered', ?, ?, ?)"));
        for (int i = 0; i < answers; ++i) {
            const QString name = QStringLiteral("name%1.example").arg(i);
            answer.addBindValue(name);
            answer.addBindValue(name);
            answer.addBindValue(eventsFor(i));
            answer.addBindValue(facts);
            answer.addBindValue(now - i * 1000);
            if (!StoreConnection::exec(answer, error))
                return false;
        }
        QSqlQuery entry(db);
        entry.prepare(QStringLiteral("INSERT INTO history (query_key, target, query, ran, status)"
                                     " VALUES (?, '', ?, ?, 'registered')"));
        for (int i = 0; i < history; ++i) {
            const QString name = QStringLiteral("name%1.example").arg(i);
            entry.addBindValue(name);
            entry.addBindValue(name);
            entry.addBindValue(now - i * 1000);
            if (!StoreConnection::exec(entry, error))
                return false;
        }
        return true;
    });
}

// The median time in milliseconds of opening path in a process of its own,
// the clock of run i moved by shift(i); negative when a run failed.
template<typename Shift>
double medianOpen(const QString &path, Shift shift)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {openArgument, path, QString::number(shift(i))});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            std::fprintf(stderr, "%s", process.readAllStandardError().constData());
            return -1;
        }
        times.push_back(double(process.readAllStandardOutput().trimmed().toLongLong()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool bench(const char *label, int answers, int history)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kestova.sqlite"));
    if (!fill(path, answers, history)) {
        std::fprintf(stderr, "%s: the store could not be filled\n", label);
        return false;
    }
    const qint64 fileBytes = QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
    // First the runs that find the housekeeping done; then each run's clock
    // is an hour and more past the one before, so that it is due every time.
    const double notDue = medianOpen(path, [](int) { return 0; });
    const double due = medianOpen(path, [](int i) { return (i + 1) * 2 * hourMs; });
    std::printf("%s (%d answers, %d history entries, %.1f MB)\n", label, answers, history, double(fileBytes) / 1e6);
    std::printf("  housekeeping not due  %8.2f ms\n", notDue);
    std::printf("  housekeeping due      %8.2f ms\n", due);
    return notDue >= 0 && due >= 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == openArgument)
        return openOnce(arguments.at(2), arguments.at(3).toLongLong());
    std::printf("Preparing and opening the store at a process's start, median of %d processes\n", runs);
    const bool full = bench("full answer cache", 20000, 2000);
    const bool small = bench("almost empty store", 10, 10);
    return full && small ? 0 : 1;
}
