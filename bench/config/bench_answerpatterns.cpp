// SPDX-License-Identifier: GPL-3.0-or-later
// The server list's patterns on answers of growing size: no-match detection
// with every pattern of the shipped list, and the removal of one registry's
// legal notices. Both search long answers a window at a time under a
// deadline; this shows what that costs on ordinary answers.

#include <cstdio>

#include "config/ServerList.h"
#include "engine/TrashRemover.h"
#include "support/BenchServerLists.h"
#include "support/BenchTiming.h"

namespace {

// A registry answer with its notices, as a whole answer of about that many
// bytes: the record repeated, the notices once at the end.
QString answerOf(qsizetype bytes)
{
    const QString record = QStringLiteral(
        "   Domain Name: EXAMPLE.COM\n   Registry Domain ID: 2336799_DOMAIN_COM-VRSN\n"
        "   Registrar WHOIS Server: whois.example.net\n   Updated Date: 2024-05-01T10:00:00Z\n"
        "   Name Server: A.IANA-SERVERS.NET\n   DNSSEC: signedDelegation\n\n");
    const QString notices = QStringLiteral(
        "NOTICE: The expiration date displayed in this record is the date the\n"
        "registrar's sponsorship of the domain name registration in the registry is\n"
        "currently set to expire.\n\n"
        "TERMS OF USE: You are not authorized to access or query our Whois\n"
        "database through the use of electronic processes that are high-volume and\n"
        "automated except as reasonably necessary to register domain names.\n\n");
    return record.repeated(std::max<qsizetype>(1, bytes / record.size())) + notices;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchServerLists lists(argc, argv);

    const std::shared_ptr<const ServerList> configList = ServerList::read(QStringLiteral(KESTOVA_SOURCE_DIR "/data/serverslist.xml"));
    if (!configList)
        return 1;
    const ServerList &config = *configList;
    const ServerRecord *registry = config.serverForName(QStringLiteral("whois.verisign-grs.com"));
    if (!registry) {
        std::fprintf(stderr, "shipped list without whois.verisign-grs.com\n");
        return 1;
    }

    std::printf("%10s %16s %16s\n", "answer", "no-match (ms)", "trash (ms)");
    for (const qsizetype bytes : {qsizetype(4) << 10, qsizetype(64) << 10, qsizetype(1) << 20,
                                  qsizetype(4) << 20}) {
        const QString answer = answerOf(bytes);
        bool notFound = true;
        const double noMatchMs = bestOf(5, [&] { notFound = config.isNotFoundAnswer(answer); });
        qsizetype kept = 0;
        const double trashMs = bestOf(5, [&] {
            QString text = answer;
            TrashRemover::remove(registry->trashMasks, text);
            kept = text.size();
        });
        std::printf("%8lld K %16.2f %16.2f%s\n", qlonglong(answer.size() >> 10), noMatchMs, trashMs,
                    notFound || kept >= answer.size() ? "   (unexpected result)" : "");
    }
    return 0;
}
