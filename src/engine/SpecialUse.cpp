// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SpecialUse.h"

#include <QHostAddress>

#include "engine/InputClassifier.h"

namespace {

struct AddressEntry
{
    const char *subnet;
    const char *name;
    const char *rfc;
    bool local;
};

// Most specific first where ranges nest.
// clang-format off
constexpr AddressEntry addressEntries[] = {
    {"0.0.0.0/8", QT_TRANSLATE_NOOP("SpecialUse", "\"this network\" addresses"), "RFC 791, RFC 6890", true},
    {"10.0.0.0/8", QT_TRANSLATE_NOOP("SpecialUse", "private-use address space"), "RFC 1918", true},
    {"100.64.0.0/10", QT_TRANSLATE_NOOP("SpecialUse", "shared address space for carrier-grade NAT"), "RFC 6598", true},
    {"127.0.0.0/8", QT_TRANSLATE_NOOP("SpecialUse", "loopback addresses"), "RFC 1122", true},
    {"169.254.0.0/16", QT_TRANSLATE_NOOP("SpecialUse", "link-local addresses"), "RFC 3927", true},
    {"172.16.0.0/12", QT_TRANSLATE_NOOP("SpecialUse", "private-use address space"), "RFC 1918", true},
    {"192.0.0.0/24", QT_TRANSLATE_NOOP("SpecialUse", "IETF protocol assignments"), "RFC 6890", true},
    {"192.0.2.0/24", QT_TRANSLATE_NOOP("SpecialUse", "documentation addresses (TEST-NET-1)"), "RFC 5737", false},
    {"192.168.0.0/16", QT_TRANSLATE_NOOP("SpecialUse", "private-use address space"), "RFC 1918", true},
    {"198.18.0.0/15", QT_TRANSLATE_NOOP("SpecialUse", "benchmarking addresses"), "RFC 2544", false},
    {"198.51.100.0/24", QT_TRANSLATE_NOOP("SpecialUse", "documentation addresses (TEST-NET-2)"), "RFC 5737", false},
    {"203.0.113.0/24", QT_TRANSLATE_NOOP("SpecialUse", "documentation addresses (TEST-NET-3)"), "RFC 5737", false},
    {"224.0.0.0/4", QT_TRANSLATE_NOOP("SpecialUse", "multicast addresses"), "RFC 5771", true},
    {"255.255.255.255/32", QT_TRANSLATE_NOOP("SpecialUse", "the limited broadcast address"), "RFC 919, RFC 6890", true},
    {"240.0.0.0/4", QT_TRANSLATE_NOOP("SpecialUse", "reserved address space"), "RFC 1112, RFC 6890", true},
    {"::/128", QT_TRANSLATE_NOOP("SpecialUse", "the unspecified address"), "RFC 4291", true},
    {"::1/128", QT_TRANSLATE_NOOP("SpecialUse", "the loopback address"), "RFC 4291", true},
    {"100::/64", QT_TRANSLATE_NOOP("SpecialUse", "discard-only addresses"), "RFC 6666", true},
    {"2001:2::/48", QT_TRANSLATE_NOOP("SpecialUse", "benchmarking addresses"), "RFC 5180", false},
    {"2001:db8::/32", QT_TRANSLATE_NOOP("SpecialUse", "documentation addresses"), "RFC 3849", false},
    {"3fff::/20", QT_TRANSLATE_NOOP("SpecialUse", "documentation addresses"), "RFC 9637", false},
    {"fc00::/7", QT_TRANSLATE_NOOP("SpecialUse", "unique local addresses"), "RFC 4193", true},
    {"fe80::/10", QT_TRANSLATE_NOOP("SpecialUse", "link-local addresses"), "RFC 4291", true},
    {"fec0::/10", QT_TRANSLATE_NOOP("SpecialUse", "deprecated site-local addresses"), "RFC 3879", true},
    {"ff00::/8", QT_TRANSLATE_NOOP("SpecialUse", "multicast addresses"), "RFC 4291", true},
};

struct AsEntry
{
    quint64 first;
    quint64 last;
    const char *name;
    const char *rfc;
    bool local;
};

constexpr AsEntry asEntries[] = {
    {0, 0, QT_TRANSLATE_NOOP("SpecialUse", "a reserved AS number"), "RFC 7607", true},
    {23456, 23456, QT_TRANSLATE_NOOP("SpecialUse", "AS_TRANS, the stand-in for 32-bit AS numbers"), "RFC 6793", true},
    {64496, 64511, QT_TRANSLATE_NOOP("SpecialUse", "AS numbers for documentation"), "RFC 5398", false},
    {64512, 65534, QT_TRANSLATE_NOOP("SpecialUse", "private-use AS numbers"), "RFC 6996", true},
    {65535, 65535, QT_TRANSLATE_NOOP("SpecialUse", "a reserved AS number"), "RFC 7300", true},
    {65536, 65551, QT_TRANSLATE_NOOP("SpecialUse", "AS numbers for documentation"), "RFC 5398", false},
    {4200000000ULL, 4294967294ULL, QT_TRANSLATE_NOOP("SpecialUse", "private-use AS numbers"), "RFC 6996", true},
    {4294967295ULL, 4294967295ULL, QT_TRANSLATE_NOOP("SpecialUse", "a reserved AS number"), "RFC 7300", true},
};
// clang-format on

QString translated(const char *text)
{
    return QCoreApplication::translate("SpecialUse", text);
}

} // namespace

