// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "CommandLine.h"

// --explain: the first server a lookup would ask and what it would send,
// found from the configuration alone, without any network traffic.
class ExplainCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExplainCommand)
public:
    // Prints "server: HOST:PORT" and "query: TEXT" lines (and "target:" or
    // "body:" for a web gateway); returns the exit status.
    static int run(const CliOptions &options);
};
