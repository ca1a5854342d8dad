// SPDX-License-Identifier: GPL-3.0-or-later
// One label across 1,000 TLDs served by 20 loopback WHOIS back-ends (50 TLDs
// each), with 80 % of the names found in the DNS by a fake resolver. The
// other 200 go to their registries, 10 per back-end, which answer after
// 20 ms and are asked no closer than the 100 ms interval apart. The ideal is
// what politeness allows: each back-end's 10 answers and 9 intervals, all
// back-ends side by side. Prints the wall time, its ratio to the ideal
// (target: within 1.3x) and the registry queries made.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

#include "FakeNsProbe.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "config/RootZone.h"
#include "config/ServerList.h"
#include "namesearch/NameCandidates.h"
#include "namesearch/NameSearch.h"

namespace {

constexpr int backEnds = 20;
constexpr int tlds = 1000;
constexpr int answerDelayMs = 20;
constexpr int intervalMs = 100;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;

    std::vector<std::unique_ptr<FakeWhoisServer>> fakes;
    ServerListBuilder list;
    QByteArray zoneText;
    QStringList allTlds;
    FakeNsProbe dns;
    for (int b = 0; b < backEnds; ++b) {
        fakes.push_back(std::make_unique<FakeWhoisServer>(loopback(2 + b)));
        FakeWhoisReply reply = FakeWhoisReply::answer("No match for this name.\r\n");
        reply.delayMs = answerDelayMs;
        fakes.back()->setDefaultReply(reply);
        QStringList zones;
        for (int t = b; t < tlds; t += backEnds)
            zones << QStringLiteral("\\.t%1$").arg(t);
        list.exact(fakes.back()->host(), fakes.back()->port()).domains(zones);
    }
    list.notFound({QStringLiteral("^No match for")});
    for (int t = 0; t < tlds; ++t) {
        const QString tld = QStringLiteral("t%1").arg(t);
        zoneText += tld.toLatin1() + "\tgtld\n";
        allTlds << tld;
        // Four names of five are delegated; the fifth of each back-end's
        // fifty goes to its registry.
        if ((t / backEnds) % 5 != 0)
            dns.set(QStringLiteral("kestova.") + tld, NsProbe::Answer::Delegated);
    }
    const RootZone zone = RootZone::read(zoneText);
    const QString listFile = home.filePath(QStringLiteral("list.xml"));
    list.writeTo(listFile);
    const std::shared_ptr<const ServerList> config = ServerList::read(listFile);

    NameSearch::Options options;
    options.zone = &zone;
    options.batch.jobs = backEnds;
    options.batch.intervalMs = intervalMs;
    options.batch.useStore = false;
    ResolutionOptions resolution;
    resolution.rdapFallback = false;
    resolution.timeoutMs = 5000;

    const QList<NameCandidate> names = NameCandidates::build({QStringLiteral("kestova")}, {}, {}, allTlds);
    // Runs the search; the ratio of its time to the ideal.
    const auto measure = [&](bool precheck) {
        NameSearch::Options run = options;
        run.dnsPrecheck = precheck;
        int before = 0;
        for (const auto &fake : fakes)
            before += fake->connectionCount();
        NameSearch search(config, resolution, run, &dns);
        int rows = 0;
        int available = 0;
        QElapsedTimer clock;
        clock.start();
        search.run(names, [&](const NameSearchRow &row) {
            ++rows;
            available += row.available() ? 1 : 0;
        });
        const double seconds = clock.elapsed() / 1000.0;
        int connections = -before;
        for (const auto &fake : fakes)
            connections += fake->connectionCount();
        const int perBackEnd = connections / backEnds;
        const double ideal = (perBackEnd * answerDelayMs + (perBackEnd - 1) * intervalMs) / 1000.0;
        std::printf("%s: %d rows, %d available, %d registry queries (%d connections seen)\n",
                    precheck ? "with the DNS pre-check" : "without the DNS pre-check", rows, available,
                    search.registryQueries(), connections);
        std::printf("  wall time %.2f s, politeness-bound ideal %.2f s, ratio %.2fx (target <= 1.30x)\n", seconds,
                    ideal, seconds / ideal);
        return rows == tlds ? seconds / ideal : 99.0;
    };
    std::printf("one label across %d TLDs on %d back-ends, 80 %% of the names in the DNS\n", tlds, backEnds);
    measure(false);
    const double ratio = measure(true);
    return ratio <= 1.3 ? 0 : 1;
}
