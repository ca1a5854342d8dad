// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchProgress.h"

#include <unistd.h>

#include "Console.h"

namespace {

constexpr qint64 refreshMs = 250;

} // namespace

BatchProgress::BatchProgress(int done, int total)
    : m_terminal(isatty(STDERR_FILENO) == 1)
    , m_estimate(done, total)
{
}

void BatchProgress::itemDone()
{
    m_estimate.itemDone();
    const bool last = m_estimate.done() == m_estimate.total();
    if (m_terminal && (m_lastShownMs < 0 || m_estimate.elapsedMs() - m_lastShownMs >= refreshMs || last))
        show();
}

void BatchProgress::show()
{
    m_lastShownMs = m_estimate.elapsedMs();
    const QString left = m_estimate.timeLeft();
    //: Batch progress on standard error; %1 items done, %2 all items, %3 items a second, %4 the time left.
    const QString line = tr("%1/%2 items, %3/s, %4 left")
                             .arg(m_estimate.done())
                             .arg(m_estimate.total())
                             .arg(m_estimate.rate(), 0, 'f', 1)
                             .arg(left.isEmpty() ? tr("unknown time") : left);
    // Written over the line before; the rest of that line is cleared. Our
    // own control characters go out as bytes, past the filter for messages.
    Console::err((QLatin1Char('\r') + line + QStringLiteral("\x1b[K")).toUtf8());
    m_shown = true;
}

void BatchProgress::finish()
{
    if (m_shown)
        Console::err(QByteArray("\n"));
}
