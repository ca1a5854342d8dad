// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <algorithm>

// The shortest of `runs` wall-clock timings of f, in milliseconds: the run
// least disturbed by the rest of the machine.
template<typename F>
double bestOf(int runs, F &&f)
{
    double best = 1e12;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}
