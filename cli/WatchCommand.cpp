// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchCommand.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "CommandLine.h"
#include "Console.h"
#include "ExitStatus.h"
#include "OutputFile.h"
#include "WatchMetrics.h"
#include "WatchNagiosSummary.h"
#include "ServerListChoice.h"
#include "common/Clock.h"
#include "common/ControlCharacters.h"
#include "config/ServerList.h"
#include "engine/ResolutionOptions.h"
#include "watch/CalendarWriter.h"
#include "watch/ReportCommand.h"
#include "watch/SnapshotDiff.h"
#include "watch/WatchList.h"
#include "watch/WatchReportJson.h"
#include "watch/WatchedName.h"

namespace {

// Carries out the actions on the watch list: run() opens the list and passes it with the options
// to one function per action, whose return value is the exit status. Adding, removing and setting
// an expiry change the list; listing, metrics and the calendar turn its stored entries into text.
// A check resolves the names through WatchList, which reports events to a callback while it works,
// and may then run a report command. Results go to standard output or a file and complaints to
// standard error, except that a monitoring plugin's failure to read the list is itself a result.
int fail(const QString &text)
{
    Console::err(QStringLiteral("kestova-whois: %1\n").arg(text));
    return ExitStatus::WatchTrouble;
}

// Compact JSON has no line breaks of its own, so the one added here makes each object exactly one
// line.
QByteArray jsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Lets a JSON reader tell a missing value by null instead of by an empty string.
QJsonValue orNull(const QString &value)
{
    return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

// Always in UTC, whatever the machine's time zone: 0 gives 1970-01-01T00:00:00Z.
QString timeText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate);
}

// Keeps a column or one side of a change visible when its value is empty.
QString shown(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}

// Every name is checked before the list is touched, so one bad name among several changes nothing
// and ends as wrong usage. A failure of the list itself comes later and ends as trouble.
int addOrRemove(WatchList &list, const CliOptions &options)
{
    const bool adding = options.watchAction == QLatin1String("add");
    QString why;
    for (const QString &given : options.watchArguments) {
        if (WatchedName::of(given, &why).isEmpty()) {
            Console::err(QStringLiteral("kestova-whois: %1\n").arg(why));
            return ExitStatus::Usage;
        }
    }
    // Filled by add() alone; after a removal it is empty and the last loop prints nothing.
    QStringList already;
    const std::optional<QStringList> done =
        adding ? list.add(options.watchArguments, &why, &already) : list.remove(options.watchArguments, &why);
    if (!done)
        return fail(why);
    for (const QString &name : *done)
        Console::out(adding ? WatchCommand::tr("%1: added\n").arg(name) : WatchCommand::tr("%1: removed\n").arg(name));
    for (const QString &name : already)
        Console::out(WatchCommand::tr("%1: already watched\n").arg(name));
    return ExitStatus::WatchNothing;
}

// Said on standard error, so that what a script reads stays empty.
void sayEmpty()
{
    Console::err(WatchCommand::tr("kestova-whois: the watch list is empty; add a name with "
                                  "\"kestova-whois --watch add NAME\"\n"));
}

