// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a 1,500-server list and the per-call cost of the lookups on it.
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>

#include "config/ServerListGenerator.h"
#include "config/ServerList.h"
#include "support/BenchServerLists.h"

namespace {

// Mean cost of one call: the whole query list is run 20 times under a single timer and the total
// is divided by the number of calls. 2,000 queries make 40,000 calls, so 80 ms in all would print
// as 2 us. The list must not be empty, as its size is part of the divisor.
template <typename F>
double perCallMicroseconds(const QStringList &queries, F lookup)
{
    const int rounds = 20;
    int found = 0;
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r)
        for (const QString &q : queries)
            found += lookup(q) != nullptr;
    const double us = double(timer.nsecsElapsed()) / 1000.0 / double(rounds * queries.size());
    std::printf("    (%d of %lld calls found a server)\n", found, qlonglong(rounds * queries.size()));
    return us;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchServerLists lists(argc, argv);

    ServerListGenerator gen(1500);
    const QString path = lists.filePath(QStringLiteral("serverslist.xml"));
    {
        // The block closes the file at its end, which flushes the buffered text before the first
        // read below.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(gen.generate(1500, 20).toUtf8());
    }

    const int loads = 20;
    double best = 1e9;
    double total = 0;
    for (int i = 0; i < loads; ++i) {
        QElapsedTimer timer;
        timer.start();
        const std::shared_ptr<const ServerList> loaded = ServerList::read(path);
        // Taken while the list is still held, so releasing it at the end of the pass isn't timed.
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        best = qMin(best, ms);
        total += ms;
    }
    std::printf("load 1500 servers (%lld bytes): mean %.2f ms, best %.2f ms (target < 50 ms)\n",
                qlonglong(QFileInfo(path).size()), total / loads, best);

    const std::shared_ptr<const ServerList> configList = ServerList::read(path);
    if (!configList)
        return 1;
    const ServerList &config = *configList;

    // Queries are built before any timing. Every fifth name, 400 of 2,000, gets a random ending
    // that the list may not know; the rest end in one of the generator's own TLDs.
    QStringList domains;
    for (int i = 0; i < 2000; ++i)
        domains << gen.label(3, 12) + QLatin1Char('.')
                       + (i % 5 == 0 ? gen.label(2, 4) : gen.tlds.at(gen.bounded(quint32(gen.tlds.size())))) ;
    QStringList handles;
    // Every third handle is an AS number, 667 of 2,000; the others end in one of the generator's
    // tags.
    for (int i = 0; i < 2000; ++i)
        handles << (i % 3 == 0 ? QStringLiteral("AS%1").arg(gen.bounded(100000))
                               : gen.label(2, 6).toUpper() + QLatin1Char('-')
                                     + gen.handleTags.at(gen.bounded(quint32(gen.handleTags.size()))));
    QStringList addresses;
    for (int i = 0; i < 2000; ++i)
        addresses << QStringLiteral("%1.%2.%3.%4")
                         .arg(gen.bounded(224))
                         .arg(gen.bounded(256))
                         .arg(gen.bounded(256))
                         .arg(gen.bounded(256));

    const double d = perCallMicroseconds(domains, [&](const QString &q) {
        return config.serverForDomainName(q, true, false);
    });
    std::printf("serverForDomainName: %.2f us per call (target < 20 us)\n", d);
    const double ip = perCallMicroseconds(addresses, [&](const QString &q) {
        return config.serverForIP(q, true, false);
    });
    std::printf("serverForIP: %.2f us per call (target < 20 us)\n", ip);
    const double h = perCallMicroseconds(handles, [&](const QString &q) {
        return config.serverForHandle(q, true);
    });
    std::printf("serverForHandle: %.2f us per call (target < 20 us)\n", h);
    ServerListLocation::resetOverrides();
    return 0;
}
