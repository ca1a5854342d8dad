// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListIndex.h"

#include <QDebug>
#include <QHostAddress>

#include <algorithm>

#include "common/WindowedSearch.h"
#include "config/AddressBlock.h"
#include "config/ListPatternShape.h"
#include "config/ServerRecord.h"

namespace {

// Finds the server record for a host name, domain, handle, IP address or AS number in tables built
// from the entry lists of the records. Each kind of table is built under std::call_once by the
// first lookup that needs it, so a lookup pays only for its own kind and concurrent callers wait
// for one build. Simple domain and handle entries go to hash tables and the rest stay patterns; a
// sequence number taken in list order settles ties between the two. The tables hold plain record
// pointers, so the records must outlive the index.
const QString defaultEntry = QStringLiteral("default");

// The whitespace of "\S" without Unicode properties: ASCII only.
bool isPatternSpace(QChar c)
{
    // Characters outside ASCII, such as the no-break space U+00A0, count as not white space, just
    // as they do for the patterns.
    const char16_t u = c.unicode();
    return u == ' ' || (u >= 0x09 && u <= 0x0D);
}

// Keeps the list ascending and free of duplicates. The lookups rely on the order: they stop at the
// first length greater than the text.
void insertSorted(QList<int> &list, int value)
{
    const auto it = std::lower_bound(list.begin(), list.end(), value);
    if (it == list.end() || *it != value)
        list.insert(it, value);
}

} // namespace

// Files each block under its prefix length and network, so that a search needs one hash probe per
// prefix length in use.
template <typename Net, int Bits>
void ServerListIndex::BlockPart<Net, Bits>::add(const std::vector<const ServerRecord *> &records,
                                                QStringList ServerRecord::*entries, Parse parse)
{
    for (const ServerRecord *r : records) {
        for (const QString &entry : r->*entries) {
            // A default is not a block. Each later one overwrites the one before, so the last
            // record to list it wins, unlike equal blocks.
            if (entry == defaultEntry) {
                lastDefault = r;
                continue;
            }
            Net net{};
            int prefix = 0;
            if (!parse(entry, &net, &prefix))
                continue;
            // Of equal prefixes the first found wins.
            if (!byPrefix[prefix].contains(net))
                byPrefix[prefix].insert(net, r);
            if (!prefixes.contains(prefix))
                prefixes.append(prefix);
        }
    }
    // Longest prefix first makes the first hit of search() the most specific one: an address
    // inside both a /24 and a /8 gets the record of the /24.
    std::sort(prefixes.begin(), prefixes.end(), std::greater<int>());
}

template <typename Net, int Bits>
template <typename Masked>
const ServerRecord *ServerListIndex::BlockPart<Net, Bits>::search(const Masked &masked, int *matched) const
{
    for (int p : prefixes) {
        const auto it = byPrefix[p].constFind(masked(p));
        if (it != byPrefix[p].cend()) {
            *matched = p;
            return *it;
        }
    }
    return nullptr;
}

template <typename Net, int Bits>
void ServerListIndex::BlockFamily<Net, Bits>::add(const std::vector<const ServerRecord *> &exactRecords,
                                                  const std::vector<const ServerRecord *> &maskRecords,
                                                  QStringList ServerRecord::*entries,
                                                  typename BlockPart<Net, Bits>::Parse parse)
{
    exact.add(exactRecords, entries, parse);
    masks.add(maskRecords, entries, parse);
}

// An exact record wins over a mask record even when the mask's block is narrower: an exact /8
// beats a mask /24. Masks are asked only when no exact block holds the address.
template <typename Net, int Bits>
template <typename Masked>
const ServerRecord *ServerListIndex::BlockFamily<Net, Bits>::search(const Masked &masked,
                                                                         bool includeMasks, int *matched) const
{
    if (const ServerRecord *r = exact.search(masked, matched))
        return r;
    return includeMasks ? masks.search(masked, matched) : nullptr;
}

// Defaults go the other way round from blocks: with masks included, the default of a mask record
// comes before that of an exact one. Null when neither part has one.
template <typename Net, int Bits>
const ServerRecord *ServerListIndex::BlockFamily<Net, Bits>::lastDefault(bool includeMasks) const
{
    return includeMasks && masks.lastDefault ? masks.lastDefault : exact.lastDefault;
}