// Two passes over the entries: the first finds the longest name, the second writes the rows padded
// to it. All rows are gathered in one buffer and written together.
int list(const WatchList &watchList, const CliOptions &options)
{
    const std::optional<QList<WatchRecords::Entry>> entries = watchList.entries();
    if (!entries)
        return fail(WatchCommand::tr("the watch list cannot be read: %1").arg(watchList.errorText()));
    if (entries->isEmpty()) {
        sayEmpty();
        return ExitStatus::WatchNothing;
    }
    const bool jsonl = options.format == QLatin1String("jsonl");
    qsizetype width = 0;
    for (const WatchRecords::Entry &entry : *entries)
        width = std::max(width, entry.name.size());
    QByteArray out;
    for (const WatchRecords::Entry &entry : *entries) {
        const WatchSnapshot &latest = entry.latest;
        const QString registrar = SnapshotDiff::value(latest, QStringLiteral("registrar"));
        // The registry's own date comes first; the one entered by hand is used only when that is
        // empty, and both output forms then mark it.
        QString expires = SnapshotDiff::value(latest, QStringLiteral("expires"));
        // Where the registry gives none, the expiry entered by hand, said so.
        const bool entered = expires.isEmpty() && !entry.enteredExpiry.isEmpty();
        if (entered)
            expires = entry.enteredExpiry;
        // A name without a valid snapshot has no check time: null in JSON, "-" in the table.
        const QString checked = latest.isValid() ? timeText(latest.takenMs) : QString();
        if (jsonl) {
            out += jsonLine({{QStringLiteral("name"), entry.name},
                             {QStringLiteral("status"), orNull(latest.status)},
                             {QStringLiteral("registrar"), orNull(registrar)},
                             {QStringLiteral("expires"), orNull(expires)},
                             {QStringLiteral("expires_entered_by_you"), entered},
                             {QStringLiteral("checked"), orNull(checked)}});
        } else {
            // A negative field width pads on the right, so the columns align left. The expiry is
            // cut to its date part: 2031-05-04T00:00:00Z shows as 2031-05-04. The registrar comes
            // last and needs no padding.
            out += QStringLiteral("%1  %2  %3  %4  %5\n")
                       .arg(entry.name, -int(width))
                       .arg(shown(latest.status), -10)
                       .arg(shown(expires.left(10)), -10)
                       .arg(shown(checked), -20)
                       .arg(shown(registrar))
                       .toUtf8();
            // The row already ends in a line break, so the note goes in one byte before the end to
            // stay on the same line.
            if (entered)
                out.insert(out.size() - 1, WatchCommand::tr("  (expiry entered by you)").toUtf8());
        }
    }
    Console::out(out);
    return ExitStatus::WatchNothing;
}

// One line for one event, with its line break. The lookup's error text is the only value stripped
// of control characters here.
QString eventText(const WatchEvent &event)
{
    switch (event.kind) {
    case WatchEvent::Kind::Change:
        return QStringLiteral("%1: %2: %3 -> %4\n").arg(event.name, event.field, shown(event.before), shown(event.after));
    case WatchEvent::Kind::Expiry: {
        const QString date = event.expires.toString(Qt::ISODate);
        // Days count down to the expiry and turn negative after it; the sign is dropped for the
        // text, so -3 reads as expired 3 days ago.
        if (event.days < 0)
            //: A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.
            return WatchCommand::tr("%1: expired %n days ago (%2)\n", nullptr, int(-event.days)).arg(event.name, date);
        if (event.days == 0)
            return WatchCommand::tr("%1: expires today (%2)\n").arg(event.name, date);
        // Has its own text, apart from the counted form that follows for two days or more.
        if (event.days == 1)
            return WatchCommand::tr("%1: expires in 1 day (%2)\n").arg(event.name, date);
        //: A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.
        return WatchCommand::tr("%1: expires in %n days (%2)\n", nullptr, int(event.days)).arg(event.name, date);
    }
    // Leaves the switch for the return below it, which words a failed lookup.
    case WatchEvent::Kind::NotChecked:
        break;
    }
    //: A line of a watch-list check; %1 a domain, %2 why the lookup failed.
    return WatchCommand::tr("%1: not checked: %2\n").arg(event.name, ControlCharacters::removedFromValue(event.error));
}

