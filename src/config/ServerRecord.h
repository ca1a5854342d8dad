// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// One server of the server list, a plain value record. Whoever fills a record
// sets every scalar; strings and lists start empty.
struct ServerRecord
{
    enum ServerType { Whois = 0, RWhois = 1, HttpGet = 2, HttpPost = 3, Rdap = 4 };

    QString name;            // host name, or a host-name pattern for mask servers
    bool isExact = true;     // named by "exactname" (and every built fallback record)
    qint32 port = 43;
    qint32 type = Whois;     // a ServerType
    QString domQuery;        // template for domain and IP queries, "%1" is the query
    QString handleQuery;     // template for handle and AS-number queries
    QString path;            // HTTP path of a gateway; base path of an RDAP service
    bool stripHtml = false;
    bool stripHtmlStupid = false;
    QString preStrip;        // pattern, "" for none
    qint32 truncDomain = -1; // -1 for no truncation
    bool utf8 = false;       // answers that are not valid UTF-8 are still read as UTF-8, not Latin-1
    bool asciiOnly = false;  // every character above 127 of an answer becomes a space
    QString asnPrefix;
    QString ipAdjustment;    // pattern with capture 1
    qint32 queryIntervalMs = -1; // the pause this server wants between two queries; -1 for none
    QStringList referralMasks;
    QStringList ipBlocks;
    QStringList ip6Blocks;   // IPv6 blocks in CIDR form, or "default"
    QStringList asBlocks;    // AS number ranges "first-last" or single numbers
    QStringList handles;
    QStringList domains;
    QStringList trashMasks;

    friend bool operator==(const ServerRecord &, const ServerRecord &) = default;
};
