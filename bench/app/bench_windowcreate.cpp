// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long a query window takes to appear: the first window of a
// program start (with the first-start copy of the server list) and later
// windows, and what the pieces under it cost on their own.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include "app/MainWindow.h"
#include "common/AppSettings.h"
#include "config/ServerListLocation.h"
#include "config/CurrentServerList.h"
#include "query/LookupWorker.h"
#include "query/LookupForm.h"
#include "support/BenchTiming.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Figures
{
    double create = 0;
    double shown = 0;
    double cpu = 0;
};

// Creates a window, shows it and waits for its first paint.
Figures openWindow(std::vector<MainWindow *> &windows)
{
    Figures f;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpuMs();
    auto *window = new MainWindow(int(windows.size()) * 20);
    f.create = double(timer.nsecsElapsed()) / 1e6;
    window->show();
    window->grab();
    QApplication::processEvents();
    f.shown = double(timer.nsecsElapsed()) / 1e6;
    f.cpu = cpuMs() - cpuStart;
    windows.push_back(window);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KestovaPro-bench-window"));
    const double appMs = double(sinceStart.nsecsElapsed()) / 1e6;
    // No version check over the network.
    AppSettings::setValue(AppSettings::ChkUpdDisable, 1);
    // A first start: no stored server list yet.
    QFile::remove(ServerListLocation::userListPath());

    std::vector<MainWindow *> windows;
    const Figures first = openWindow(windows);
    std::printf("application object          %8.1f ms\n", appMs);
    std::printf("first window (first start)  %8.1f ms created, %8.1f ms shown, %8.1f ms cpu\n", first.create,
                first.shown, first.cpu);
    // "--first" stops here, for profiling the first window alone.
    if (QCoreApplication::arguments().contains(QStringLiteral("--first"))) {
        delete windows.front();
        return 0;
    }
    Figures later{1e12, 1e12, 1e12};
    for (int i = 0; i < 5; ++i) {
        const Figures f = openWindow(windows);
        later.create = std::min(later.create, f.create);
        later.shown = std::min(later.shown, f.shown);
        later.cpu = std::min(later.cpu, f.cpu);
    }
    std::printf("later window (best of 5)    %8.1f ms created, %8.1f ms shown, %8.1f ms cpu\n", later.create,
                later.shown, later.cpu);
    for (MainWindow *window : windows)
        delete window;

    std::printf("\npieces (best of 5)\n");
    std::printf("server list provisioning    %8.1f ms\n", bestOf(5, [] {
                    ServerListLocation::provision(ServerListLocation::userListPath(),
                                                  ServerListLocation::machineListPath(),
                                                  ServerListLocation::shippedListPath());
                }));
    std::printf("server list snapshot        %8.1f ms\n", bestOf(5, [] { CurrentServerList::reload(); }));
    std::printf("query worker                %8.1f ms\n", bestOf(5, [] { LookupWorker worker; }));
    std::printf("query form                  %8.1f ms\n", bestOf(5, [] { LookupForm form; }));
    return 0;
}
