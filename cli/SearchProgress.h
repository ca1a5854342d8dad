// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

#include "batch/BatchEstimate.h"

// The progress line of a name search on standard error: names done of the
// total with counts by verdict, the rate and the time left; written over
// itself a few times a second, only when standard error is a terminal.
class SearchProgress
{
    Q_DECLARE_TR_FUNCTIONS(SearchProgress)
public:
    explicit SearchProgress(int total);

    void nameDone(const QString &verdict);
    // Ends the line, when one was shown.
    void finish();

private:
    void show();

    bool m_terminal;
    BatchEstimate m_estimate;
    QMap<QString, int> m_counts;
    bool m_shown = false;
    qint64 m_lastShownMs = -1;
};
