// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables of the store, as a list of steps: step N turns a database of
// version N - 1 into one of version N (version 0 is an empty file). The
// version a database has reached is its "user_version". Tests build schemas
// of their own to try the upgrade itself.
class StoreSchema
{
public:
    struct Step
    {
        int version = 0;
        QStringList statements;
    };

    explicit StoreSchema(QList<Step> steps);

    // The tables this program uses.
    static const StoreSchema &shipped();

    int currentVersion() const;
    // The steps after version, in order.
    QList<Step> stepsAfter(int version) const;
    // A statement that keeps a table within its bound.
    struct Bound
    {
        QString statement;
        // Run only when the whole file is larger than this many bytes: in a
        // smaller one the bound cannot be reached.
        qint64 onlyAboveFileBytes = 0;
    };
    // Run at most once an hour per file (see StoreHousekeeping).
    QList<Bound> housekeeping() const { return m_housekeeping; }
    void setHousekeeping(const QList<Bound> &bounds) { m_housekeeping = bounds; }

private:
    QList<Step> m_steps;
    QList<Bound> m_housekeeping;
};