ServerListIndex::ServerListIndex(const std::vector<const ServerRecord *> &exact,
                                 const std::vector<const ServerRecord *> &masks,
                                 const QStringList &notFoundMasks)
    : exactRecords(exact)
    , maskRecords(masks)
{
    // The container must be left alone after this loop, because usableNotFoundPatterns() hands out
    // pointers to its elements.
    for (const QString &mask : notFoundMasks)
        notFoundPatterns.emplace_back(mask, ListPattern::Search, true, "no-match");
}

// Of exact records with the same name the last one stays. Masks keep their list order, which
// byName() uses as their precedence.
void ServerListIndex::buildNames() const
{
    for (const ServerRecord *r : exactRecords)
        exactNames.insert(r->name, r);
    for (const ServerRecord *r : maskRecords)
        maskNames.emplace_back(ListPattern(r->name, ListPattern::WholeMatch, false, "server name"), r);
}

void ServerListIndex::buildDomains() const
{
    int seq = 0;
    addDomains(exactDomains, exactRecords, seq);
    addDomains(maskDomains, maskRecords, seq);
}

// Defaults for IPv4 and IPv6 end up in separate families, which lets byIP6() prefer the IPv6 one.
void ServerListIndex::buildBlocks() const
{
    blocks.add(exactRecords, maskRecords, &ServerRecord::ipBlocks, &AddressBlock::parse4);
    blocks6.add(exactRecords, maskRecords, &ServerRecord::ip6Blocks, &AddressBlock::parse6);
}

const std::vector<const ListPattern *> &ServerListIndex::usableNotFoundPatterns() const
{
    // Compiled when the first answer is checked, not when the list is read:
    // a run that only chooses a server never needs them.
    std::call_once(notFoundChecked, [this] {
        for (const ListPattern &p : notFoundPatterns) {
            if (!p.isUsable())
                continue;
            // A pattern that matches the empty string is found in every answer and
            // would turn every answer into a no-match answer.
            if (p.matches(QString())) {
                // Being inside the call_once, this warns once per index and not once per answer.
                qWarning().noquote()
                    << QStringLiteral("Server list: skipping no-match pattern \"%1\", which matches any answer")
                           .arg(p.source());
                continue;
            }
            usableNotFound.push_back(&p);
        }
    });
    return usableNotFound;
}

// Splits the entries of one part into literal tables and patterns. Both carry the same kind of
// Hit, so search() can rank a literal against a pattern by entry length and then by list order.
void ServerListIndex::addDomains(DomainPart &part, const std::vector<const ServerRecord *> &records,
                                 int &seq) const
{
    for (const ServerRecord *r : records) {
        for (const QString &entry : r->domains) {
            const int order = seq++;
            if (entry == defaultEntry) {
                part.lastDefault = r;
                continue;
            }
            // An empty entry never beats the starting length of 0.
            if (entry.isEmpty())
                continue;
            // The length is that of the entry as written, pattern characters included: \.uk counts
            // 4. It is a rank, and need not equal the length of the literal taken from it.
            const Hit hit{int(entry.size()), order, r};
            QString literal;
            bool ignoreCase = false;
            if (ListPatternShape::domainLiteral(entry, &literal, &ignoreCase)) {
                // Keys of the folded table must be folded exactly as search() folds the end of the
                // domain, or they are never found.
                part.addLiteral(ignoreCase ? part.foldedLiterals : part.literals,
                                ignoreCase ? literal.toCaseFolded() : literal, hit);
                continue;
            }
            PatternEntry pe{ListPattern(QStringLiteral("^\\S*") + entry, ListPattern::WholeMatch, false,
                                        "domain"),
                            hit, QString(), QString()};
            QString head;
            // The "^\S*" in front leaves no head.
            ListPatternShape::requiredAffixes(entry, &head, &pe.tail);
            part.patterns.push_back(std::move(pe));
        }
    }
    // search() returns the first pattern that matches, so the longest entries must come first. The
    // stable sort leaves entries of equal length in list order, so the earlier one wins.
    std::stable_sort(part.patterns.begin(), part.patterns.end(),
                     [](const PatternEntry &a, const PatternEntry &b) {
                         return a.hit.length > b.hit.length;
                     });
}

