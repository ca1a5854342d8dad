// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchEstimate.h"

#include <cmath>

BatchEstimate::BatchEstimate(int done, int total)
    : m_doneAtStart(done)
    , m_done(done)
    , m_total(total)
{
    m_started.start();
}

double BatchEstimate::rate() const
{
    const int doneHere = m_done - m_doneAtStart;
    const qint64 elapsed = m_started.elapsed();
    if (doneHere <= 0)
        return 0;
    return doneHere * 1000.0 / double(qMax<qint64>(elapsed, 1));
}

QString BatchEstimate::timeLeft() const
{
    const double perSecond = rate();
    const int left = m_total - m_done;
    if (perSecond <= 0 || left <= 0)
        return QString();
    // Under a second at the rate so far, yet items remain: they wait for an
    // answer or a time-out, and how long that takes is not known.
    const double seconds = left / perSecond;
    if (seconds < 1)
        return QString();
    return duration(qint64(std::ceil(seconds)));
}

QString BatchEstimate::duration(qint64 seconds)
{
    if (seconds < 60)
        //: The time a batch has left: %1 seconds; below, %1 minutes and %2 seconds, %1 hours and %2 minutes.
        return tr("%1 s").arg(seconds);
    if (seconds < 3600)
        return tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return tr("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}
