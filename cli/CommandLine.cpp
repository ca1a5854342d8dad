// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>

#include "common/AppSettings.h"
#include "common/ServerAddress.h"
#include "common/Version.h"
#include "net/ProxyChoice.h"
#include "SearchOptions.h"

// Turns the argument list into m_options and an Outcome that tells the caller whether to run, show
// the help or version, or report a usage error. parse() declares the options, keeps the help text,
// then lets a chain of branches pick search, batch or watch; a plain lookup is what remains.
// parseWatch() checks an action against its arguments, and fail() stores the message behind each
// usage error. Checks that depend on the mode come after that chain, and --explain changes the
// mode last. The options are complete only when the outcome is Run, since a failure can leave them
// half filled.
CommandLine::Outcome CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Looks QUERY up in the WHOIS services: a domain name, an IPv4 address, an AS number,\n"
           "a registry handle, an e-mail or a web address. Without --server the responsible\n"
           "server is found automatically, as \"Smart (Automatic)\" does in the window.\n"
           "\n"
           "Exit status: 0 an answer was shown, 1 no records, an ambiguous query, or the\n"
           "name is available or reserved, 2 a network failure, 3 a server refused for\n"
           "now (a rate limit; try later), 4 an answer that could not be read (a malformed\n"
           "RDAP answer), 64 a usage error, 74 the output could not be written. A batch\n"
           "exits with 0 when every query got an answer or an availability verdict, else\n"
           "with 1. A watch-list check exits with 0 when it has nothing to report, 1 when\n"
           "it reports changes or near expiries, 2 when some names could not be checked and\n"
           "nothing else was reported."));
    const QCommandLineOption server(
        {QStringLiteral("s"), QStringLiteral("server")},
        tr("Ask this server directly (port 43 when none), exactly as the window does with a "
           "named server; an IPv6 address with a port goes in brackets, as in [2001:db8::1]:43."),
        tr("HOST[:PORT]"));
    const QCommandLineOption config({QStringLiteral("c"), QStringLiteral("config")},
                                    tr("Use this server list file instead of the user's."),
                                    tr("FILE"));
    // The limits shown here are the same constants the check further down uses, so the help and
    // the check cannot drift apart.
    const QCommandLineOption timeout({QStringLiteral("t"), QStringLiteral("timeout")},
                                     //: --help; %1 and %2 the smallest and largest time-out in milliseconds.
                                     tr("Network time-out for this run, %1 to %2 ms: it bounds each exchange "
                                        "with a server, from connecting to the last byte.")
                                         .arg(AppSettings::minTimeoutMs)
                                         .arg(AppSettings::maxTimeoutMs),
                                     tr("MS"));
    const QCommandLineOption verbose({QStringLiteral("v"), QStringLiteral("verbose")},
                                     tr("Write the log lines as plain text to standard error."));
    const QCommandLineOption raw({QStringLiteral("r"), QStringLiteral("raw")},
                                 tr("Print the answers exactly as received instead of the shown "
                                    "chunks."));
    const QCommandLineOption explain(
        QStringLiteral("explain"),
        tr("Print the first server smart resolution would ask and the query it would send, the "
           "protocol order, and the dates of the server list and of the RDAP bootstrap in use, then "
           "exit without network traffic."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        tr("Print one JSON object: query, chunks (server and lines), log (plain text), result, "
           "and the facts read from the answers."));
    const QCommandLineOption facts(
        QStringLiteral("facts"),
        tr("Print only the facts read from the answers, as \"key: value\" lines: availability, "
           "registrar, dates, name servers and contacts of a domain; range, name and owner of a "
           "network; name and owner of an AS."));
    const QCommandLineOption synopsis(
        QStringLiteral("synopsis"),
        tr("After the answers, print the synopsis of the query: each section's title on its "
           "own line, followed by its content as text."));
    const QCommandLineOption refresh(
        QStringLiteral("refresh"),
        tr("Ask the network even when the answer cache holds an answer young enough."));
    // Only the name is stored by parse(). BatchCommand::run() opens the file, so a missing one is
    // reported there and not as a parsing error.
    const QCommandLineOption batch(
        QStringLiteral("batch"),
        tr("Look up every query of FILE (\"-\" for standard input), one a line; blank lines and "
           "lines starting with # are skipped, a query given twice is asked once. Writes one row "
           "per query, in the order of the input."),
        tr("FILE"));
    // Shared by batches and the metrics action of the watch list; each mode reads and checks it in
    // its own branch.
    const QCommandLineOption output(
        QStringLiteral("output"),
        tr("Write the rows of a batch to FILE instead of standard output. When FILE holds rows "
           "of the same input already, they are kept and their queries are not asked again. A "
           "FIFO or a device is written in place, never replaced."),
        tr("FILE"));
    const QCommandLineOption watch(
        QStringLiteral("watch"),
        tr("Work on the watch list: \"add NAME...\" and \"remove NAME...\" (the registered domain of "
           "each), \"list\" (each name with status, registrar, expiry and last check), \"check\" (asks "
           "the names not checked for 12 hours, all with --refresh, and prints each change as "
           "\"NAME: FIELD: OLD -> NEW\" and each name expiring soon), \"calendar FILE\" (an iCalendar "
           "file of the expiry dates), \"metrics\" (Prometheus's text format of the expiry dates, for "
           "node_exporter's textfile collector; to --output FILE, written atomically), \"set-expiry NAME "
           "DATE\" (an expiry entered by you where the registry publishes none, YYYY-MM-DD or \"none\"; "
           "the registry's own date replaces it)."),
        tr("ACTION"));
    const QCommandLineOption expiryDays(
        QStringLiteral("expiry-days"),
        tr("Days before its expiry from which a watched name is reported, and the calendar's "
           "alarm (default 30)."),
        tr("N"));
    // One option serves several modes, and each accepts a different set of names. The value can
    // therefore be checked only once the mode is known.
    const QCommandLineOption format(
        QStringLiteral("format"),
        tr("Rows of a batch as csv (the default) or jsonl; a watch-list check as text (the "
           "default), jsonl, or nagios (one monitoring plugin result for every name: the worst state "
           "wins, exit 0 to 3; CRITICAL within 7 days or --expiry-days if fewer); a search as text (the "
           "default), csv, jsonl or json."), tr("FORMAT"));
    // The accepted range, 1 to 64, is enforced after the mode is chosen and is the same for batch,
    // watch and search.
    const QCommandLineOption jobs(
        QStringLiteral("jobs"), tr("Lookups of a batch or a watch-list check run at once (default 8)."), tr("N"));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        tr("Milliseconds between two queries of a batch or a watch-list check to one server host "
           "(default 1000); the "
           "server list may ask more for a server."),
        tr("MS"));
    const QCommandLineOption protocol(
        QStringLiteral("protocol"),
        tr("Which protocol smart resolution asks first: auto (RDAP first for generic top-level "
           "domains and for addresses and AS numbers whose registry runs it, WHOIS first "
           "otherwise), whois (WHOIS first), or rdap (RDAP only). Either falls back to the other "
           "when it has nothing. The default is the preference, auto unless changed."),
        tr("ORDER"));
    const QCommandLineOption proxy(
        QStringLiteral("proxy"),
        tr("Make every connection through this proxy: socks5://[USER@]HOST:PORT (host "
           "names are resolved by the proxy) or http://HOST:PORT (HTTP CONNECT); \"none\" for "
           "none. The default is the preference, else the ALL_PROXY environment variable. "
           "USER's password comes from KESTOVA_PROXY_PASSWORD, else the desktop's keyring, "
           "else the terminal."),
        tr("URL"));
    const QCommandLineOption onReport(
        QStringLiteral("on-report"),
        tr("With --watch check: run COMMAND once when the check has something to report, with "
           "{\"reports\": [...]} (the objects of --format jsonl) on its standard input. COMMAND is split "
           "into words as a shell would, but no shell runs it; it is stopped after "
           "--on-report-timeout seconds (default 60). A failure is reported; the snapshots stay."),
        tr("COMMAND"));
    const QCommandLineOption onReportTimeout(QStringLiteral("on-report-timeout"),
                                             tr("Seconds the --on-report command may run, 1 to 3600."),
                                             tr("SECONDS"));
    // Only for the help: main() hands --check-expiry to its own parser.
    const QCommandLineOption checkExpiry(
        QStringLiteral("check-expiry"),
        tr("Check when NAME expires as a monitoring plugin (exit 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), "
           "with options of its own: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. "
           "\"--check-expiry NAME --help\" lists them."),
        tr("NAME"));
    // Declared by hand because Qt's addVersionOption() would also claim -v, which means --verbose
    // here.
    const QCommandLineOption version(QStringLiteral("version"),
                                     tr("Print the version and exit."));
    // An option has to be in this list, or added below, before helpText() and parse() are called.
    // Otherwise the parser rejects it as unknown and the help does not show it.
    parser.addOptions({server, config, timeout, verbose, raw, explain, json, facts, synopsis, refresh,
                       batch, output, watch, expiryDays, format, jobs, interval, protocol, proxy, checkExpiry,
                       onReport, onReportTimeout});
    parser.addOptions(SearchOptions::options());
    parser.addHelpOption();
    parser.addOption(version);
    // This affects the help text only. Qt does not enforce the number of positional arguments, so
    // each mode counts them itself.
    parser.addPositionalArgument(QStringLiteral("QUERY"), tr("What to look up."));
    // Taken after the last option is added and before parsing, so the help is there even when the
    // arguments turn out to be wrong.
    m_help = parser.helpText();

    // parse() is used and not process(), which would print its message and end the program itself.
    // Here the error goes back to the caller as an Outcome.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Help and version come before every check of combinations, so "--batch x --watch list --help"
    // still shows the help. With both given, help wins.
    if (parser.isSet(QStringLiteral("help")))
        return ShowHelp;
    if (parser.isSet(version))
        return ShowVersion;

    const QStringList positional = parser.positionalArguments();
    // Read ahead of the branches because it applies whatever the mode.
    m_options.refresh = parser.isSet(refresh);
    // The order of this chain matters: the first branch that matches settles the mode, and the
    // later ones are not looked at. A conflict between two modes must therefore be caught inside
    // the earlier branch or after the chain.
    if (SearchOptions::isSearch(parser)) {
        if (const QString why = SearchOptions::apply(parser, &m_options); !why.isEmpty())
            return fail(why);
    } else if (SearchOptions::anyOtherSet(parser)) {
        // Reached only without --search. It stands ahead of the batch and watch branches, so
        // "--batch FILE --tlds ..." is refused here too.
        return fail(tr("--tlds, --prefix, --suffix, --only-available and --no-dns go with --search."));
    } else if (parser.isSet(batch)) {
        if (!positional.isEmpty())
            return fail(tr("--batch takes its queries from a file, not from the command line."));
        m_options.batchFile = parser.value(batch);
        // "--batch=" sets the option with an empty value, which isSet() alone would let through.
        if (m_options.batchFile.isEmpty())
            return fail(tr("The batch file name is empty."));
        m_options.mode = CliOptions::Batch;
        // The watch branch is never reached when --batch is set, so the pair has to be refused
        // here.
        if (parser.isSet(watch))
            return fail(tr("--batch and --watch cannot be combined."));
    } else if (parser.isSet(watch)) {
        // The option's value is the action and the positional arguments are its names, dates or
        // file. parseWatch() also sets the mode and watchAction, which the checks below rely on.
        const Outcome outcome = parseWatch(parser.value(watch), positional);
        if (outcome != Run)
            return outcome;
        // The metrics of the watch list go to a file as a batch's rows do.
        if (parser.isSet(output) && m_options.watchAction != QLatin1String("metrics"))
            return fail(tr("--output goes with --batch or --watch metrics."));
        // value() gives an empty string when the option is absent, so an empty outputFile means
        // that no file was asked for. The check below keeps an explicit empty name from passing as
        // that.
        m_options.outputFile = parser.value(output);
        if (parser.isSet(output) && m_options.outputFile.isEmpty())
            return fail(tr("The output file name is empty."));
        if (parser.isSet(raw) || parser.isSet(json) || parser.isSet(facts) || parser.isSet(synopsis)
            || parser.isSet(explain))
            return fail(tr("--watch cannot be combined with --raw, --json, --facts, --synopsis or --explain."));
        if (parser.isSet(format)) {
            m_options.format = parser.value(format);
            // nagios: one monitoring plugin's result for the whole check.
            const bool nagios = m_options.format == QLatin1String("nagios")
                && m_options.watchAction == QLatin1String("check");
            // nagios passes only together with the check action: "--watch list --format nagios"
            // ends here, as does "--watch check --format csv".
            if (m_options.format != QLatin1String("text") && m_options.format != QLatin1String("jsonl") && !nagios)
                return fail(tr("The format of a watch list must be text or jsonl (or nagios for a check)."));
        } else {
            // Set outright, because the rows of a batch default to csv, which the watch list does
            // not accept.
            m_options.format = QStringLiteral("text");
        }
        // ok starts as true so that an absent option leaves the default to the range check alone.
        // It is needed beside the range, since toInt() returns 0 for text such as "30d" and 0 is
        // an allowed value.
        bool ok = true;
        if (parser.isSet(expiryDays))
            m_options.expiryDays = parser.value(expiryDays).toInt(&ok, 10);
        if (!ok || m_options.expiryDays < 0 || m_options.expiryDays > 3650)
            return fail(tr("--expiry-days must be a number of days from 0 to 3650."));
    } else if (parser.isSet(output) || parser.isSet(format) || parser.isSet(jobs) || parser.isSet(interval)) {
        // No search, batch or watch was asked for at this point, so these options would have
        // nothing to act on in a single lookup.
        return fail(tr("--output, --format, --jobs and --interval go with --batch or --watch."));
    }
    if (parser.isSet(onReport) || parser.isSet(onReportTimeout)) {
        // Placed after the chain because it needs both the final mode and the watch action. The
        // time-out option alone is held to the same rule.
        if (m_options.mode != CliOptions::Watch || m_options.watchAction != QLatin1String("check"))
            return fail(tr("--on-report goes with --watch check."));
        m_options.onReport = parser.value(onReport);
        // A command of nothing but spaces counts as empty.
        if (parser.isSet(onReport) && m_options.onReport.trimmed().isEmpty())
            return fail(tr("The --on-report command is empty."));
        bool ok = true;
        if (parser.isSet(onReportTimeout))
            m_options.onReportTimeoutMs = parser.value(onReportTimeout).toInt(&ok, 10) * 1000;
        if (!ok || m_options.onReportTimeoutMs < 1000 || m_options.onReportTimeoutMs > 3600000)
            return fail(tr("--on-report-timeout must be a number of seconds from 1 to 3600."));
    }
    // The watch branch has already checked the range; this catches the option in all the other
    // modes.
    if (parser.isSet(expiryDays) && m_options.mode != CliOptions::Watch)
        return fail(tr("--expiry-days goes with --watch."));
    // These three modes share the limits on parallel lookups and pacing. A plain lookup with
    // --jobs or --interval was already turned away in the chain above.
    if (m_options.mode == CliOptions::Batch || m_options.mode == CliOptions::Watch
        || m_options.mode == CliOptions::Search) {
        // One flag serves both numbers: a bad --jobs returns before --interval is read, so ok is
        // true again by then. For the interval the flag matters, as failed text converts to 0 and
        // 0 milliseconds is allowed.
        bool ok = true;
        if (parser.isSet(jobs))
            m_options.jobs = parser.value(jobs).toInt(&ok, 10);
        if (!ok || m_options.jobs < 1 || m_options.jobs > 64)
            return fail(tr("--jobs must be a number from 1 to 64."));
        if (parser.isSet(interval))
            m_options.intervalMs = parser.value(interval).toInt(&ok, 10);
        if (!ok || m_options.intervalMs < 0 || m_options.intervalMs > 3600000)
            return fail(tr("--interval must be a number of milliseconds from 0 to 3600000."));
    }
    if (m_options.mode == CliOptions::Batch) {
        if (parser.isSet(raw) || parser.isSet(json) || parser.isSet(facts) || parser.isSet(synopsis)
            || parser.isSet(explain))
            return fail(tr("--batch cannot be combined with --raw, --json, --facts, --synopsis or --explain."));
        m_options.outputFile = parser.value(output);
        // BatchCommand::run() takes an empty name for standard output. Without this check,
        // "--output=" would send the rows there with no word of it.
        if (parser.isSet(output) && m_options.outputFile.isEmpty())
            return fail(tr("The output file name is empty."));
        // Without --format the value CliOptions starts with stays, and BatchCommand::run() uses it
        // for the rows.
        if (parser.isSet(format)) {
            m_options.format = parser.value(format);
            // BatchCommand::run() relies on this check when it turns the name into a row format
            // without testing the result.
            if (m_options.format != QLatin1String("csv") && m_options.format != QLatin1String("jsonl"))
                return fail(tr("The format must be csv or jsonl."));
        }
    }
    // A batch's queries come from its file, the watch list's from the list;
    // every other option applies to each.
    if (m_options.mode == CliOptions::Lookup) {
        // --explain still has the Lookup mode here, as its own mode is set only at the end. It
        // therefore needs exactly one query as well.
        if (positional.isEmpty())
            return fail(tr("No query given."));
        if (positional.size() > 1)
            return fail(tr("One query only; quote a query that holds spaces."));
        m_options.query = positional.first();
        // An argument of "" is counted as a query by the parser, so the test for an empty list
        // does not catch it.
        if (m_options.query.isEmpty())
            return fail(tr("The query is empty."));
    }

    if (parser.isSet(server)) {
        QString why;
        // 43 is the port used when the value names none. On a malformed address the result is
        // empty and why holds the text for the user.
        const std::optional<ServerAddress> named = ServerAddress::parse(parser.value(server), 43, &why);
        if (!named)
            return fail(why);
        // Host and port are set together. Later code tests only whether the host is empty to learn
        // if a server was named, as BatchCommand::run() does.
        m_options.serverHost = named->host;
        m_options.serverPort = named->port;
    }
    if (parser.isSet(config)) {
        m_options.configFile = parser.value(config);
        if (m_options.configFile.isEmpty())
            return fail(tr("The server list file name is empty."));
    }
    if (parser.isSet(timeout)) {
        // The conversion always sets ok here, because the option is known to be present; the
        // default is not checked, unlike with --jobs.
        bool ok = false;
        m_options.timeoutMs = parser.value(timeout).toInt(&ok, 10);
        if (!ok || m_options.timeoutMs < AppSettings::minTimeoutMs || m_options.timeoutMs > AppSettings::maxTimeoutMs)
            return fail(tr("The time-out must be a number of milliseconds from %1 to %2.")
                            .arg(AppSettings::minTimeoutMs)
                            .arg(AppSettings::maxTimeoutMs));
    }
    if (parser.isSet(protocol)) {
        // Without the option the optional stays empty, which tells "not given" from every real
        // order and lets the preference stand. An unknown name also gives an empty one, hence the
        // test right after it.
        m_options.protocol = ProtocolOrder::fromName(parser.value(protocol));
        if (!m_options.protocol)
            return fail(tr("--protocol must be auto, whois or rdap."));
    }
    if (parser.isSet(proxy)) {
        m_options.proxy = parser.value(proxy);
        QString why;
        // Tested ahead of the general parser so that the message can point to "none".
        if (m_options.proxy.trimmed().isEmpty())
            return fail(tr("The proxy is empty; give \"none\" for no proxy."));
        // Parsed here only to find mistakes early. The result is dropped and the text itself is
        // kept in the options.
        if (!ProxyChoice::parse(m_options.proxy, &why))
            return fail(why);
    }
    m_options.verbose = parser.isSet(verbose);
    m_options.raw = parser.isSet(raw);
    m_options.json = parser.isSet(json);
    m_options.synopsis = parser.isSet(synopsis);
    m_options.facts = parser.isSet(facts);
    // --facts prints only the facts, so it cannot share the output with the raw answers or the
    // JSON object. The test needs the flags copied just above.
    if (m_options.facts && (m_options.raw || m_options.json))
        return fail(tr("--facts cannot be combined with --raw or --json."));
    // Last on purpose: the mode changes only after the query has been checked as for a lookup.
    // Batch and watch have refused --explain in their own checks by now.
    if (parser.isSet(explain)) {
        if (m_options.raw || m_options.json || m_options.synopsis || m_options.facts)
            return fail(tr("--explain cannot be combined with --raw, --json, --facts or --synopsis."));
        m_options.mode = CliOptions::Explain;
    }
    return Run;
}

