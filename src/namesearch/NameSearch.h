// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "batch/BatchRunner.h"
#include "engine/ResolutionOptions.h"
#include "namesearch/NameCandidates.h"
#include "namesearch/NameSearchRow.h"

class NsProbe;
class RootZone;
class ServerList;

// Asks, for every name of a search, whether it is free: names that cannot be
// and TLDs nobody serves end here without traffic, a name the DNS knows is
// registered without asking its registry, and the rest go to the batch
// runner, which keeps one gate per back-end host (many TLDs share an RDAP
// service), the answer cache and the pauses after a refusal.
class NameSearch
{
    Q_DECLARE_TR_FUNCTIONS(NameSearch)
public:
    struct Options
    {
        bool dnsPrecheck = true;
        int dnsJobs = 16;         // NS lookups at once
        BatchRunner::Options batch;
        const RootZone *zone = nullptr; // the TLDs are judged by; none: the shipped table
    };
    // What a search will do, known before it starts.
    struct Estimate
    {
        int names = 0;
        int settledHere = 0;   // invalid names and TLDs without service
        int registries = 0;    // distinct back-end hosts that may be asked
        int mostOnOneHost = 0; // names on the busiest back-end
        // The longest it may take when the DNS knows none of the names.
        qint64 worstMs = 0;
    };
    // Called on worker threads, one call at a time, as each name ends.
    using Listener = std::function<void(const NameSearchRow &row)>;

    // probe: the DNS pre-check's resolver, kept by the caller; none turns the pre-check off.
    NameSearch(std::shared_ptr<const ServerList> list, const ResolutionOptions &resolution, Options options,
               NsProbe *probe);
    ~NameSearch();

    Estimate estimate(const QList<NameCandidate> &names);
    // Runs names and returns once all have ended or the search is stopped; once per search.
    bool run(const QList<NameCandidate> &names, const Listener &listener);
    // Any thread; the run returns as soon as the lookups in flight notice.
    void stop();
    // Registry lookups made (cache hits and retries not counted as new names).
    int registryQueries() const { return m_registryQueries.load(); }

private:
    struct Routed
    {
        int local = -1; // index of a row settled here, else -1
        QString host;
    };
    // Settles what needs no traffic; the host of every other name.
    QList<Routed> route(const QList<NameCandidate> &names, QList<NameSearchRow> *settled);
    NameSearchRow rowFor(const QList<NameCandidate> &names, int position) const;
    // The names the DNS does not know, in order; the others are reported.
    QList<int> precheck(const QList<NameCandidate> &names, const QList<int> &positions);
    void emitRow(const NameSearchRow &row);

    const std::shared_ptr<const ServerList> m_list;
    ResolutionOptions m_resolution;
    Options m_options;
    NsProbe *m_probe;
    std::unique_ptr<BatchRunner> m_runner;
    std::atomic<bool> m_stopped{false};
    std::atomic<int> m_registryQueries{0};
    std::mutex m_runnerLock;   // m_runner, set while stop() may be called
    std::mutex m_listenerLock; // one row at a time
    Listener m_listener;
};
