// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

// How far a batch has come, and how long the rest will take at the rate of
// the stretch that started with this object (a resumed run counts from its
// resumption, so earlier items do not make it look fast).
class BatchEstimate
{
    Q_DECLARE_TR_FUNCTIONS(BatchEstimate)
public:
    BatchEstimate(int done, int total);

    void itemDone() { ++m_done; }
    void setDone(int done) { m_done = done; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    // Items a second in this stretch; 0 before one has ended.
    double rate() const;
    // In words; empty while the rate is not known, and when the rest would
    // take less than a second (a lookup is waiting: nobody knows how long).
    QString timeLeft() const;
    qint64 elapsedMs() const { return m_started.elapsed(); }

    // "42 s", "3 min 5 s", "2 h 10 min".
    static QString duration(qint64 seconds);

private:
    QElapsedTimer m_started;
    int m_doneAtStart;
    int m_done;
    int m_total;
};