// An expiry entered by hand, or cleared with "none".
int setExpiry(WatchList &watchList, const CliOptions &options)
{
    // Both arguments are read by position, so the caller must have made sure that there are two.
    const QString &name = options.watchArguments.at(0);
    const QString &given = options.watchArguments.at(1);
    const bool clear = given == QLatin1String("none");
    const QDate day = QDate::fromString(given, Qt::ISODate);
    // Qt's ISO parsing can accept text after the date, so the length is held to ten characters:
    // 2031-05-04 passes, 2031-05-04T12:00 does not.
    if (!clear && (!day.isValid() || given.size() != 10)) {
        Console::err(WatchCommand::tr("kestova-whois: %1 is no date; give it as YYYY-MM-DD\n").arg(given));
        return ExitStatus::Usage;
    }
    QString why;
    // A null date is what tells the list to clear the entry; an unreadable date must not get this
    // far, or it would clear one as well.
    if (!watchList.setEnteredExpiry(name, clear ? QDate() : day, &why))
        return fail(why);
    // The answer names the domain in the form WatchedName gives it, which may differ from what was
    // typed.
    const QString watched = WatchedName::of(name, &why);
    Console::out(clear ? WatchCommand::tr("%1: expiry entered by you cleared\n").arg(watched)
                       : WatchCommand::tr("%1: expires %2, entered by you\n").arg(watched, day.toString(Qt::ISODate)));
    return ExitStatus::WatchNothing;
}

// The check as a monitoring plugin's result; exit 0 to 3.
int nagiosResult(const WatchList &watchList, const QSet<QString> &notChecked, int expiryDays)
{
    const std::optional<QList<WatchRecords::Entry>> entries = watchList.entries();
    if (!entries) {
        // On standard output, since that is where a monitoring system reads a plugin's result.
        Console::out(QStringLiteral("DOMAINS UNKNOWN - %1\n")
                         .arg(WatchCommand::tr("the watch list cannot be read: %1").arg(watchList.errorText())));
        return ExpiryVerdict::Unknown;
    }
    ExpiryVerdict::Thresholds thresholds;
    thresholds.warningDays = expiryDays;
    // The critical limit may not lie above the warning limit. Were its default 7, an expiryDays of
    // 3 would bring it down to 3, while 30 would leave it at 7.
    thresholds.criticalDays = std::min(thresholds.criticalDays, expiryDays);
    const WatchNagiosSummary summary(*entries, notChecked, thresholds, Clock::nowUtc().date());
    Console::out(summary.text());
    return summary.state();
}

// The metrics for node_exporter's textfile collector, on standard output
// or replacing --output's file in one step.
int metrics(const WatchList &watchList, const CliOptions &options)
{
    const std::optional<QList<WatchRecords::Entry>> entries = watchList.entries();
    if (!entries)
        return fail(WatchCommand::tr("the watch list cannot be read: %1").arg(watchList.errorText()));
    const QByteArray text = WatchMetrics::text(*entries, Clock::nowMs());
    // No file and "-" both mean standard output.
    if (options.outputFile.isEmpty() || options.outputFile == QLatin1String("-")) {
        Console::out(text);
        return ExitStatus::WatchNothing;
    }
    QString error;
    if (!OutputFile::write(options.outputFile, text, &error)) {
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(error));
        // A file that cannot be written has its own exit status, apart from trouble with the watch
        // list.
        return ExitStatus::OutputError;
    }
    return ExitStatus::WatchNothing;
}

