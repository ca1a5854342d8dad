// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListRecords.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "common/ServerAddress.h"
#include "config/ListPatternShape.h"

namespace {

// One entry per line, each written between two delimiter characters.
QStringList listText(const QString &text)
{
    QStringList entries;
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (const QString &raw : pieces) {
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            continue;
        entries.append(piece.size() <= 2 ? QString() : piece.mid(1, piece.size() - 2));
    }
    return entries;
}

QStringList childList(const ServerElement &server, const QString &name)
{
    return listText(server.child(name, QString()));
}

// Every field of a record, in one order for writing and reading.
template <typename Stream, typename Record>
void fields(Stream &stream, Record &r)
{
    // The name and the domains first: a reader choosing records by them
    // steps over the rest.
    stream & r.name & r.domains & r.isExact & r.port & r.type & r.domQuery & r.handleQuery & r.path & r.stripHtml
        & r.stripHtmlStupid & r.preStrip & r.truncDomain & r.queryIntervalMs & r.utf8 & r.asciiOnly & r.asnPrefix & r.ipAdjustment
        & r.referralMasks & r.ipBlocks & r.ip6Blocks & r.asBlocks & r.handles & r.trashMasks;
}
// The size of the record as fields() knows it: a field added to the record
// must be added there too, and the disk cache's format version raised.
static_assert(sizeof(void *) != 8 || sizeof(ServerRecord) == 376,
              "ServerRecord changed: update fields() and ServerListDiskCache::formatVersion");

// The disk form, written and read on the same machine: fixed-size values in
// the machine's own byte order, a string as its length (-1 for a null string)
// and its UTF-16 code units. Far cheaper to read back than QDataStream.
struct Writer
{
    QByteArray &out;
    template <typename T>
    void raw(T value)
    {
        out.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
    Writer &operator&(bool value)
    {
        raw(quint8(value));
        return *this;
    }
    Writer &operator&(qint32 value)
    {
        raw(value);
        return *this;
    }
    Writer &operator&(const QString &value)
    {
        raw(qint32(value.isNull() ? -1 : value.size()));
        out.append(reinterpret_cast<const char *>(value.constData()), value.size() * qsizetype(sizeof(QChar)));
        return *this;
    }
    Writer &operator&(const QStringList &value)
    {
        raw(qint32(value.size()));
        for (const QString &s : value)
            *this & s;
        return *this;
    }
};

struct Reader
{
    Reader(const char *begin, const char *end)
        : at(begin)
        , end(end)
    {
    }

