// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/RootZone.h"

#include <QFile>

#include <atomic>
#include <mutex>
#include <optional>

#include "common/ShippedData.h"

namespace {

// The real table holds about 1,500 lines of a few dozen bytes.
constexpr qint64 maxFileSize = 1024 * 1024;
// Lookups read from the text before the table is built: routing one query
// asks two or three times.
constexpr int scansBeforeTable = 16;

std::optional<RootZone::Kind> kindNamed(QByteArrayView name)
{
    if (name == "gtld")
        return RootZone::Kind::Generic;
    if (name == "cctld")
        return RootZone::Kind::CountryCode;
    if (name == "infrastructure")
        return RootZone::Kind::Infrastructure;
    if (name == "retired")
        return RootZone::Kind::Retired;
    return std::nullopt;
}

// Calls visit(line) for every line of data but comments and empty ones, in
// file order, without copying.
template <typename Visit>
void forEachTextLine(const QByteArray &data, Visit visit)
{
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        const QByteArrayView line(data.constData() + start, end - start);
        start = end + 1;
        if (!line.isEmpty() && line.front() != '#')
            visit(line);
    }
}

// Calls take(name, kind) for every good line in file order.
template <typename Take>
void forEachLine(const QByteArray &data, Take take)
{
    forEachTextLine(data, [&take](QByteArrayView line) {
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            return;
        if (const std::optional<RootZone::Kind> kind = kindNamed(line.sliced(tab + 1).trimmed()))
            take(line.first(tab), *kind);
    });
}

// Whether the table's name, in lower case, is lowerTld: ASCII compared in
// place, any other byte as the table reads it.
bool sameName(QByteArrayView name, const QString &lowerTld)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            return QString::fromLatin1(name).toLower() == lowerTld;
        const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        if (lowerTld.at(i).unicode() != char16_t(lower))
            return false;
    }
    return true;
}

} // namespace

struct RootZone::Table
{
    QByteArray text; // the lines not read into kinds yet; empty for a table read at once
    std::once_flag built;
    QHash<QString, Kind> kinds;
    std::atomic<int> scans{0};
};

RootZone::RootZone()
    : m_table(std::make_shared<Table>())
{
}

const RootZone &RootZone::shipped()
{
    static const RootZone table = [] {
        QFile file(ShippedData::path(QStringLiteral("rootzone.tsv")));
        if (file.size() > maxFileSize || !file.open(QIODevice::ReadOnly))
            return RootZone();
        return readWhenAsked(file.readAll());
    }();
    return table;
}

RootZone RootZone::read(const QByteArray &data)
{
    RootZone zone;
    forEachLine(data, [&zone](QByteArrayView name, Kind kind) {
        zone.m_table->kinds.insert(QString::fromLatin1(name).toLower(), kind);
    });
    return zone;
}

RootZone RootZone::readWhenAsked(const QByteArray &data)
{
    RootZone zone;
    zone.m_table->text = data;
    return zone;
}

const QHash<QString, RootZone::Kind> &RootZone::kinds() const
{
    Table &table = *m_table;
    std::call_once(table.built, [&table] {
        if (!table.text.isEmpty())
            table.kinds = read(table.text).kinds();
    });
    return table.kinds;
}

RootZone::Kind RootZone::scan(const QString &lowerTld) const
{
    Kind found = Kind::Unknown;
    if (lowerTld.isEmpty() || lowerTld.contains(QLatin1Char('\t')))
        return found;
    // The lines of forEachLine(), each one's kind read only when the name is
    // tld's. Of two lines of one TLD the later counts, as in the table.
    forEachTextLine(m_table->text, [&](QByteArrayView line) {
        if (line.size() <= lowerTld.size() || line.at(lowerTld.size()) != '\t'
            || !sameName(line.first(lowerTld.size()), lowerTld))
            return;
        if (const std::optional<Kind> kind = kindNamed(line.sliced(lowerTld.size() + 1).trimmed()))
            found = *kind;
    });
    return found;
}

RootZone::Kind RootZone::kind(const QString &tld) const
{
    const QString lower = tld.toLower();
    if (!m_table->text.isEmpty() && m_table->scans.fetch_add(1, std::memory_order_relaxed) < scansBeforeTable)
        return scan(lower);
    return kinds().value(lower, Kind::Unknown);
}

QStringList RootZone::tlds() const
{
    QStringList all = kinds().keys();
    all.sort();
    return all;
}
