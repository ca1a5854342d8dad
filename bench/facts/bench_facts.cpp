// SPDX-License-Identifier: GPL-3.0-or-later
// Facts read from 1,000 answers of about 4 KB each, in the layouts of several
// kinds of registry (ICANN gTLD, Nominet's indented sections, DENIC, RPSL,
// JPRS's bracket labels), each with its terms of use, and "not found" answers
// whose terms come in short lines, each of which the general availability
// rule reads. Prints the median time of one pass over the thousand answers;
// the aim is under 100 ms.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "facts/FactCollector.h"
#include "facts/FactLabels.h"

namespace {

constexpr int answers = 1000;
constexpr int rounds = 7;
constexpr int answerSize = 4096;

const char *const layouts[] = {
    "Domain Name: NAME%1.COM\nRegistry Domain ID: %1_DOMAIN_COM-VRSN\nRegistrar WHOIS Server: whois.registrar.example\n"
    "Updated Date: 2024-08-14T07:01:34Z\nCreation Date: 1995-08-14T04:00:00Z\nRegistry Expiry Date: 2030-08-13T04:00:00Z\n"
    "Registrar: Example Registrar, Inc.\nRegistrar IANA ID: 292\nRegistrar Abuse Contact Email: abuse@registrar.example\n"
    "Registrar Abuse Contact Phone: +1.5555550100\nDomain Status: clientTransferProhibited https://icann.org/epp#clientTransferProhibited\n"
    "Name Server: NS1.EXAMPLE.NET\nName Server: NS2.EXAMPLE.NET\nDNSSEC: unsigned\n"
    ">>> Last update of whois database: 2024-09-01T10:00:00Z <<<\n\n",
    "\n    Domain name:\n        name%1.co.uk\n\n    Registrar:\n        Example Ltd [Tag = EXAMPLE]\n        URL: https://x.example\n\n"
    "    Relevant dates:\n        Registered on: 05-Dec-2001\n        Expiry date:  05-Dec-2030\n        Last updated:  23-Oct-2023\n\n"
    "    Registration status:\n        Registered until expiry date.\n\n    Name servers:\n        ns1.example.net\n"
    "        ns2.example.net      192.0.2.1\n\n",
    "Domain: name%1.de\nNserver: ns1.example.net\nNserver: ns2.example.net\nStatus: connect\n"
    "Changed: 2018-03-12T21:44:25+01:00\n\n[Tech-C]\nType: PERSON\nName: Hostmaster\nChanged: 2011-08-10T17:09:10+02:00\n\n",
    "domain:      name%1.fr\nstatus:      ACTIVE\nregistrar:   EXAMPLE SAS\nExpiry Date: 2026-12-30T17:16:48Z\n"
    "created:     2000-07-26T22:00:00Z\nlast-update: 2025-12-03T10:12:00Z\nnserver:     ns1.example.net\nsource:      FRNIC\n\n"
    "nic-hdl:     ANO00-FRNIC\ntype:        ORGANIZATION\ncontact:     Example\ncountry:     FR\nchanged:     2024-06-11T20:04:33Z\n\n",
    "Domain Information:\na. [Domain Name]                NAME%1.JP\ng. [Organization]               Example K.K.\n"
    "p. [Name Server]                ns1.example.jp\np. [Name Server]                ns2.example.jp\n"
    "[Registered Date]               2019/09/27\n[Last Update]                   2024/10/01 01:00:44 (JST)\n\n",
};

// A "not found" in a form no registry table lists, above a notice in lines
// short enough for the general rule to read each one.
const char notFound[] = "\"name%1.example\" not found.\n\n";
const char notice[] =
    "% The WHOIS service is provided for information purposes only and the\n"
    "% registry does not guarantee its accuracy. A name that is not found may\n"
    "% still be reserved; by submitting a query you agree to these terms.\n";

const char terms[] =
    "The data in this record is provided for information purposes only, and does not guarantee its accuracy. "
    "By submitting a query you agree to use the data only for lawful purposes; you may not use it to allow, "
    "enable, or otherwise support the transmission of mass unsolicited commercial advertising.\n";

QStringList makeAnswers()
{
    QStringList list;
    const int kinds = int(std::size(layouts)) + 1;
    for (int i = 0; i < answers; ++i) {
        const bool free = i % kinds == kinds - 1;
        QString text = QString::fromLatin1(free ? notFound : layouts[i % kinds]).arg(i);
        while (text.size() < answerSize)
            text += QString::fromLatin1(free ? notice : terms);
        list << text;
    }
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList texts = makeAnswers();
    const FactLabels &labels = FactLabels::shipped();
    std::vector<qint64> times;
    int registered = 0;
    int available = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        registered = 0;
        available = 0;
        for (const QString &text : texts) {
            FactCollector collector(labels);
            collector.addChunk({QStringLiteral("whois.example"), text, AnswerVerdict::Answer, true});
            const Availability availability = collector.facts().domain.availability;
            registered += availability == Availability::Registered;
            available += availability == Availability::Available;
        }
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("facts of %d answers of ~%d bytes: median %.1f ms (%d read as registered, %d as available)\n",
                answers, answerSize, times[times.size() / 2] / 1e6, registered, available);
    return 0;
}