// Each arg() fills the lowest marker still open, so the calls have to stay in the order major,
// minor, build.
QString CommandLine::versionText()
{
    //: --version; %1.%2 the major and minor version, %3 the build number.
    return tr("kestova-whois %1.%2 (build %3)")
        .arg(majorversion)
        .arg(minorversion)
        .arg(buildnumber);
}

// Stores the action and its arguments first, then checks only that their number fits the action.
// What they say, such as whether a date is valid, is not looked at here.
CommandLine::Outcome CommandLine::parseWatch(const QString &action, const QStringList &arguments)
{
    m_options.mode = CliOptions::Watch;
    m_options.watchAction = action;
    m_options.watchArguments = arguments;
    if (action == QLatin1String("add") || action == QLatin1String("remove")) {
        // Both actions take a list, so one call can name several domains; there is no upper limit
        // here.
        if (arguments.isEmpty())
            //: %1 the --watch action as typed (add, remove), not translated.
            return fail(tr("--watch %1 takes one name or more.").arg(action));
    } else if (action == QLatin1String("list") || action == QLatin1String("check")
               || action == QLatin1String("metrics")) {
        // A name after one of these actions is refused and not ignored, so "--watch check
        // example.org" cannot look like a check of that one name.
        if (!arguments.isEmpty())
            //: %1 the --watch action as typed (list, check), not translated.
            return fail(tr("--watch %1 takes no names.").arg(action));
    } else if (action == QLatin1String("set-expiry")) {
        // Exactly two arguments, the name first and then the date or "none".
        if (arguments.size() != 2)
            return fail(tr("--watch set-expiry takes a name and a date (YYYY-MM-DD, or \"none\")."));
    } else if (action == QLatin1String("calendar")) {
        // The file name is a positional argument here, not the value of --output, so an empty one
        // has to be caught separately.
        if (arguments.size() != 1 || arguments.first().isEmpty())
            return fail(tr("--watch calendar takes one file name."));
    } else {
        // Any other word ends here, an empty action included. A new action needs its own branch
        // above and a place in this message.
        return fail(tr("--watch must be add, remove, list, check, calendar, metrics or set-expiry."));
    }
    return Run;
}

// Keeps the message in m_error and returns UsageError, so every check can end with "return
// fail(...)". Only one message is held: parsing stops at the first mistake.
CommandLine::Outcome CommandLine::fail(const QString &text)
{
    m_error = text;
    return UsageError;
}
