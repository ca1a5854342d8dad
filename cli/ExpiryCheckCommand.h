// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

struct ExpiryCheckOptions;

// kestova-whois --check-expiry: one lookup of a domain through the answer
// cache, judged and written as a monitoring plugin's output, within the
// plugin's time-out. Returns the plugin's exit status (0 to 3).
class ExpiryCheckCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExpiryCheckCommand)
public:
    static int run(const ExpiryCheckOptions &options);
};