    const char *at;
    const char *end;
    bool ok = true;
    // Short values repeat from record to record ("%1", the query of nearly
    // every server): they share one copy each instead of an allocation each.
    static constexpr qint32 maxSharedLength = 8;
    QHash<QByteArrayView, QString> shortValues;
    template <typename T>
    bool raw(T &value)
    {
        if (!ok || end - at < qsizetype(sizeof value))
            return ok = false;
        memcpy(&value, at, sizeof value);
        at += sizeof value;
        return true;
    }
    // Reads the size of the record that follows: where it ends, or null
    // (and the reader failed) when the bytes left cannot hold it.
    const char *recordEnd()
    {
        qint32 size = 0;
        if (!raw(size) || size < 0 || end - at < size) {
            ok = false;
            return nullptr;
        }
        return at + size;
    }
    // Whether the string that follows is text, without reading past it.
    bool nextStringIs(const QString &text) const
    {
        qint32 length = 0;
        if (end - at < qsizetype(sizeof length))
            return false;
        memcpy(&length, at, sizeof length);
        const qsizetype size = qsizetype(text.size()) * qsizetype(sizeof(QChar));
        return !text.isNull() && length == text.size() && end - at - qsizetype(sizeof length) >= size
            && memcmp(at + sizeof length, text.constData(), size_t(size)) == 0;
    }
    Reader &operator&(bool &value)
    {
        quint8 byte = 0;
        if (raw(byte))
            value = byte != 0;
        return *this;
    }
    Reader &operator&(qint32 &value)
    {
        raw(value);
        return *this;
    }
    Reader &operator&(QString &value)
    {
        qint32 length = 0;
        if (!raw(length) || length < -1 || (end - at) / qsizetype(sizeof(QChar)) < length) {
            ok = false;
            return *this;
        }
        const qsizetype size = length * qsizetype(sizeof(QChar));
        if (length < 0) {
            value = QString();
        } else if (length <= maxSharedLength) {
            const QByteArrayView bytes(at, size);
            auto shared = shortValues.constFind(bytes);
            if (shared == shortValues.constEnd())
                shared = shortValues.insert(bytes, QString(reinterpret_cast<const QChar *>(at), length));
            value = *shared;
        } else {
            value = QString(reinterpret_cast<const QChar *>(at), length);
        }
        if (length > 0)
            at += size;
        return *this;
    }
    Reader &operator&(QStringList &value)
    {
        qint32 count = 0;
        // Each string takes at least its length field.
        if (!raw(count) || count < 0 || (end - at) / qsizetype(sizeof(qint32)) < count) {
            ok = false;
            return *this;
        }
        // Most lists of most records are empty: nothing to allocate.
        value.clear();
        if (count > 0)
            value.reserve(count);
        for (qint32 i = 0; i < count && ok; ++i) {
            QString s;
            *this & s;
            value.append(std::move(s));
        }
        return *this;
    }
};

// Records one after the other, each behind its size in bytes, so that a
// reader can step over the records it does not want without decoding them.
void writeRecords(Writer &out, const std::vector<ServerRecord> &list)
{
    out & qint32(list.size());
    for (const ServerRecord &r : list) {
        const qsizetype sizeAt = out.out.size();
        out & qint32(0);
        fields(out, r);
        const qint32 size = qint32(out.out.size() - sizeAt - qsizetype(sizeof(qint32)));
        memcpy(out.out.data() + sizeAt, &size, sizeof size);
    }
}

// The number of records that follow; -1 (and the reader failed) when the
// bytes left cannot hold that many.
qint32 recordCount(Reader &in)
{
    qint32 count = 0;
    // Each record takes at least its size field: a larger count is damage.
    if (!in.raw(count) || count < 0 || (in.end - in.at) / qsizetype(sizeof(qint32)) < count) {
        in.ok = false;
        return -1;
    }
    return count;
}

// Decodes the record that starts at the reader's position, which must end
// exactly where its size says.
void readRecord(Reader &in, const char *recordEnd, ServerRecord &record)
{
    fields(in, record);
    if (in.at != recordEnd)
        in.ok = false;
}

void readRecords(Reader &in, std::vector<ServerRecord> &list)
{
    const qint32 count = recordCount(in);
    if (count < 0)
        return;
    list.resize(count);
    for (ServerRecord &r : list) {
        if (const char *recordEnd = in.recordEnd())
            readRecord(in, recordEnd, r);
    }
}

// Whether a domain entry may match a name under the top-level domain tld
// (lower case): a "default", any real pattern, and a literal suffix that
// ends the same way as that name. Errs towards true.
// The literal of the usual entry, letters, digits, hyphens and escaped dots
// with perhaps a "$" at the end (\.co\.uk), perhaps in "(?i:...)", read
// without the pattern tokenizer; false for any other entry. The case is
// left to the caller.
bool plainLiteral(QStringView entry, QString *literal)
{
    if (entry.endsWith(QLatin1Char('$')))
        entry.chop(1);
    if (entry.startsWith(QLatin1String("(?i:")) && entry.endsWith(QLatin1Char(')')))
        entry = entry.sliced(4, entry.size() - 5);
    const qsizetype end = entry.endsWith(QLatin1Char('$')) ? entry.size() - 1 : entry.size();
    if (end == 0)
        return false;
    // Written in place: one allocation per entry.
    literal->resize(end);
    QChar *out = literal->data();
    qsizetype written = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = entry.at(i).unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-') {
            out[written++] = QChar(c);
        } else if (c == u'\\' && i + 1 < end && entry.at(i + 1) == QLatin1Char('.')) {
            out[written++] = QLatin1Char('.');
            ++i;
        } else {
            return false;
        }
    }
    literal->truncate(written);
    return true;
}