// Every entry except a default is kept as a pattern in list order, and those of a simple shape are
// also put in a hash table. byHandle() uses the tables for plain ASCII handles and the full
// pattern list for the others.
void ServerListIndex::addHandles() const
{
    const std::vector<const ServerRecord *> &records = exactRecords;
    int seq = 0;
    // Two entries can share a key. Keeping the first preserves the rule that the earliest entry in
    // the list wins.
    auto keepFirst = [](QHash<QString, Hit> &table, const QString &key, const Hit &hit) {
        if (!table.contains(key))
            table.insert(key, hit);
    };
    for (const ServerRecord *r : records) {
        for (const QString &entry : r->handles) {
            const int order = seq++;
            if (entry == defaultEntry) {
                lastHandleDefault = r;
                continue;
            }
            // Length plays no part for handles, so it stays 0 and only the order decides.
            const Hit hit{0, order, r};
            PatternEntry pe{ListPattern(entry, ListPattern::WholeMatch, true, "handle"), hit, QString(),
                            QString()};
            ListPatternShape::requiredAffixes(entry, &pe.head, &pe.tail);
            // Affixes are compared without case only where that is plain ASCII.
            if (!ListPatternShape::isAscii(pe.head) || !ListPatternShape::isAscii(pe.tail)) {
                pe.head.clear();
                pe.tail.clear();
            }
            // This must come before the switch, whose Pattern case takes the index of the last
            // element.
            allHandlePatterns.push_back(std::move(pe));
            QString literal;
            switch (ListPatternShape::handleShape(entry, &literal)) {
            case ListPatternShape::Shape::Literal:
                // byHandle() looks up a lower-cased handle in these tables, so the keys must be in
                // lower case to be found.
                keepFirst(handleLiterals, literal, hit);
                break;
            case ListPatternShape::Shape::Suffix:
                keepFirst(handleSuffixes, literal, hit);
                insertSorted(handleSuffixLengths, int(literal.size()));
                break;
            case ListPatternShape::Shape::Prefix:
                keepFirst(handlePrefixes, literal, hit);
                insertSorted(handlePrefixLengths, int(literal.size()));
                break;
            case ListPatternShape::Shape::Pattern:
                handlePatterns.push_back(int(allHandlePatterns.size()) - 1);
                break;
            }
        }
    }
}

// Cuts blocks that may overlap into segments that do not, each owned by the smallest block
// covering it. With 150-160 and 100-200, the first is placed whole and the second gets 100-149 and
// 161-200.
void ServerListIndex::addAsBlocks() const
{
    const std::vector<const ServerRecord *> &records = exactRecords;
    struct Block
    {
        quint32 first;
        quint32 last;
        int seq;
        const ServerRecord *record;
        // Computed in 64 bits because the range 0 to 4294967295 holds 2^32 numbers, one more than
        // a quint32 can count.
        quint64 span() const { return quint64(last) - first + 1; }
    };
    std::vector<Block> all;
    int seq = 0;
    for (const ServerRecord *r : records) {
        for (const QString &entry : r->asBlocks) {
            Block b{0, 0, seq++, r};
            if (AddressBlock::parseAsRange(entry, &b.first, &b.last))
                all.push_back(b);
        }
    }
    // Smallest first: each block then fills only what smaller ones left free.
    std::stable_sort(all.begin(), all.end(), [](const Block &a, const Block &b) {
        return a.span() < b.span() || (a.span() == b.span() && a.seq < b.seq);
    });
    for (const Block &b : all) {
        std::vector<std::pair<quint32, quint32>> gaps;
        // The cursor is the first number of the block not yet dealt with. It is 64 bits wide so
        // that, after a segment ending at 4294967295, it moves past the end instead of wrapping to
        // 0.
        quint64 cursor = b.first;
        // upper_bound() skips a segment that starts at or before the block. That segment matters
        // only when it reaches into the block, so the walk steps back for it just then.
        auto it = asSegments.upper_bound(b.first);
        if (it != asSegments.begin() && std::prev(it)->second.last >= b.first)
            it = std::prev(it);
        for (; it != asSegments.end() && it->first <= b.last && cursor <= b.last; ++it) {
            // The subtraction cannot wrap: a segment that starts after the cursor starts at 1 or
            // higher.
            if (cursor < it->first)
                gaps.emplace_back(quint32(cursor), it->first - 1);
            cursor = quint64(it->second.last) + 1;
        }
        if (cursor <= b.last)
            gaps.emplace_back(quint32(cursor), b.last);
        // Gaps are inserted only after the walk, which therefore sees segments of earlier blocks
        // alone. Each piece keeps the span of its whole block: both 100-149 and 161-200 report
        // 101.
        for (const auto &[first, last] : gaps)
            asSegments.emplace(first, AsSegment{last, b.span(), b.record});
    }
}

