// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpiryCheckCommandLine.h"

#include <QCommandLineParser>

#include "common/AppSettings.h"
#include "common/ServerAddress.h"
#include "net/ProxyChoice.h"

namespace {

// Shared by wanted() and parse(), so that both look for the same spelling.
const QString modeOption = QStringLiteral("check-expiry");

// A whole number from low to high, or nothing.
std::optional<int> number(const QString &text, int low, int high)
{
    bool ok = false;
    // Base 10 keeps 0x10 from being read as 16. Empty text, 7d and values too large for an int
    // clear ok; the 0 returned with them must not pass for a number, hence the test of ok before
    // the range.
    const int value = text.toInt(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

// Looks at the raw arguments, without a parser, to see whether this mode is asked for. Both
// --check-expiry NAME and --check-expiry=NAME count; a longer option that merely begins the same
// way does not.
bool ExpiryCheckCommandLine::wanted(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        // What follows a bare -- is positional, so a later --check-expiry is no option.
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--") + modeOption || argument.startsWith(QLatin1String("--") + modeOption + QLatin1Char('=')))
            return true;
    }
    return false;
}

// Declares the options, lets the parser split the arguments, then checks the values one after
// another and stops at the first that is wrong. Values are stored as they pass, so after
// UsageError the options may be half filled; they are complete only after Run.
ExpiryCheckCommandLine::Outcome ExpiryCheckCommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Checks when NAME expires, as a monitoring plugin (Nagios, Icinga, Centreon, ...): one line\n"
           "with the state and the days left as performance data, then the registrar, the status\n"
           "and the name servers. Exit status: 0 OK, 1 WARNING, 2 CRITICAL (the name expires\n"
           "within the critical days, has expired, is available, reserved or being deleted),\n"
           "3 UNKNOWN (the lookup failed, a server refused for now, the registry gives no expiry\n"
           "and none was entered with --watch set-expiry, the time-out passed, or a usage error)."));
    const QCommandLineOption check(modeOption, tr("The domain name to check."), tr("NAME"));
    const QCommandLineOption warning({QStringLiteral("w"), QStringLiteral("warning")},
                                     tr("WARNING when the name expires within DAYS days (default 30)."),
                                     tr("DAYS"));
    const QCommandLineOption critical({QStringLiteral("c"), QStringLiteral("critical")},
                                      tr("CRITICAL when the name expires within DAYS days (default 7)."),
                                      tr("DAYS"));
    const QCommandLineOption timeout({QStringLiteral("t"), QStringLiteral("timeout")},
                                     tr("UNKNOWN when the check has not ended after SECONDS seconds, 1 to 3600 "
                                        "(default 10)."),
                                     tr("SECONDS"));
    const QCommandLineOption maxAge(QStringLiteral("max-age"),
                                    tr("Use an answer of the answer cache up to HOURS hours old, 0 to 8760 "
                                       "(default 12; 0 always asks the network)."),
                                    tr("HOURS"));
    const QCommandLineOption exchangeTimeout(
        QStringLiteral("exchange-timeout"),
        tr("Time-out of each exchange with a server, %1 to %2 ms (default: the stored time-out, within -t).")
            .arg(AppSettings::minTimeoutMs)
            .arg(AppSettings::maxTimeoutMs),
        tr("MS"));
    const QCommandLineOption config(QStringLiteral("config"), tr("Use this server list file instead of the user's."),
                                    tr("FILE"));
    const QCommandLineOption server({QStringLiteral("s"), QStringLiteral("server")},
                                    tr("Ask this server directly (port 43 when none)."), tr("HOST[:PORT]"));
    const QCommandLineOption protocol(QStringLiteral("protocol"),
                                      tr("Which protocol to ask first: auto, whois or rdap."), tr("ORDER"));
    const QCommandLineOption proxy(QStringLiteral("proxy"),
                                   tr("Make every connection through this proxy, or \"none\"."), tr("URL"));
    const QCommandLineOption verbose({QStringLiteral("v"), QStringLiteral("verbose")},
                                     tr("Write the log lines to standard error."));
    parser.addOptions({check, warning, critical, timeout, maxAge, exchangeTimeout, config, server, protocol, proxy,
                       verbose});
    parser.addHelpOption();
    // Taken before parsing, so the help text is there whatever the outcome.
    m_help = parser.helpText();

    // Unlike process(), parse() neither prints nor exits on an error, which leaves the message and
    // the exit status to the caller.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Comes before the checks of the values, so --help still shows the help beside a wrong one
    // such as -w abc.
    if (parser.isSet(QStringLiteral("help")))
        return ShowHelp;
    // In --check-expiry a.example b.example the first name is the option's value and the second is
    // left over as positional.
    if (!parser.positionalArguments().isEmpty())
        return fail(tr("--check-expiry takes one name, given after it."));
    m_options.name = parser.value(check).trimmed();
    if (m_options.name.isEmpty())
        return fail(tr("The name to check is empty."));

    // One row per numeric option: where its value goes, its inclusive range and the message when
    // it does not fit. The rows refer to local options and point into m_options, so the table must
    // not outlive this call.
    struct Bounded
    {
        const QCommandLineOption &option;
        int *value;
        int low;
        int high;
        QString error;
    };
    const QList<Bounded> numbers{
        {warning, &m_options.thresholds.warningDays, 0, 3650, tr("-w must be a number of days from 0 to 3650.")},
        {critical, &m_options.thresholds.criticalDays, 0, 3650, tr("-c must be a number of days from 0 to 3650.")},
        {timeout, &m_options.timeoutSeconds, 1, 3600, tr("-t must be a number of seconds from 1 to 3600.")},
        {maxAge, &m_options.maxAgeHours, 0, 8760, tr("--max-age must be a number of hours from 0 to 8760.")},
        {exchangeTimeout, &m_options.lookup.timeoutMs, AppSettings::minTimeoutMs, AppSettings::maxTimeoutMs,
         tr("--exchange-timeout must be a number of milliseconds from %1 to %2.")
             .arg(AppSettings::minTimeoutMs)
             .arg(AppSettings::maxTimeoutMs)},
    };
    for (const Bounded &bounded : numbers) {
        // An option that was not given keeps the default already in m_options.
        if (!parser.isSet(bounded.option))
            continue;
        // A value out of range is an error, not moved to the nearest bound: -t 0 is refused rather
        // than read as 1.
        const std::optional<int> value = number(parser.value(bounded.option), bounded.low, bounded.high);
        if (!value)
            return fail(bounded.error);
        *bounded.value = *value;
    }
    // Compared only once both are settled, because one given alone meets the other's default. With
    // the defaults of 30 and 7, -w 5 fails since 7 exceeds 5, while -w 7 passes: equal values are
    // allowed.
    if (m_options.thresholds.criticalDays > m_options.thresholds.warningDays)
        return fail(tr("-c (%1 days) must not exceed -w (%2 days).")
                        .arg(m_options.thresholds.criticalDays)
                        .arg(m_options.thresholds.warningDays));

    CliOptions &lookup = m_options.lookup;
    if (parser.isSet(server)) {
        QString why;
        // The 43 stands in when the text names no port. Host and port are stored together, only
        // after the whole address was read.
        const std::optional<ServerAddress> named = ServerAddress::parse(parser.value(server), 43, &why);
        if (!named)
            return fail(why);
        lookup.serverHost = named->host;
        lookup.serverPort = named->port;
    }
    if (parser.isSet(config)) {
        lookup.configFile = parser.value(config);
        // An empty configFile means the user's own list, so an empty value must be refused here or
        // it would silently select that list.
        if (lookup.configFile.isEmpty())
            return fail(tr("The server list file name is empty."));
    }
    if (parser.isSet(protocol)) {
        // No value in lookup.protocol means the stored preference. That is right when the option
        // is absent, but an unknown name gives the same empty result and so has to be an error.
        lookup.protocol = ProtocolOrder::fromName(parser.value(protocol));
        if (!lookup.protocol)
            return fail(tr("--protocol must be auto, whois or rdap."));
    }
    if (parser.isSet(proxy)) {
        lookup.proxy = parser.value(proxy);
        QString why;
        // An empty proxy would mean the preference or ALL_PROXY, not a direct connection, so the
        // user is asked to write none for that.
        if (lookup.proxy.trimmed().isEmpty())
            return fail(tr("The proxy is empty; give \"none\" for no proxy."));
        // Parsed only to report a mistake as a usage error; the result is dropped and the text
        // kept, from which ExpiryCheckCommand::run() makes its choice.
        if (!ProxyChoice::parse(lookup.proxy, &why))
            return fail(why);
    }
    lookup.verbose = parser.isSet(verbose);
    return Run;
}

// Returns the outcome so that a check can store its message and leave parse() in one statement.
ExpiryCheckCommandLine::Outcome ExpiryCheckCommandLine::fail(const QString &text)
{
    m_error = text;
    return UsageError;
}
