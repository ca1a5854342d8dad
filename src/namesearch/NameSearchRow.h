// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "engine/LookupStatus.h"

// One name of a search as it ended. The verdict is the lookup's own;
// source says who gave it.
struct NameSearchRow
{
    Q_DECLARE_TR_FUNCTIONS(NameSearchRow)
public:
    enum class Source {
        Local,    // decided here without traffic: an invalid name, a TLD without service
        Dns,      // the DNS pre-check: NS records, or no answer at all
        Registry, // the registry's RDAP service or WHOIS server
        Cache,    // the registry's answer, as stored earlier
    };

    int position = 0; // of the name in the search
    QString name;     // as typed (Unicode for an international name)
    QString tld;
    LookupStatus status = LookupStatus::Failed;
    Source source = Source::Local;
    QString registrar;
    QString expires;  // as the facts give it (ISO date), empty when not read
    QString server;   // who answered; empty when nobody was asked
    QString note;     // why nothing was asked, or why nothing was learned
    QDateTime time;   // when the row ended, UTC

    // The word of the verdict in output: "available", "registered",
    // "registered (DNS)", "reserved", "unknown", "no_service", "invalid"...
    QString verdictWord() const;
    static QString sourceName(Source source);
    bool available() const { return status == LookupStatus::Available; }
};
