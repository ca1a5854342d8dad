// SPDX-License-Identifier: GPL-3.0-or-later
// Complete smart resolutions against loopback fakes: a direct answer, a
// two-step referral, and a three-label domain retried down to its registered
// name. Prints the median time per resolution and the median time spent
// outside the network exchanges (classification, lookups, answer cleaning,
// referral scans and the log lines in the window's form).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "FakeWhoisServer.h"
#include "ServerListBuilder.h"
#include "config/ServerList.h"
#include "query/LogLineHtml.h"
#include "engine/Resolution.h"
#include "engine/ResolutionSink.h"

namespace {

// Rounds run in addition to the counted ones, so each case resolves 320 times and the figures come
// from the last 300.
constexpr int warmUp = 20;
constexpr int rounds = 300;

// Takes its own copy, so sorting leaves the caller's order alone. With an even count it averages
// the two middle values: for 300 rounds, those at indexes 149 and 150. Needs at least one value.
double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Turns the events into the window's log lines, as the window's worker does.
class WindowLikeSink : public ResolutionSink
{
public:
    // The marker is loaded here, before the clock of a round starts, so loading it is not part of
    // the figures.
    WindowLikeSink() { marker.reload(); }
    // Building the HTML happens inside the timed run and counts as time outside the network.
    // Adding up the sizes gives each built line a use.
    void log(const LogEvent &event) override { lines += LogLineHtml::of(event, marker).size(); }
    void exchange(const RawExchange &) override { ++received; }
    void chunk(const AnswerChunk &) override { ++received; }

    LogLineMarker marker;
    qint64 lines = 0;
    qint64 received = 0;
};

struct Figures
{
    double total = 0;   // ns
    double outside = 0; // ns
    int exchanges = 0;
};

// Resolves the query over and over, with a new sink and a new Resolution each round so that
// counters start afresh. Any outcome other than an answer ends the whole program, since its timing
// would describe a different path.
Figures measure(const ServerList &config, const QString &query)
{
    std::vector<qint64> totals;
    std::vector<qint64> outside;
    int exchanges = 0;
    const ResolutionOptions options;
    for (int i = 0; i < warmUp + rounds; ++i) {
        WindowLikeSink sink;
        Resolution resolution(config, options, sink);
        QElapsedTimer clock;
        // Only run() is timed; the sink and the resolution are already built.
        clock.start();
        const ResolutionOutcome outcome = resolution.run(query);
        const qint64 total = clock.nsecsElapsed();
        if (outcome.kind != ResolutionOutcome::Kind::Answered) {
            std::fprintf(stderr, "resolution of %s failed: %s\n", qPrintable(query),
                         qPrintable(outcome.errorText));
            std::exit(1);
        }
        // Skipped only after the outcome check, so a failure during warm-up also stops the
        // benchmark.
        if (i < warmUp)
            continue;
        totals.push_back(total);
        // The network time is taken off round by round, before the median. Totals of 10, 20 and 30
        // with network times of 9, 5 and 28 leave 1, 15 and 2, so the median is 2, whereas
        // subtracting the medians would give 11.
        outside.push_back(total - resolution.stats().networkNs);
        exchanges = resolution.stats().exchanges;
    }
    return {median(totals), median(outside), exchanges};
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("BRONSK"));
    QCoreApplication::setApplicationName(QStringLiteral("KestovaPro-bench_smart"));

    FakeWhoisServer registry(QHostAddress(QStringLiteral("127.0.0.2")));
    FakeWhoisServer registrar(QHostAddress(QStringLiteral("127.0.0.3")));
    QByteArray record = "Domain Name: EXAMPLE.TEST\r\nRegistry Domain ID: 1234_DOMAIN\r\n"
                        "Updated Date: 2024-01-01T00:00:00Z\r\nStatus: ok\r\n";
    QByteArray terms;
    for (int i = 0; i < 40; ++i)
        terms += "TERMS OF USE: this text is only here to be removed by a trash pattern, line by line.\r\n";
    registry.setReply("plain.test", FakeWhoisReply::answer(record + "\r\n" + terms));
    registry.setReply("x.test", FakeWhoisReply::answer(record + "Registrar WHOIS Server: 127.0.0.3\r\n\r\n" + terms));
    registry.setReply("example.test", FakeWhoisReply::answer(record + "\r\n" + terms));
    // Names without a reply of their own get this, which is what sends the three-label query on to
    // shorter names until example.test answers.
    registry.setDefaultReply(FakeWhoisReply::answer("No match for \"DOMAIN\".\r\n\r\n" + terms));
    registrar.setDefaultReply(FakeWhoisReply::answer(record + "Registrant Name: Someone\r\n"));

    ServerListBuilder list;
    list.exact(registry.host(), registry.port())
        .domains({QStringLiteral("\\.test")})
        .referrals({QStringLiteral("Registrar WHOIS Server:\\s*(\\S+)")})
        .trash({QStringLiteral("(?m)^TERMS OF USE:[^\\n]*\\n?")});
    // The referral line carries no port, so this entry is what ties the registrar's address to the
    // port its fake listens on.
    list.exact(registrar.host(), registrar.port());
    // Filler servers so that lookups walk a list of realistic size.
    for (int i = 0; i < 300; ++i)
        list.exact(QStringLiteral("whois.tld%1.example").arg(i), 43)
            .domains({QStringLiteral("\\.tld%1").arg(i)});
    list.notFound({QStringLiteral("^No match for \"")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("serverslist.xml"));
    if (!list.writeTo(path))
        return 1;

    // Held until main returns, because the reference below and every resolution use the list it
    // owns.
    const std::shared_ptr<const ServerList> configList = ServerList::read(path);
    if (!configList)
        return 1;
    const ServerList &config = *configList;

    struct Case
    {
        const char *name;
        const char *query;
    } cases[] = {{"direct answer", "plain.test"},
                 {"two-step referral", "x.test"},
                 {"three labels retried down", "a.b.example.test"}};

    std::printf("%-28s %10s %14s %16s\n", "resolution", "exchanges", "median (ms)", "outside (ms)");
    for (const Case &c : cases) {
        const Figures f = measure(config, QString::fromLatin1(c.query));
        std::printf("%-28s %10d %14.3f %16.3f\n", c.name, f.exchanges, f.total / 1e6, f.outside / 1e6);
    }
    return 0;
}
