// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearch/NameSearch.h"

#include <QUrl>

#include <algorithm>
#include <thread>
#include <vector>

#include "config/RootZone.h"
#include "config/ServerList.h"
#include "namesearch/NsProbe.h"
#include "namesearch/TldRouting.h"

namespace {

// Carries candidate names through stages: routing settles those that need no traffic, an optional
// DNS pass settles those that are delegated or get no answer, and a batch run asks about the rest.
// Names move between stages as positions in the caller's list, which keeps rows, routes and batch
// items matched. Rows from all stages leave through one listener under a lock, since several
// threads report. Stopping sets a flag the stages share, and a second lock orders it against the
// creation of the batch runner.
QString asAscii(const QString &name)
{
    const QByteArray ace = QUrl::toAce(name);
    return ace.isEmpty() ? name : QString::fromLatin1(ace);
}

} // namespace

// A null m_probe is how precheck() learns that the DNS pass is off. The initializer reads
// m_options because options has already been moved from, which relies on m_options being declared
// before m_probe.
NameSearch::NameSearch(std::shared_ptr<const ServerList> list, const ResolutionOptions &resolution,
                       Options options, NsProbe *probe)
    : m_list(std::move(list))
    , m_resolution(resolution)
    , m_options(std::move(options))
    , m_probe(m_options.dnsPrecheck ? probe : nullptr)
{
    m_options.dnsJobs = std::clamp(m_options.dnsJobs, 1, 64);
}

NameSearch::~NameSearch() = default;

void NameSearch::stop()
{
    // The flag goes up before the lock is taken: run() either sees it before making the runner, or
    // has made the runner and it is stopped below.
    m_stopped.store(true);
    std::lock_guard lock(m_runnerLock);
    if (m_runner)
        m_runner->stop();
}

NameSearchRow NameSearch::rowFor(const QList<NameCandidate> &names, int position) const
{
    NameSearchRow row;
    row.position = position;
    row.name = names.at(position).name();
    row.tld = names.at(position).tld;
    return row;
}

QList<NameSearch::Routed> NameSearch::route(const QList<NameCandidate> &names, QList<NameSearchRow> *settled)
{
    const RootZone &zone = m_options.zone ? *m_options.zone : RootZone::shipped();
    TldRouting routing(*m_list, m_resolution, zone);
    QList<Routed> routed;
    routed.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        Routed entry;
        NameSearchRow row = rowFor(names, i);
        // Checked before the TLD, so a malformed name under an unserved TLD is reported as
        // refused, not as without service.
        if (const QString problem = TldRouting::problem(row.name); !problem.isEmpty()) {
            row.status = LookupStatus::Refused;
            row.note = problem;
        } else if (const TldRouting::Route to = routing.route(row.tld, row.name); !to.asked()) {
            row.status = LookupStatus::NoService;
            row.note = to.why;
        } else {
            entry.host = to.host;
            routed << entry;
            continue;
        }
        // The index the row is about to get; -1 stays on entries that still have to be asked.
        entry.local = int(settled->size());
        *settled << row;
        routed << entry;
    }
    return routed;
}

NameSearch::Estimate NameSearch::estimate(const QList<NameCandidate> &names)
{
    QList<NameSearchRow> settled;
    const QList<Routed> routed = route(names, &settled);
    QHash<QString, int> perHost;
    for (const Routed &entry : routed) {
        if (entry.local < 0)
            ++perHost[entry.host];
    }
    Estimate estimate;
    estimate.names = int(names.size());
    estimate.settledHere = int(settled.size());
    estimate.registries = int(perHost.size());
    for (const int count : std::as_const(perHost))
        estimate.mostOnOneHost = std::max(estimate.mostOnOneHost, count);
    // Each back-end takes its names one at a time, an interval apart; they run side by side.
    const int jobs = std::max(1, m_options.batch.jobs);
    const qint64 total = qint64(names.size() - settled.size());
    // The larger of two bounds. With 100 names to ask, 4 jobs and 1000 ms apart, 40 names on one
    // host give 40000 against 25000, so the host decides; with 10 on it the spread over jobs does,
    // at 25000.
    estimate.worstMs = std::max<qint64>(qint64(estimate.mostOnOneHost) * m_options.batch.intervalMs,
                                        total * m_options.batch.intervalMs / jobs);
    return estimate;
}

