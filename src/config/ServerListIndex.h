// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <array>
#include <map>
#include <mutex>
#include <vector>

#include "config/ListPattern.h"

struct ServerRecord;

// The lookups of a loaded server list, answered without walking every entry.
// Entries that are plain text (the usual "\.co\.uk" domain suffix, a literal
// handle, a literal handle prefix or suffix: see ListPatternShape) sit in hash
// tables; address blocks (see AddressBlock) sit in one table per prefix
// length; only real patterns are scanned, longest first, so the scan stops at
// the first match that can still win.
// The answers are those of walking every entry in list order.
//
// Each kind of lookup builds its tables on first use, once: a run that looks
// up one domain never builds the address, handle or AS tables. Afterwards the
// tables are only read (a pattern compiles itself on first use and disables
// itself atomically when the engine abandons a match; the no-match patterns
// are sifted once, on first use). Any thread. The records must outlive the index.
class ServerListIndex
{
public:
    // exact: the exact servers in key order; masks: the mask servers in file order.
    ServerListIndex(const std::vector<const ServerRecord *> &exact,
                    const std::vector<const ServerRecord *> &masks,
                    const QStringList &notFoundMasks);

    const ServerRecord *byName(const QString &host) const;
    const ServerRecord *byDomain(const QString &domain, bool useDefault, bool includeMasks) const;
    const ServerRecord *byHandle(const QString &handle, bool useDefault) const;
    // prefix: the length of the block that matched; 0 for the default.
    const ServerRecord *byIP(const QString &address, bool useDefault, bool includeMasks,
                                  int *prefix = nullptr) const;
    // The exact server whose AS block holds number; the smallest block wins,
    // of equal ones the first in list order. span: the size of that block.
    const ServerRecord *byAsNumber(quint32 number, quint64 *span = nullptr) const;
    bool isNotFound(const QString &answer, int budgetMs = ListPattern::searchBudgetMs) const;

private:
    struct Hit
    {
        int length = -1; // entry length (domains) or -1 for none
        int seq = 0;     // position in the list walk
        const ServerRecord *record = nullptr;
        bool found() const { return record != nullptr; }
    };
    struct PatternEntry
    {
        ListPattern pattern;
        Hit hit;
        // Text every match starts or ends with; a subject without it is
        // skipped without running the pattern.
        QString head;
        QString tail;
        bool mayMatch(const QString &subject, Qt::CaseSensitivity cs) const
        {
            return subject.endsWith(tail, cs) && subject.startsWith(head, cs);
        }
    };

    struct LiteralTable
    {
        QHash<QString, Hit> entries;
        QList<int> lengths;
    };
    struct DomainPart
    {
        LiteralTable literals;
        LiteralTable foldedLiterals; // keys case-folded
        void addLiteral(LiteralTable &table, const QString &literal, const Hit &hit);
        std::vector<PatternEntry> patterns; // longest first, then list order
        const ServerRecord *lastDefault = nullptr;
        Hit search(const QString &domain) const;
    };
    // The address blocks of one family, one table per prefix length.
    template <typename Net, int Bits>
    struct BlockPart
    {
        using Parse = bool (*)(const QString &entry, Net *net, int *prefix);
        std::array<QHash<Net, const ServerRecord *>, Bits + 1> byPrefix;
        QList<int> prefixes; // longest first
        const ServerRecord *lastDefault = nullptr;
        void add(const std::vector<const ServerRecord *> &records,
                 QStringList ServerRecord::*entries, Parse parse);
        // masked(p) is the address with all but its first p bits cleared.
        template <typename Masked>
        const ServerRecord *search(const Masked &masked, int *matched) const;
    };
    // Exact servers before mask servers, for one address family.
    template <typename Net, int Bits>
    struct BlockFamily
    {
        BlockPart<Net, Bits> exact;
        BlockPart<Net, Bits> masks;
        void add(const std::vector<const ServerRecord *> &exactRecords,
                 const std::vector<const ServerRecord *> &maskRecords,
                 QStringList ServerRecord::*entries, typename BlockPart<Net, Bits>::Parse parse);
        template <typename Masked>
        const ServerRecord *search(const Masked &masked, bool includeMasks, int *matched) const;
        const ServerRecord *lastDefault(bool includeMasks) const;
    };

    // The tables below are filled by these, each under its flag.
    void buildNames() const;
    void buildDomains() const;
    void buildBlocks() const;
    void addDomains(DomainPart &part, const std::vector<const ServerRecord *> &records,
                    int &seq) const;
    const ServerRecord *byIP6(const Q_IPV6ADDR &ip, bool useDefault, bool includeMasks,
                                   int *prefix) const;
    void addHandles() const;
    void addAsBlocks() const;

    const std::vector<const ServerRecord *> exactRecords;
    const std::vector<const ServerRecord *> maskRecords;
    mutable std::once_flag namesBuilt;
    mutable std::once_flag domainsBuilt;
    mutable std::once_flag blocksBuilt;
    mutable std::once_flag handlesBuilt;
    mutable std::once_flag asBlocksBuilt;

    mutable QHash<QString, const ServerRecord *> exactNames;
    mutable std::vector<std::pair<ListPattern, const ServerRecord *>> maskNames;

    mutable DomainPart exactDomains;
    mutable DomainPart maskDomains;

    mutable BlockFamily<quint32, 32> blocks;
    mutable BlockFamily<QByteArray, 128> blocks6;

    // AS blocks flattened into disjoint segments keyed by their first number,
    // each carrying the block that wins there.
    struct AsSegment
    {
        quint32 last = 0;
        quint64 span = 0;
        const ServerRecord *record = nullptr;
    };
    mutable std::map<quint32, AsSegment> asSegments;

    // Handles: exact servers only, first match in list order wins.
    mutable QHash<QString, Hit> handleLiterals;
    mutable QHash<QString, Hit> handleSuffixes;
    mutable QHash<QString, Hit> handlePrefixes;
    mutable QList<int> handleSuffixLengths;
    mutable QList<int> handlePrefixLengths;
    mutable std::vector<PatternEntry> allHandlePatterns; // every entry, list order
    mutable std::vector<int> handlePatterns;             // the real patterns among them
    mutable const ServerRecord *lastHandleDefault = nullptr;

    std::vector<ListPattern> notFoundPatterns;
    const std::vector<const ListPattern *> &usableNotFoundPatterns() const;
    mutable std::once_flag notFoundChecked;
    mutable std::vector<const ListPattern *> usableNotFound;
};