// Looks up the watched names and reports what changed or is about to expire. The order matters:
// the empty list is dealt with before a server list is loaded, the report command runs after the
// lookups, and the exit status is chosen last.
int check(WatchList &watchList, const CliOptions &given)
{
    // A copy, because prepare() may put an exclusive fallback server into it.
    CliOptions options = given;
    if (const std::optional<QList<WatchRecords::Entry>> entries = watchList.entries(); entries && entries->isEmpty()) {
        // A monitoring system reads the plugin's line, not the notice.
        if (options.format == QLatin1String("nagios"))
            return nagiosResult(watchList, {}, options.expiryDays);
        sayEmpty();
        return ExitStatus::WatchNothing;
    }
    QString error;
    const std::shared_ptr<const ServerList> config = ServerListChoice::prepare(options, &error);
    if (!config)
        return fail(error);
    ResolutionOptions resolution = ResolutionOptions::fromSettings(*config, options.timeoutMs);
    if (options.protocol)
        resolution.protocol = *options.protocol;

    WatchList::CheckOptions checkOptions;
    checkOptions.refresh = options.refresh;
    checkOptions.expiryDays = options.expiryDays;
    checkOptions.jobs = options.jobs;
    checkOptions.intervalMs = options.intervalMs;
    // The host is set when the user named a server or prepare() chose the fallback; otherwise
    // checkOptions keeps its own defaults.
    if (!options.serverHost.isEmpty()) {
        checkOptions.host = options.serverHost;
        checkOptions.port = options.serverPort;
    }
    const bool jsonl = options.format == QLatin1String("jsonl");
    const bool nagios = options.format == QLatin1String("nagios");
    QSet<QString> notChecked;
    QList<WatchEvent> reports;
    const WatchList::Summary summary =
        watchList.check(config, resolution, checkOptions, [&](const WatchEvent &event) {
            // Every kind of event is kept for the report command, failed lookups included,
            // whatever the output format is.
            if (!options.onReport.isEmpty())
                reports << event;
            // A plugin gives one result at the end, so nothing is printed per event; only the
            // names that failed are remembered for it.
            if (nagios) {
                if (event.kind == WatchEvent::Kind::NotChecked)
                    notChecked.insert(event.name);
            } else if (jsonl)
                Console::out(jsonLine(WatchReportJson::event(event)));
            else if (event.kind == WatchEvent::Kind::NotChecked)
                Console::err(QStringLiteral("kestova-whois: ") + eventText(event));
            else
                Console::out(eventText(event));
        });
    // Every snapshot is stored by now: whatever the command does loses none.
    if (!options.onReport.isEmpty() && !reports.isEmpty()) {
        // A failing report command is only mentioned on standard error. The exit status still
        // tells the outcome of the check, not that of the command.
        QString why;
        if (!ReportCommand::run(options.onReport, WatchReportJson::document(reports), options.onReportTimeoutMs, &why))
            Console::err(WatchCommand::tr("kestova-whois: the report command failed: %1\n").arg(why));
    }
    // nagiosResult() reads the entries again, so its verdict rests on the snapshots this check has
    // just stored. The summary's counts play no part in it.
    if (nagios)
        return nagiosResult(watchList, notChecked, options.expiryDays);
    // News outranks failures: one change and two failed lookups end as WatchReported, while two
    // failed lookups alone end as WatchTrouble below.
    if (summary.changes > 0 || summary.expiring > 0)
        return ExitStatus::WatchReported;
    return summary.notChecked > 0 || summary.stopped ? ExitStatus::WatchTrouble : ExitStatus::WatchNothing;
}

// Writes the renewals as a calendar to the file named by the first argument, which must be there,
// or to standard output for "-".
int calendar(const WatchList &watchList, const CliOptions &options)
{
    const QList<CalendarWriter::Renewal> renewals = watchList.renewals();
    // The current time is passed in, not read by the writer's caller twice, so one moment serves
    // the whole calendar.
    const QByteArray bytes = CalendarWriter::write(renewals, options.expiryDays, Clock::nowUtc());
    const QString path = options.watchArguments.first();
    if (path == QLatin1String("-")) {
        Console::out(bytes);
        return ExitStatus::WatchNothing;
    }
    QString error;
    if (!OutputFile::write(path, bytes, &error)) {
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(error));
        return ExitStatus::OutputError;
    }
    return ExitStatus::WatchNothing;
}

} // namespace

// The list must be open before any action runs. Actions are compared by their exact text and the
// last one is not compared at all: whatever matches no name above is taken for the calendar, so a
// new action needs its own test before that line.
int WatchCommand::run(const CliOptions &options)
{
    WatchList watchList;
    if (!watchList.isOpen())
        return fail(tr("the watch list cannot be opened: %1").arg(watchList.errorText()));
    const QString &action = options.watchAction;
    if (action == QLatin1String("add") || action == QLatin1String("remove"))
        return addOrRemove(watchList, options);
    if (action == QLatin1String("list"))
        return list(watchList, options);
    if (action == QLatin1String("check"))
        return check(watchList, options);
    if (action == QLatin1String("metrics"))
        return metrics(watchList, options);
    if (action == QLatin1String("set-expiry"))
        return setExpiry(watchList, options);
    return calendar(watchList, options);
}