// Returns null for a number that no block holds, and then leaves span untouched. Otherwise span
// gets the size of the whole block, by which a caller can judge how specific the answer is.
const ServerRecord *ServerListIndex::byAsNumber(quint32 number, quint64 *span) const
{
    std::call_once(asBlocksBuilt, [this] { addAsBlocks(); });
    // The segment before the upper bound is the last one starting at or before the number. As
    // segments never overlap, no other can hold it, and one check of its end is enough.
    auto it = asSegments.upper_bound(number);
    if (it == asSegments.begin())
        return nullptr;
    --it;
    if (number > it->second.last)
        return nullptr;
    if (span)
        *span = it->second.span;
    return it->second.record;
}

const ServerRecord *ServerListIndex::byName(const QString &host) const
{
    std::call_once(namesBuilt, [this] { buildNames(); });
    // This lookup is case-sensitive. A host without an exact record yields null here and goes on
    // to the masks, where the first match in list order wins.
    if (const ServerRecord *r = exactNames.value(host))
        return r;
    for (const auto &[pattern, record] : maskNames)
        if (pattern.matches(host))
            return record;
    return nullptr;
}

// Different entries can come down to the same literal. The one with the longer entry text replaces
// the other; at equal length the earlier stays, since entries arrive in list order.
void ServerListIndex::DomainPart::addLiteral(LiteralTable &table, const QString &literal, const Hit &hit)
{
    auto it = table.entries.find(literal);
    if (it == table.entries.end()) {
        table.entries.insert(literal, hit);
        insertSorted(table.lengths, int(literal.size()));
    } else if (hit.length > it->length) {
        *it = hit;
    }
}

// The best hit is the one with the longest entry, and among equals the one listed first. Only
// domain endings of a length that occurs in a table are looked up. Without a match the returned
// Hit is not found().
ServerListIndex::Hit ServerListIndex::DomainPart::search(const QString &domain) const
{
    Hit best;
    const int len = int(domain.size());
    // Stays at the full length when there is no white space, so the check below then passes for
    // every ending.
    int firstSpace = len;
    for (int i = 0; i < len; ++i) {
        if (isPatternSpace(domain.at(i))) {
            firstSpace = i;
            break;
        }
    }
    // The entry matches when the domain ends with its text and what comes
    // before holds no white space.
    for (const LiteralTable *table : {&literals, &foldedLiterals}) {
        for (int k : table->lengths) {
            if (k > len)
                break;
            // len - k characters come before the ending. For "a b.uk" and k = 3 that is 3, past
            // the space at index 1, so the entry is no match. A longer ending may still take in
            // the space, hence continue and not break.
            if (len - k > firstSpace)
                continue;
            const QString tail = table == &literals ? domain.right(k) : domain.right(k).toCaseFolded();
            const auto it = table->entries.constFind(tail);
            if (it == table->entries.cend())
                continue;
            if (!best.found() || it->length > best.length || (it->length == best.length && it->seq < best.seq))
                best = *it;
        }
    }
    // Patterns run only while they can still beat the literal found. With a literal of length 4, a
    // pattern of length 7 is tried, while one of length 3, or of length 4 but listed later, ends
    // the loop.
    for (const PatternEntry &pe : patterns) {
        if (best.found()
            && (pe.hit.length < best.length || (pe.hit.length == best.length && pe.hit.seq > best.seq)))
            break;
        if (pe.mayMatch(domain, Qt::CaseSensitive) && pe.pattern.matches(domain))
            return pe.hit;
    }
    return best;
}

const ServerRecord *ServerListIndex::byDomain(const QString &domain, bool useDefault,
                                                   bool includeMasks) const
{
    std::call_once(domainsBuilt, [this] { buildDomains(); });
    // Every pattern fails on text that is not valid UTF-16.
    if (domain.isValidUtf16()) {
        Hit best = exactDomains.search(domain);
        if (includeMasks) {
            const Hit m = maskDomains.search(domain);
            // A mask must have a strictly longer entry to win; at equal length the exact record
            // stays.
            if (m.found() && (!best.found() || m.length > best.length))
                best = m;
        }
        if (best.found())
            return best.record;
    }
    if (!useDefault)
        return nullptr;
    // Reached also for a domain that is not valid UTF-16, which can thus still get a default. Here
    // masks come before exact records.
    if (includeMasks && maskDomains.lastDefault)
        return maskDomains.lastDefault;
    return exactDomains.lastDefault;
}

