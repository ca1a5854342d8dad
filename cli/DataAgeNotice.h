// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// Says on standard error, at most once a day, that the RDAP bootstrap in use
// is older than six months: routing then follows registries as they were.
class DataAgeNotice
{
    Q_DECLARE_TR_FUNCTIONS(DataAgeNotice)
public:
    static void sayWhenOutdated();
    // The notice for a bootstrap published then, at now; empty when it is
    // recent enough.
    static QString text(const QDateTime &published, const QDateTime &now);
};