std::optional<SpecialUse::Range> SpecialUse::forAddress(const QString &address)
{
    QHostAddress host(address);
    // Only ::ffff:a.b.c.d is an IPv4 address; Qt also converts "::" and "::1".
    static const QPair<QHostAddress, int> mappedNet = QHostAddress::parseSubnet(QStringLiteral("::ffff:0:0/96"));
    if (host.protocol() == QAbstractSocket::IPv6Protocol && host.isInSubnet(mappedNet))
        host = QHostAddress(host.toIPv4Address());
    if (host.isNull())
        return std::nullopt;
    for (const AddressEntry &entry : addressEntries) {
        const QString subnet = QLatin1String(entry.subnet);
        if (host.isInSubnet(QHostAddress::parseSubnet(subnet)))
            return Range{subnet, translated(entry.name), QLatin1String(entry.rfc), entry.local};
    }
    return std::nullopt;
}

std::optional<SpecialUse::Range> SpecialUse::forAsNumber(quint64 number)
{
    for (const AsEntry &entry : asEntries) {
        if (number < entry.first || number > entry.last)
            continue;
        const QString range = entry.first == entry.last
            ? QString::number(entry.first)
            : QStringLiteral("%1-%2").arg(entry.first).arg(entry.last);
        return Range{range, translated(entry.name), QLatin1String(entry.rfc), entry.local};
    }
    return std::nullopt;
}

namespace {

std::optional<SpecialUse::Range> rangeOf(const ClassifiedQuery &query)
{
    if (query.kind == ClassifiedQuery::Ip)
        return SpecialUse::forAddress(query.query);
    if (query.kind == ClassifiedQuery::Handle && query.autonomousSystem) {
        bool ok = false;
        const quint64 number = query.query.toULongLong(&ok);
        if (ok)
            return SpecialUse::forAsNumber(number);
    }
    return std::nullopt;
}

} // namespace

QString SpecialUse::localAnswer(const ClassifiedQuery &query)
{
    const std::optional<Range> range = rangeOf(query);
    if (!range || !range->answeredLocally)
        return QString();
    const bool ip = query.kind == ClassifiedQuery::Ip;
    const QString shown = ip ? query.query : QStringLiteral("AS") + query.query;
    // A reserved AS number is a range of one: its name says it all.
    if (!ip && !range->range.contains(QLatin1Char('-'))) {
        return tr("%1 is %2 (%3). No registry holds it, so no server is asked.")
            .arg(shown, range->name, range->rfc);
    }
    return tr("%1 is in %2, %3 (%4). No registry holds it, so no server is asked.")
        .arg(shown, range->range, range->name, range->rfc);
}

bool SpecialUse::heldByNoRegistry(const ClassifiedQuery &query)
{
    return rangeOf(query).has_value();
}
