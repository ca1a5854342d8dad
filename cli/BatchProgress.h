// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "batch/BatchEstimate.h"

// The progress line of a batch on standard error: items done of the total,
// the rate, and the time left; written over itself, at most a few times a
// second, and only when standard error is a terminal.
class BatchProgress
{
    Q_DECLARE_TR_FUNCTIONS(BatchProgress)
public:
    // done counts the items earlier runs left.
    BatchProgress(int done, int total);

    void itemDone();
    // Ends the line, when one was shown.
    void finish();

private:
    void show();

    bool m_terminal;
    BatchEstimate m_estimate;
    bool m_shown = false;
    qint64 m_lastShownMs = -1;
};
