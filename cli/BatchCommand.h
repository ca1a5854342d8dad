// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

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
};
