// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

#include "engine/ProtocolOrder.h"

// What kestova-whois was asked to do.
struct CliOptions
{
    enum Mode { Lookup, Explain, Batch, Watch, Search };

    Mode mode = Lookup;
    QString query;
    QString serverHost;  // empty: smart resolution (or the exclusive fallback)
    quint16 serverPort = 43;
    QString configFile;  // empty: the user's server list
    int timeoutMs = 0;   // 0: the stored time-out
    bool verbose = false;
    bool raw = false;
    bool json = false;
    bool synopsis = false; // the synopsis follows the answers
    bool facts = false;    // only the facts read from the answers
    bool refresh = false;  // ask the network even when an answer is stored
    std::optional<ProtocolOrder::Choice> protocol; // none: the stored preference
    QString proxy;         // empty: the preference, else ALL_PROXY
    // A batch: the input file ("-" for standard input), where its rows go
    // (standard output when empty), their format, and its two limits.
    QString batchFile;
    QString outputFile;
    QString format = QStringLiteral("csv");
    int jobs = 8;
    int intervalMs = 1000;
    // The watch list: the action (add, remove, list, check, calendar), its
    // names or file, and the warning window of a check and a calendar.
    QString watchAction;
    QStringList watchArguments;
    int expiryDays = 30;
    // Run once per check with reports, the reports as JSON on its input.
    QString onReport;
    int onReportTimeoutMs = 60000;
    // A name search: its labels, the TLD preset or list, the prefixes and
    // suffixes, and what it shows (see SearchOptions).
    QStringList searchLabels;
    QString searchTlds = QStringLiteral("popular");
    QStringList searchPrefixes;
    QStringList searchSuffixes;
    bool onlyAvailable = false;
    bool dnsPrecheck = true;

    // Whether the run writes data for programs (JSON, CSV, JSON lines, the
    // reports a command reads): its texts, the log and the system's error
    // messages among them, read the same in every language.
    bool writesData() const
    {
        const bool dataFormat = format == QLatin1String("csv") || format == QLatin1String("jsonl")
            || format == QLatin1String("json");
        switch (mode) {
        case Lookup: return json;
        case Batch: return true;
        case Watch: return dataFormat || !onReport.isEmpty();
        case Search: return dataFormat;
        case Explain: return false;
        }
        return false;
    }
};

// The command line of kestova-whois: parsing and the help and version texts.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum Outcome { Run, ShowHelp, ShowVersion, UsageError };

    // arguments include the program name, as QCoreApplication::arguments().
    Outcome parse(const QStringList &arguments);

    const CliOptions &options() const { return m_options; }
    // One line, without its line feed, for UsageError.
    QString errorText() const { return m_error; }
    QString helpText() const { return m_help; }
    static QString versionText();

private:
    Outcome fail(const QString &text);
    Outcome parseWatch(const QString &action, const QStringList &arguments);

    CliOptions m_options;
    QString m_error;
    QString m_help;
};
