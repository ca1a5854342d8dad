// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// Short answers in the shapes registries give, each with the one verdict
// every front end must reach (the facts' status, the command line's exit
// status) and facts read from it. The query is the row's name; its answer
// writes it as NAME.
namespace AnswerKinds {

inline void addColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("status");   // of the facts
    QTest::addColumn<int>("exitStatus");   // of kestova-whois
    QTest::addColumn<QByteArray>("facts"); // JSON: keys checked, others not
}

// One kind: the query, its answer (NAME stands for the query), the status of
// the facts, the exit status of kestova-whois and facts the answer holds.
struct Kind
{
    const char *tag;
    const char *name;
    const char *answer;
    const char *status;
    int exitStatus;
    const char *facts = "{}";

    QByteArray text() const { return QByteArray(answer).replace("NAME", name); }
};

inline const Kind kinds[] = {
    // A "not found" whose terms describe the rate limit is a free name.
    {"not found, rate limit in the terms", "k1.test",
        "Domain not found.\r\n\r\nTerms of Use: Access to the whois service is rate limited. If too many queries "
        "are received from a single IP address within a specified time, the service will begin to reject further "
        "queries for a period of time to prevent disruption of service.\r\n",
        "available", 1},
    {"terms with limits above the not found", "k2.test",
        "% By submitting a query you agree to these terms of use. Queries to the Whois services\r\n"
        "% are throttled: too many queries from one address are refused for an hour.\r\n\r\n"
        "No match for \"NAME\".\r\n",
        "available", 1},
    {"refusal alone", "k3.test", "Your connection limit exceeded. Please slow down and try again later.\r\n",
        "throttled", 3},
    {"refusal ahead of a not found", "k4.test",
        "%% This is the Example Whois server.\r\n%%\r\n%% Too many requests...\r\n%%\r\n\r\n"
        "%% No entries found in the database.\r\n",
        "throttled", 3},
    {"negative naming the query", "k5.test", "Searching for NAME.\r\nNo records matching NAME found.\r\n",
        "available", 1},
    {"negative with an opening", "k6.test",
        "*****\r\n*  Welcome to the Whois Server   *\r\n*****\r\n% Unfortunately, No Results Were Found\r\n",
        "available", 1},
    {"negative in two languages", "k7.test", "Nincs találat / No match\r\n", "available", 1},
    {"negative then free", "k8.test",
        "% This is the ccTLD Whois server\r\n\r\nDomain NAME\r\n"
        "Data not found. This domain is available for registration.\r\n",
        "available", 1},
    {"status code", "k9.test",
        "version: 5.00\r\ndomain_name: NAME\r\nquery_status: 220 Available\r\n", "available", 1},
    {"servers under a heading with addresses", "n1.test",
        "Domain name:\r\n    NAME\r\n\r\nRegistrant:\r\n    Example Ltd\r\n\r\n"
        "Name servers:\r\n    ns1.example.net    192.0.2.1\r\n    ns2.example.net\r\n\r\n"
        "Relevant dates:\r\n    Registered on: 05-Dec-2001\r\n",
        "registered", 0, R"({"nameservers":["ns1.example.net","ns2.example.net"],"created":"2001-12-05"})"},
    {"nserver lines, the domain's own host name", "n2.test",
        "domain:     NAME\r\nHostname:   NAME\r\nnserver:    ns1.example.net 192.0.2.1\r\n"
        "nserver:    ns2.example.net\r\ncreated:    01.02.2003\r\n",
        "registered", 0, R"({"nameservers":["ns1.example.net","ns2.example.net"],"created":"2003-02-01"})"},
    {"dates in several formats", "d1.test",
        "Domain Name: NAME\r\nRecord created: 20030102\r\nExpiry date: 2025/06/30 12:00:00\r\n"
        "changed: 15-Mar-2020\r\nRegistrar: Example Registrar\r\n",
        "registered", 0,
        R"({"created":"2003-01-02","expires":"2025-06-30T12:00:00Z","updated":"2020-03-15","registrar":"Example Registrar"})"},
    {"labels in two languages", "d2.test",
        "Nome de domínio / Domain Name: NAME\r\nData de registo / Creation Date (dd/mm/yyyy): 09/01/2003\r\n"
        "Data de expiração / Expiration Date (dd/mm/yyyy): 28/02/2030\r\n\r\nNameserver Information\r\n"
        "   Nameserver: NAME\tNS\tns1.example.net.\r\n   Nameserver: NAME\tNS\tns2.example.net.\r\n",
        "registered", 0,
        R"({"created":"2003-01-09","expires":"2030-02-28","nameservers":["ns1.example.net","ns2.example.net"]})"},
    {"spaced labels and a state with its end", "d3.test",
        "domain:     NAME\r\nstatus:     OK-UNTIL 20300903121852\r\nnserver:    ns1.example.net\r\n"
        "created:    0-EXAMPLE 20020903000000\r\n",
        "registered", 0, R"({"created":"2002-09-03T00:00:00Z","expires":"2030-09-03T12:18:52Z"})"},
    {"registrar in another script", "r1.test",
        "Domain Name: NAME\r\nRegistrar: ООО «Регистратор»\r\nCreation Date: 2001-01-01\r\n", "registered", 0,
        R"({"registrar":"ООО «Регистратор»"})"},
};

inline void addRows()
{
    addColumns();
    for (const Kind &k : kinds)
        QTest::newRow(k.tag) << QString::fromLatin1(k.name) << k.text() << QString::fromLatin1(k.status)
                             << k.exitStatus << QByteArray(k.facts);
}

} // namespace AnswerKinds
