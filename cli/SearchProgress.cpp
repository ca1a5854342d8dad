// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchProgress.h"

#include <QStringList>

#include <unistd.h>

#include "Console.h"

namespace {

constexpr qint64 refreshMs = 250;

} // namespace

SearchProgress::SearchProgress(int total)
    : m_terminal(isatty(STDERR_FILENO) == 1)
    , m_estimate(0, total)
{
}

void SearchProgress::nameDone(const QString &verdict)
{
    m_estimate.itemDone();
    ++m_counts[verdict];
    const bool last = m_estimate.done() == m_estimate.total();
    if (m_terminal && (m_lastShownMs < 0 || m_estimate.elapsedMs() - m_lastShownMs >= refreshMs || last))
        show();
}

void SearchProgress::show()
{
    m_lastShownMs = m_estimate.elapsedMs();
    QStringList counts;
    for (auto count = m_counts.cbegin(); count != m_counts.cend(); ++count)
        //: One count of the name search's progress; %1 a number, %2 a verdict as the CSV writes it (not translated).
        counts << tr("%1 %2").arg(count.value()).arg(count.key());
    const QString left = m_estimate.timeLeft();
    const QString line = tr("%1/%2 names (%3), %4/s, %5 left")
                             .arg(m_estimate.done())
                             .arg(m_estimate.total())
                             .arg(counts.join(QStringLiteral(", ")))
                             .arg(m_estimate.rate(), 0, 'f', 1)
                             .arg(left.isEmpty() ? tr("unknown time") : left);
    // Written over the line before; the rest of that line is cleared.
    Console::err((QLatin1Char('\r') + line + QStringLiteral("\x1b[K")).toUtf8());
    m_shown = true;
}

void SearchProgress::finish()
{
    if (m_shown)
        Console::err(QByteArray("\n"));
}
