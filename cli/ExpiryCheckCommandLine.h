// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "CommandLine.h"
#include "ExpiryVerdict.h"

// What kestova-whois --check-expiry was asked to check.
struct ExpiryCheckOptions
{
    QString name;               // as given
    ExpiryVerdict::Thresholds thresholds;
    int timeoutSeconds = 10;    // the whole run
    int maxAgeHours = 12;       // of an answer the cache may give
    // The lookup's own options: server list, server, protocol, proxy, -v.
    CliOptions lookup;
};

// The command line of the monitoring plugin mode. It is parsed on its own,
// with the options monitoring plugins share: -w and -c are days, and -t is
// the run's whole time-out in seconds (in the other modes -c names a server
// list and -t is each exchange's time-out in milliseconds; here those are
// --config and --exchange-timeout).
class ExpiryCheckCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(ExpiryCheckCommandLine)
public:
    enum Outcome { Run, ShowHelp, UsageError };

    // Whether arguments (with the program name) ask for the plugin mode.
    static bool wanted(const QStringList &arguments);
    Outcome parse(const QStringList &arguments);

    const ExpiryCheckOptions &options() const { return m_options; }
    QString errorText() const { return m_error; }
    QString helpText() const { return m_help; }

private:
    Outcome fail(const QString &text);

    ExpiryCheckOptions m_options;
    QString m_error;
    QString m_help;
};
