// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

struct CliOptions;

// kestova-whois --search: one or more labels across a set of TLDs, each row
// written as its name ends. Exits with 0 when some name is available, else 1.
class SearchCommand
{
    Q_DECLARE_TR_FUNCTIONS(SearchCommand)
public:
    static int run(const CliOptions &options);
};
