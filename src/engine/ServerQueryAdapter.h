// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "config/ServerRecord.h"
#include "engine/InputClassifier.h"

// The query in a server's dialect. `text` is the query as the server's
// template makes it (what the log shows and a WHOIS server receives);
// `wire` is what goes into an HTTP request: the same template with the
// user's part percent-encoded for a GET target or form-encoded for a POST
// body, so a query can neither end the request target nor add parameters.
struct AdaptedQuery
{
    QString text;
    QString wire;
};

class ServerQueryAdapter
{
public:
    // Domain: truncated from the right by truncDomain, then domQuery.
    // IP: domQuery. Handle: asnPrefix in front of an AS number, then handleQuery.
    static AdaptedQuery adapt(const ServerRecord &server, ClassifiedQuery::Kind kind,
                              bool autonomousSystem, const QString &query);

    // The template's lowest-numbered place marker replaced by value; a
    // template without a marker stays as it is.
    static QString fillTemplate(const QString &queryTemplate, const QString &value);
    // Every character but the unreserved ones as %XX of its UTF-8 bytes.
    static QString percentEncoded(const QString &value);
    // application/x-www-form-urlencoded: the same, with "+" for a space.
    static QString formEncoded(const QString &value);
};
