// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchEstimate.h"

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
    if (perSecond <= 0)
        return QString();
    return duration(qint64(qMax(m_total - m_done, 0) / perSecond + 0.5));
}

QString BatchEstimate::duration(qint64 seconds)
{
    if (seconds < 60)
        return tr("%1 s").arg(seconds);
    if (seconds < 3600)
        return tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return tr("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}
