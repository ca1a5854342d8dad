// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

struct CliOptions;

// kestova-whois --watch: adds, removes and lists watched names, checks them
// and writes the calendar of their renewals. A check reports as diff does:
// its exit status is 0 when it has nothing to report, 1 when it reports
// changes or near expiries, 2 when names could not be checked and nothing
// else was reported (and whenever the store fails).
class WatchCommand
{
    Q_DECLARE_TR_FUNCTIONS(WatchCommand)
public:
    static int run(const CliOptions &options);
};
