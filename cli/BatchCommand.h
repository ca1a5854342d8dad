// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

struct CliOptions;

// kestova-whois --batch: reads the queries, runs them with the batch runner
// and writes one row per distinct query, in the order of the input, to
// standard output or to the --output file (which it goes on with when it
// holds rows of the same input). Returns the exit status.
class BatchCommand
{
    Q_DECLARE_TR_FUNCTIONS(BatchCommand)
public:
    static int run(const CliOptions &options);

private:
    // The exit status of a batch whose rows (by position) have these status
    // words; short of every answer, a line of counts by status on standard error.
    static int exitStatusOf(const QMap<int, QString> &statuses, qsizetype items);
};
