// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchProgress.h"

#include <unistd.h>

#include "Console.h"

namespace {

constexpr qint64 refreshMs = 250;

QString duration(qint64 seconds)
{
    if (seconds < 60)
        return BatchProgress::tr("%1 s").arg(seconds);
    if (seconds < 3600)
        return BatchProgress::tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return BatchProgress::tr("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}

} // namespace

BatchProgress::BatchProgress(int done, int total)
    : m_terminal(isatty(STDERR_FILENO) == 1)
    , m_done(done)
    , m_total(total)
{
    m_started.start();
}

void BatchProgress::itemDone()
{
    ++m_done;
    ++m_doneHere;
    if (m_terminal && (m_lastShownMs < 0 || m_started.elapsed() - m_lastShownMs >= refreshMs || m_done == m_total))
        show();
}

void BatchProgress::show()
{
    m_lastShownMs = m_started.elapsed();
    const double seconds = qMax<qint64>(m_started.elapsed(), 1) / 1000.0;
    Console::err(QLatin1Char('\r') + line(m_done, m_total, m_doneHere / seconds) + QStringLiteral("\x1b[K"));
    m_shown = true;
}

void BatchProgress::finish()
{
    if (m_shown)
        Console::err(QByteArray("\n"));
}

QString BatchProgress::line(int done, int total, double rate)
{
    const QString left = rate > 0 ? duration(qint64((total - done) / rate + 0.5)) : tr("unknown");
    return tr("%1/%2 items, %3/s, %4 left").arg(done).arg(total).arg(rate, 0, 'f', 1).arg(left);
}
