// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchCommand.h"

#include "CommandLine.h"
#include "Console.h"
#include "ExitStatus.h"
#include "SearchProgress.h"
#include "ServerListChoice.h"
#include "batch/BatchEstimate.h"
#include "common/AppSettings.h"
#include "config/RdapBootstrap.h"
#include "config/RootZone.h"
#include "config/ServerList.h"
#include "engine/ResolutionOptions.h"
#include "namesearch/NameSearch.h"
#include "namesearch/NameSearchRowFormat.h"
#include "namesearch/SystemNsProbe.h"
#include "namesearch/TldPresets.h"
#include "store/StoreConnection.h"

namespace {

// Runs a name search from parsed options to exit status. The server list comes first, since the
// TLD presets and the resolution settings are built from it; TLDs and labels then become candidate
// names, and NameSearch hands back one row per callback. Rows go to standard output between the
// format's begin and end text, while the estimate, the progress line and errors go to standard
// error, so redirected results hold only rows. Failures before the search share one exit status
// for wrong usage.
int fail(const QString &text)
{
    Console::err(QStringLiteral("kestova-whois: %1\n").arg(text));
    return ExitStatus::Usage;
}

} // namespace

int SearchCommand::run(const CliOptions &given)
{
    // A copy, because prepare() may fill in the host and port of an exclusive fallback server.
    CliOptions options = given;
    QString error;
    const std::shared_ptr<const ServerList> list = ServerListChoice::prepare(options, &error);
    if (!list)
        return fail(error);
    const RdapBootstrap bootstrap = RdapBootstrap::load(RdapBootstrap::Dns);
    const TldPresets presets(RootZone::shipped(), bootstrap, *list);
    const QStringList tlds = presets.resolve(options.searchTlds);
    if (tlds.isEmpty())
        return fail(tr("No TLD to search: %1 names none.").arg(options.searchTlds));
    const QList<NameCandidate> names =
        NameCandidates::build(options.searchLabels, options.searchPrefixes, options.searchSuffixes, tlds);

    NameSearch::Options searchOptions;
    searchOptions.dnsPrecheck = options.dnsPrecheck;
    searchOptions.batch.jobs = options.jobs;
    searchOptions.batch.intervalMs = options.intervalMs;
    searchOptions.batch.refresh = options.refresh;
    searchOptions.batch.maxAgeSeconds = AppSettings::intValue(AppSettings::CacheMaxAge);
    StoreConnection store;
    // A store that did not open only turns its use off; the search still runs.
    searchOptions.batch.useStore = store.isOpen();
    ResolutionOptions resolution = ResolutionOptions::fromSettings(*list, options.timeoutMs);
    if (options.protocol)
        resolution.protocol = *options.protocol;
    SystemNsProbe probe;
    NameSearch search(list, resolution, searchOptions, &probe);

    // A search of many back-ends says first what it will do.
    const NameSearch::Estimate estimate = search.estimate(names);
    // The word "all" brings the notice even when few registries are involved; otherwise it takes
    // more than 20, so 20 stay silent and 21 do not.
    if (options.searchTlds.trimmed().toLower() == QLatin1String("all") || estimate.registries > 20) {
        // The worst case is rounded up to whole seconds: 1001 ms becomes (1001 + 999) / 1000 = 2.
        Console::err(tr("kestova-whois: %n name(s) on %1 registry back-end(s); %2 need no query; at most "
                        "about %3 when the DNS knows none of them\n",
                        nullptr, estimate.names)
                         .arg(estimate.registries)
                         .arg(estimate.settledHere)
                         .arg(BatchEstimate::duration((estimate.worstMs + 999) / 1000)));
    }

    // The dereference relies on SearchOptions::apply() having refused a format that fromName()
    // does not know.
    const NameSearchRowFormat::Kind kind = *NameSearchRowFormat::fromName(options.format);
    Console::out(NameSearchRowFormat::begin(kind));
    SearchProgress progress(int(names.size()));
    bool first = true;
    bool available = false;
    search.run(names, [&](const NameSearchRow &row) {
        progress.nameDone(row.verdictWord());
        // Noted before the filter below and kept once true, so a later taken name cannot undo the
        // exit status.
        available = available || row.available();
        if (options.onlyAvailable && !row.available())
            return;
        // The flag falls only after a row is really written: if onlyAvailable drops the first two
        // names, the third is still formatted as the first row.
        Console::out(NameSearchRowFormat::row(kind, row, first));
        first = false;
    });
    progress.finish();
    Console::out(NameSearchRowFormat::end(kind));
    return available ? ExitStatus::Answered : ExitStatus::NoAnswer;
}