bool mayMatchUnder(const QStringList &domains, const QString &tld)
{
    const QString dotted = QLatin1Char('.') + tld;
    for (const QString &entry : domains) {
        QString literal;
        bool ignoreCase = false;
        if (entry.isEmpty())
            continue;
        if (entry == QLatin1String("default")
            || (!plainLiteral(entry, &literal) && !ListPatternShape::domainLiteral(entry, &literal, &ignoreCase)))
            return true;
        // A name under tld ends with ".tld", or is tld itself.
        if (literal.endsWith(dotted, Qt::CaseInsensitive) || dotted.endsWith(literal, Qt::CaseInsensitive)
            || literal.compare(tld, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<ServerRecord> ServerListRecords::build(const ServerElement &element, bool *fallbackServer)
{
    ServerRecord record;
    if (element.has(QStringLiteral("exactname"))) {
        record.name = element.attribute(QStringLiteral("exactname"));
        record.isExact = true;
    } else if (element.has(QStringLiteral("regexname"))) {
        record.name = element.attribute(QStringLiteral("regexname"));
        record.isExact = false;
    } else {
        return std::nullopt;
    }
    if (!element.has(QStringLiteral("type")))
        return std::nullopt;
    record.asnPrefix = element.attribute(QStringLiteral("asnprefix"));

    const QString type = element.attribute(QStringLiteral("type"));
    if (type == QLatin1String("whois")) {
        record.type = ServerRecord::Whois;
        record.port = 43;
    } else if (type == QLatin1String("rwhois")) {
        record.type = ServerRecord::RWhois;
        record.port = 4321;
    } else if (type == QLatin1String("httpget")) {
        record.type = ServerRecord::HttpGet;
        record.port = 80;
    } else if (type == QLatin1String("httppost")) {
        record.type = ServerRecord::HttpPost;
        record.port = 80;
    } else if (type == QLatin1String("rdap")) {
        // An RDAP service over HTTPS; its "path" is the base path of the service.
        record.type = ServerRecord::Rdap;
        record.port = 443;
    } else {
        return std::nullopt;
    }
    if (element.has(QStringLiteral("port"))) {
        // A number that is no TCP port would be cut to 16 bits and reach some
        // other port: the record is left out, as a named server with it would be.
        QString why;
        const std::optional<quint16> port = ServerAddress::parsePort(element.attribute(QStringLiteral("port")), &why);
        if (!port) {
            qWarning().noquote() << QStringLiteral("Server list: server \"%1\" left out: %2").arg(record.name, why);
            return std::nullopt;
        }
        record.port = *port;
    }

    if (element.attribute(QStringLiteral("superserver")).toLower() == QLatin1String("true"))
        *fallbackServer = true;

    const QString strip = element.attribute(QStringLiteral("stripHtml")).toLower();
    record.stripHtml = strip == QLatin1String("true") || strip == QLatin1String("stupid");
    record.stripHtmlStupid = strip == QLatin1String("stupid");
    record.utf8 = element.attribute(QStringLiteral("utf8")).toLower() == QLatin1String("true");
    record.asciiOnly = element.attribute(QStringLiteral("ascii")).toLower() == QLatin1String("true");

    bool ok = false;
    const int trunc = element.attribute(QStringLiteral("truncdomain")).toInt(&ok);
    record.truncDomain = ok ? trunc : -1;
    // Milliseconds; a day at most, so a hostile list cannot stall a batch for good.
    const int interval = element.attribute(QStringLiteral("interval")).toInt(&ok);
    record.queryIntervalMs = ok && interval >= 0 ? qMin(interval, 24 * 3600 * 1000) : -1;

    record.preStrip = element.child(QStringLiteral("prestrip"), QString());
    record.path = element.child(QStringLiteral("path"), QString());
    record.ipAdjustment = element.child(QStringLiteral("ipadjustment"), QString());
    record.domQuery = element.child(QStringLiteral("domquery"), QStringLiteral("%1"));
    record.handleQuery = element.child(QStringLiteral("handlequery"), QStringLiteral("%1"));

    record.domains = childList(element, QStringLiteral("domains"));
    record.handles = childList(element, QStringLiteral("handles"));
    record.ipBlocks = childList(element, QStringLiteral("ipblocks"));
    record.ip6Blocks = childList(element, QStringLiteral("ip6blocks"));
    record.asBlocks = childList(element, QStringLiteral("asblocks"));
    record.referralMasks = childList(element, QStringLiteral("referralmasks"));
    record.trashMasks = childList(element, QStringLiteral("trashmasks"));
    return record;
}

ServerListRecords ServerListRecords::fromContent(const ServerListReader::Content &content)
{
    ServerListRecords records;
    records.hasDate = content.hasDate;
    records.date = content.date;
    bool marked = false;
    for (const ServerElement &element : content.exact) {
        if (!element.has(QStringLiteral("exactname")))
            continue;
        if (std::optional<ServerRecord> record = build(element, &marked)) {
            if (marked)
                records.fallbackServer = int(records.exact.size());
            records.exact.push_back(std::move(*record));
        }
        marked = false;
    }
    for (const ServerElement &element : content.masks) {
        if (!element.has(QStringLiteral("regexname")))
            continue;
        if (std::optional<ServerRecord> record = build(element, &marked)) {
            if (marked)
                records.fallbackServer = int(records.exact.size() + records.masks.size());
            records.masks.push_back(std::move(*record));
        }
        marked = false;
    }
    records.notFoundMasks = listText(content.notFoundText);
    return records;
}

QByteArray ServerListRecords::toBytes() const
{
    QByteArray bytes;
    Writer out{bytes};
    out & hasDate & date & qint32(fallbackServer) & notFoundMasks;
    writeRecords(out, exact);
    writeRecords(out, masks);
    return bytes;
}

bool ServerListRecords::fromBytes(QByteArrayView bytes)
{
    Reader in{bytes.data(), bytes.data() + bytes.size()};
    qint32 super = -1;
    in & hasDate & date & super & notFoundMasks;
    readRecords(in, exact);
    readRecords(in, masks);
    fallbackServer = super;
    return in.ok && in.at == in.end && fallbackServer >= -1 && fallbackServer < qint64(exact.size() + masks.size());
}

bool ServerListRecords::fromBytesForServer(QByteArrayView bytes, const QString &host)
{
    Reader in{bytes.data(), bytes.data() + bytes.size()};
    qint32 super = -1;
    in & hasDate & date & super & notFoundMasks;
    // Of the exact records only the last one of that name, the one a lookup
    // by name finds; the others are stepped over by their size.
    exact.clear();
    qint32 kept = -1;
    const qint32 exactCount = recordCount(in);
    for (qint32 i = 0; i < exactCount && in.ok; ++i) {
        const char *recordEnd = in.recordEnd();
        if (!recordEnd)
            break;
        if (!in.nextStringIs(host)) {
            in.at = recordEnd;
            continue;
        }
        ServerRecord record;
        readRecord(in, recordEnd, record);
        exact.assign(1, std::move(record));
        kept = i;
    }
    readRecords(in, masks);
    if (!in.ok || in.at != in.end || super < -1 || super >= qint64(exactCount) + qint64(masks.size()))
        return false;
    // The fallback server's position among the records kept; none when it was left out.
    if (super >= exactCount)
        fallbackServer = int(exact.size()) + (super - exactCount);
    else
        fallbackServer = super >= 0 && super == kept ? 0 : -1;
    return true;
}

bool ServerListRecords::fromBytesForDomain(QByteArrayView bytes, const QString &tld, const QStringList &hosts)
{
    Reader in{bytes.data(), bytes.data() + bytes.size()};
    qint32 super = -1;
    in & hasDate & date & super & notFoundMasks;
    // First the name and domains of every exact record, to choose. Every
    // record of a chosen name is kept: the list's lookups keep the last of
    // a name, and the fallback server may be an earlier one.
    struct Seen
    {
        QString name;
        const char *start = nullptr;
        const char *end = nullptr;
    };
    const qint32 exactCount = recordCount(in);
    std::vector<Seen> seen;
    seen.reserve(std::max(exactCount, 0));
    QStringList chosen = hosts;
    for (qint32 i = 0; i < exactCount && in.ok; ++i) {
        const char *recordEnd = in.recordEnd();
        if (!recordEnd)
            break;
        Seen record{QString(), in.at, recordEnd};
        QStringList domains;
        in & record.name & domains;
        if (mayMatchUnder(domains, tld) || i == super)
            chosen.append(record.name);
        seen.push_back(std::move(record));
        in.at = recordEnd;
    }
    exact.clear();
    qint32 superKept = -1;
    for (qint32 i = 0; i < qint32(seen.size()) && in.ok; ++i) {
        if (!chosen.contains(seen[i].name))
            continue;
        Reader one{seen[i].start, seen[i].end};
        ServerRecord record;
        readRecord(one, seen[i].end, record);
        in.ok = one.ok;
        if (i == super)
            superKept = qint32(exact.size());
        exact.push_back(std::move(record));
    }
    readRecords(in, masks);
    if (!in.ok || in.at != in.end || qint64(seen.size()) != exactCount || super < -1
        || super >= qint64(exactCount) + qint64(masks.size()))
        return false;
    fallbackServer = super >= exactCount ? int(exact.size()) + (super - exactCount) : superKept;
    return true;
}
