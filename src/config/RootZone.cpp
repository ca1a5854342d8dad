// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/RootZone.h"

#include <QFile>

#include <optional>

#include "common/ShippedData.h"

namespace {

// The real table holds about 1,500 lines of a few dozen bytes.
constexpr qint64 maxFileSize = 1024 * 1024;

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

} // namespace

const RootZone &RootZone::shipped()
{
    static const RootZone table = [] {
        QFile file(ShippedData::path(QStringLiteral("rootzone.tsv")));
        if (file.size() > maxFileSize || !file.open(QIODevice::ReadOnly))
            return RootZone();
        return read(file.readAll());
    }();
    return table;
}

RootZone RootZone::read(const QByteArray &data)
{
    RootZone zone;
    for (const QByteArray &line : data.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        if (const std::optional<Kind> kind = kindNamed(line.mid(tab + 1).trimmed()))
            zone.m_kinds.insert(QString::fromLatin1(line.left(tab)).toLower(), *kind);
    }
    return zone;
}

RootZone::Kind RootZone::kind(const QString &tld) const
{
    return m_kinds.value(tld.toLower(), Kind::Unknown);
}

QStringList RootZone::tlds() const
{
    QStringList all = m_kinds.keys();
    all.sort();
    return all;
}
