// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

// The progress line of a batch on standard error: items done of the total,
// the rate, and the time left; written over itself, at most a few times a
// second, and only when standard error is a terminal.
class BatchProgress
{
    Q_DECLARE_TR_FUNCTIONS(BatchProgress)
public:
    BatchProgress(int done, int total);

    // An item ended; done counts those of earlier runs too.
    void itemDone();
    // Ends the line, when one was shown.
    void finish();

    // "done/total items, rate/s, time left"; rate is items per second.
    static QString line(int done, int total, double rate);

private:
    void show();

    bool m_terminal;
    int m_done;
    int m_total;
    int m_doneHere = 0;
    bool m_shown = false;
    QElapsedTimer m_started;
    qint64 m_lastShownMs = -1;
};