// The earliest matching entry in the list wins, whatever its shape. The tables and patterns are
// only a faster way to the result that trying every pattern in order would give.
const ServerRecord *ServerListIndex::byHandle(const QString &handle, bool useDefault) const
{
    std::call_once(handlesBuilt, [this] { addHandles(); });
    Hit best;
    bool tablesApply = true;
    for (QChar c : handle) {
        // The tables compare ASCII letters without case; other characters have
        // case rules of their own, and "." stops at a line feed.
        if (c.unicode() >= 0x80 || c == QLatin1Char('\n')) {
            tablesApply = false;
            break;
        }
    }
    if (tablesApply) {
        const QString h = handle.toLower();
        const int len = int(h.size());
        auto take = [&best](const QHash<QString, Hit> &table, const QString &key) {
            const auto it = table.constFind(key);
            // A hit replaces the best one only if it is listed earlier, so the order in which the
            // tables are asked does not matter.
            if (it != table.cend() && (!best.found() || it->seq < best.seq))
                best = *it;
        };
        take(handleLiterals, h);
        // For the handle ABC-XY and a suffix length of 3, the key looked up is "-xy".
        for (int k : handleSuffixLengths) {
            if (k > len)
                break;
            take(handleSuffixes, h.right(k));
        }
        for (int k : handlePrefixLengths) {
            if (k > len)
                break;
            take(handlePrefixes, h.left(k));
        }
        // The indexes ascend in list order, so the loop can end at the first pattern listed after
        // the best table hit, and the first match is final.
        for (int i : handlePatterns) {
            const PatternEntry &pe = allHandlePatterns[i];
            if (best.found() && pe.hit.seq > best.seq)
                break;
            if (pe.mayMatch(handle, Qt::CaseInsensitive) && pe.pattern.matches(handle)) {
                best = pe.hit;
                break;
            }
        }
    } else {
        // This list holds the simple entries too, so nothing is missed without the tables, and its
        // first match is the earliest entry.
        for (const PatternEntry &pe : allHandlePatterns) {
            if (pe.pattern.matches(handle)) {
                best = pe.hit;
                break;
            }
        }
    }
    if (best.found())
        return best.record;
    return useDefault ? lastHandleDefault : nullptr;
}

const ServerRecord *ServerListIndex::byIP6(const Q_IPV6ADDR &ip, bool useDefault,
                                                bool includeMasks, int *prefix) const
{
    // Keys are the 16 address bytes in network order, cut to the prefix length by masked().
    if (const ServerRecord *r =
            blocks6.search([&ip](int p) { return AddressBlock::masked(QByteArray(reinterpret_cast<const char *>(ip.c), 16), p); }, includeMasks, prefix))
        return r;
    if (!useDefault)
        return nullptr;
    // A server that is the default for IPv6 blocks comes first; otherwise the
    // default for IP queries answers IPv6 addresses too.
    if (const ServerRecord *r = blocks6.lastDefault(includeMasks))
        return r;
    return blocks.lastDefault(includeMasks);
}

// prefix, when given, receives the prefix length of the block that matched. It is 0 when a default
// or nothing is returned, so a caller can compare it with blocks from another source.
const ServerRecord *ServerListIndex::byIP(const QString &address, bool useDefault,
                                               bool includeMasks, int *prefix) const
{
    std::call_once(blocksBuilt, [this] { buildBlocks(); });
    int ignored = 0;
    // Pointing at a local when the caller passes null lets the searches below write the length
    // without a check.
    prefix = prefix ? prefix : &ignored;
    *prefix = 0;
    QHostAddress host(address);
    if (host.protocol() == QAbstractSocket::IPv6Protocol) {
        // An IPv4-mapped address (::ffff:a.b.c.d) is the IPv4 address.
        bool mapped = false;
        const quint32 v4 = host.toIPv4Address(&mapped);
        if (!mapped)
            return byIP6(host.toIPv6Address(), useDefault, includeMasks, prefix);
        // From here on a mapped address takes the IPv4 path, with the IPv4 blocks and the IPv4
        // defaults.
        host = QHostAddress(v4);
    }
    const quint32 ip = host.protocol() == QAbstractSocket::IPv4Protocol ? host.toIPv4Address() : 0;
    if (const ServerRecord *r =
            blocks.search([ip](int p) { return ip & AddressBlock::ipv4Mask(p); }, includeMasks, prefix))
        return r;
    return useDefault ? blocks.lastDefault(includeMasks) : nullptr;
}

// One matching pattern is enough, and a list without usable patterns gives false. The time budget
// starts before the patterns are fetched, so checking them on the first call uses part of it.
bool ServerListIndex::isNotFound(const QString &answer, int budgetMs) const
{
    // One search for all the patterns: a list of slow ones must not add up.
    const WindowedSearch search(answer, QDeadlineTimer(budgetMs));
    for (const ListPattern *p : usableNotFoundPatterns())
        if (p->foundIn(search))
            return true;
    return false;
}