void NameSearch::emitRow(const NameSearchRow &row)
{
    NameSearchRow stamped = row;
    stamped.time = QDateTime::currentDateTimeUtc();
    std::lock_guard lock(m_listenerLock);
    if (m_listener)
        m_listener(stamped);
}

QList<int> NameSearch::precheck(const QList<NameCandidate> &names, const QList<int> &positions)
{
    if (!m_probe)
        return positions;
    std::vector<NsProbe::Answer> answers(size_t(positions.size()), NsProbe::Answer::Failed);
    std::vector<bool> done(size_t(positions.size()), false);
    std::atomic<int> next{0};
    // 3 names with 16 allowed start 3 threads; an empty list starts one, which returns at once.
    const int jobs = std::min<int>(m_options.dnsJobs, std::max<qsizetype>(positions.size(), 1));
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            for (;;) {
                // The shared counter hands each index to one thread. A stop is noticed between
                // names, so a probe already begun runs to its end.
                const int i = next.fetch_add(1);
                if (i >= positions.size() || m_stopped.load())
                    return;
                const int position = positions.at(i);
                const NsProbe::Answer answer = m_probe->probe(asAscii(names.at(position).name()));
                answers[size_t(i)] = answer;
                done[size_t(i)] = true; // each slot is written by one thread only
                if (answer == NsProbe::Answer::Absent)
                    continue;
                NameSearchRow row = rowFor(names, position);
                row.source = NameSearchRow::Source::Dns;
                if (answer == NsProbe::Answer::Delegated) {
                    row.status = LookupStatus::Answered;
                    row.note = tr("The name has name servers in the DNS");
                } else {
                    row.status = LookupStatus::Failed;
                    row.note = tr("The DNS gave no answer");
                }
                emitRow(row);
            }
        });
    }
    // The threads borrow locals by reference, so all must end before the answers are read or the
    // function returns.
    for (std::thread &thread : threads)
        thread.join();
    QList<int> left;
    for (size_t i = 0; i < answers.size(); ++i) {
        if (done[i] && answers[i] == NsProbe::Answer::Absent)
            left << positions.at(qsizetype(i));
    }
    return left;
}

bool NameSearch::run(const QList<NameCandidate> &names, const Listener &listener)
{
    m_listener = listener;
    QList<NameSearchRow> settled;
    const QList<Routed> routed = route(names, &settled);
    for (const NameSearchRow &row : std::as_const(settled))
        emitRow(row);

    QList<int> toAsk;
    for (int i = 0; i < routed.size(); ++i) {
        if (routed.at(i).local < 0)
            toAsk << i;
    }
    toAsk = precheck(names, toAsk);
    if (m_stopped.load())
        return false;

    QList<BatchItem> items;
    for (const int position : std::as_const(toAsk))
        items << BatchItem{position, names.at(position).name(), QString()};
    BatchRunner::Options batch = m_options.batch;
    // Positions index names and routed alike. The lambda borrows routed, which lives until run()
    // returns.
    batch.hostOf = [&routed](const BatchItem &item) { return routed.at(item.position).host; };
    {
        std::lock_guard lock(m_runnerLock);
        // Asked again under the lock, as a stop since the last check found no runner to pass
        // itself on to.
        if (m_stopped.load())
            return false;
        m_runner = std::make_unique<BatchRunner>(m_list, m_resolution, batch);
    }
    // Called without m_runnerLock; holding it would keep stop() waiting until the batch was over.
    const bool complete = m_runner->run(items, [this, &names](const BatchItemResult &result) {
        NameSearchRow row = rowFor(names, result.item.position);
        row.status = result.result.status;
        row.source = result.fromCache ? NameSearchRow::Source::Cache : NameSearchRow::Source::Registry;
        row.registrar = result.result.facts.value(QStringLiteral("registrar")).toString();
        row.expires = result.result.facts.value(QStringLiteral("expires")).toString();
        row.server = result.result.server;
        row.note = result.result.error;
        m_registryQueries.fetch_add(result.attempts);
        emitRow(row);
    });
    return complete && !m_stopped.load();
}
