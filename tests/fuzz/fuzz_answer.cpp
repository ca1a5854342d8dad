// SPDX-License-Identifier: GPL-3.0-or-later
// A server's answer as smart resolution reads it: referrals by the patterns of
// the shipped list, the no-match test, trash removal and the textual HTML
// stripping of gateway pages.
#include <QRegularExpression>

#include "FuzzSupport.h"
#include "config/ServerListLocation.h"
#include "config/ServerList.h"
#include "engine/CompiledPatterns.h"
#include "engine/ReferralScanner.h"
#include "engine/TrashRemover.h"
#include "engine/ResponseFilters.h"

namespace {
std::shared_ptr<const ServerList> config;
QList<const ServerRecord *> referring; // servers whose answers are scanned for referrals
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    config = ServerList::read(ServerListLocation::shippedListPath());
    QSet<QStringList> seen;
    for (const auto &[name, server] : config->exactServerMap()) {
        if ((!server->referralMasks.isEmpty() || !server->trashMasks.isEmpty()
             || !server->preStrip.isEmpty())
            && !seen.contains(server->referralMasks + server->trashMasks + QStringList{server->preStrip})) {
            seen.insert(server->referralMasks + server->trashMasks + QStringList{server->preStrip});
            referring << server.get();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (referring.isEmpty() || size == 0)
        return 0;
    // The first byte picks the server whose patterns read the answer.
    const ServerRecord &server = *referring.at(data[0] % referring.size());
    const QString answer = KestovaFuzz::lines(data + 1, size - 1).join(QLatin1Char('\n'));

    ReferralScanner::find(answer, server.referralMasks, server.name,
                          [](const Referral &r) { return !r.host.isEmpty(); });
    config->isNotFoundAnswer(answer);
    // Trash removal and page cutting as smart resolution applies them.
    QString text = answer;
    TrashRemover::remove(server.trashMasks, text);
    TrashRemover::holdsRecordLine(text);
    if (!server.preStrip.isEmpty()) {
        const QRegularExpression cut = CompiledPatterns::search(server.preStrip, false);
        if (cut.isValid()) {
            QString page = answer;
            ResponseFilters::preStrip(page, cut, TrashRemover::budgetMs);
        }
    }
    QString stripped = answer;
    ResponseFilters::stripHTML(stripped, true);
    return 0;
}
