// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListRecords.h"

#include <QDataStream>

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
    stream & r.name & r.isExact & r.port & r.type & r.domQuery & r.handleQuery & r.path & r.stripHtml
        & r.stripHtmlStupid & r.preStrip & r.truncDomain & r.utf8 & r.asnPrefix & r.ipAdjustment
        & r.referralMasks & r.ipBlocks & r.ip6Blocks & r.handles & r.domains & r.trashMasks;
}
// The size of the record as fields() knows it: a field added to the record
// must be added there too, and the disk cache's format version raised.
static_assert(sizeof(void *) != 8 || sizeof(whoisServerConfig) == 344,
              "whoisServerConfig changed: update fields() and ServerListDiskCache::formatVersion");

struct Writer
{
    QDataStream &out;
    template <typename T>
    Writer &operator&(const T &value)
    {
        out << value;
        return *this;
    }
};

struct Reader
{
    QDataStream &in;
    template <typename T>
    Reader &operator&(T &value)
    {
        in >> value;
        return *this;
    }
};

void writeRecords(QDataStream &out, const std::vector<whoisServerConfig> &records)
{
    out << quint32(records.size());
    Writer writer{out};
    for (const whoisServerConfig &r : records)
        fields(writer, r);
}

bool readRecords(QDataStream &in, std::vector<whoisServerConfig> &records)
{
    quint32 count = 0;
    in >> count;
    // Each record takes far more than one byte: a larger count is damage.
    if (in.status() != QDataStream::Ok || count > quint32(in.device()->bytesAvailable()))
        return false;
    records.resize(count);
    Reader reader{in};
    for (whoisServerConfig &r : records)
        fields(reader, r);
    return in.status() == QDataStream::Ok;
}

} // namespace

std::optional<whoisServerConfig> ServerListRecords::build(const ServerElement &element, bool *superServer)
{
    whoisServerConfig record;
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
        record.type = whoisServerConfig::Whois;
        record.port = 43;
    } else if (type == QLatin1String("rwhois")) {
        record.type = whoisServerConfig::RWhois;
        record.port = 4321;
    } else if (type == QLatin1String("httpget")) {
        record.type = whoisServerConfig::HttpGet;
        record.port = 80;
    } else if (type == QLatin1String("httppost")) {
        record.type = whoisServerConfig::HttpPost;
        record.port = 80;
    } else if (type == QLatin1String("rdap")) {
        // An RDAP service over HTTPS; its "path" is the base path of the service.
        record.type = whoisServerConfig::Rdap;
        record.port = 443;
    } else {
        return std::nullopt;
    }
    if (element.has(QStringLiteral("port"))) {
        bool ok = false;
        const int port = element.attribute(QStringLiteral("port")).toInt(&ok);
        // A number that is no TCP port would be cut to 16 bits and reach some
        // other port; it is treated like any other unusable value.
        if (ok && port > 0 && port <= 65535)
            record.port = port;
    }

    if (element.attribute(QStringLiteral("superserver")).toLower() == QLatin1String("true"))
        *superServer = true;

    const QString strip = element.attribute(QStringLiteral("stripHtml")).toLower();
    record.stripHtml = strip == QLatin1String("true") || strip == QLatin1String("stupid");
    record.stripHtmlStupid = strip == QLatin1String("stupid");
    record.utf8 = element.attribute(QStringLiteral("utf8")).toLower() == QLatin1String("true");

    bool ok = false;
    const int trunc = element.attribute(QStringLiteral("truncdomain")).toInt(&ok);
    record.truncDomain = ok ? trunc : -1;

    record.preStrip = element.child(QStringLiteral("prestrip"), QString());
    record.path = element.child(QStringLiteral("path"), QString());
    record.ipAdjustment = element.child(QStringLiteral("ipadjustment"), QString());
    record.domQuery = element.child(QStringLiteral("domquery"), QStringLiteral("%1"));
    record.handleQuery = element.child(QStringLiteral("handlequery"), QStringLiteral("%1"));

    record.domains = childList(element, QStringLiteral("domains"));
    record.handles = childList(element, QStringLiteral("handles"));
    record.ipBlocks = childList(element, QStringLiteral("ipblocks"));
    record.ip6Blocks = childList(element, QStringLiteral("ip6blocks"));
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
        if (std::optional<whoisServerConfig> record = build(element, &marked)) {
            if (marked)
                records.superServer = int(records.exact.size());
            records.exact.push_back(std::move(*record));
        }
        marked = false;
    }
    for (const ServerElement &element : content.masks) {
        if (!element.has(QStringLiteral("regexname")))
            continue;
        if (std::optional<whoisServerConfig> record = build(element, &marked)) {
            if (marked)
                records.superServer = int(records.exact.size() + records.masks.size());
            records.masks.push_back(std::move(*record));
        }
        marked = false;
    }
    records.notFoundMasks = listText(content.notFoundText);
    return records;
}

void ServerListRecords::write(QDataStream &out) const
{
    out << hasDate << date;
    writeRecords(out, exact);
    writeRecords(out, masks);
    out << qint32(superServer) << notFoundMasks;
}

bool ServerListRecords::read(QDataStream &in)
{
    qint32 super = -1;
    in >> hasDate >> date;
    if (!readRecords(in, exact) || !readRecords(in, masks))
        return false;
    in >> super >> notFoundMasks;
    superServer = super;
    return in.status() == QDataStream::Ok && in.atEnd() && superServer >= -1
        && superServer < qint64(exact.size() + masks.size());
}
