// SPDX-License-Identifier: GPL-3.0-or-later
// The routing service's answer read into the synopsis.
#include "FuzzSupport.h"
#include "synopsis/RoutingReport.h"

// Decodes the input into lines, builds one report from them for a fixed host name and address,
// then asks that report for its sentences, whose text is dropped.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RoutingReport report = RoutingReport::fromAnswer(
        KestovaFuzz::lines(data, size), QStringLiteral("mail.example.net"), QStringLiteral("192.0.2.1"));
    report.routingSentence(QStringLiteral("192.0.2.1"));
    report.interceptSentence();
    return 0;
}
