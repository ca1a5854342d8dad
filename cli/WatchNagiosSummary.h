// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include "ExpiryVerdict.h"
#include "watch/WatchRecords.h"

// The watch list as one monitoring plugin's result: a summary line with the
// worst state (CRITICAL before WARNING before UNKNOWN before OK) and every
// name's days left as performance data, then one line per name.
class WatchNagiosSummary
{
    Q_DECLARE_TR_FUNCTIONS(WatchNagiosSummary)
public:
    // notChecked: names the check just now could not ask; their snapshots
    // may be old, so they are UNKNOWN whatever those say.
    WatchNagiosSummary(const QList<WatchRecords::Entry> &entries, const QSet<QString> &notChecked,
                       const ExpiryVerdict::Thresholds &thresholds, QDate today);

    ExpiryVerdict::State state() const { return m_state; }
    QString text() const;

private:
    static int severity(ExpiryVerdict::State state);

    QList<ExpiryVerdict> m_verdicts;
    ExpiryVerdict::State m_state = ExpiryVerdict::Unknown;
};
