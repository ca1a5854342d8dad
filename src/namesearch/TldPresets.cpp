// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearch/TldPresets.h"

#include <QLocale>

#include "common/AppSettings.h"
#include "config/RdapBootstrap.h"
#include "config/RootZone.h"
#include "config/ServerList.h"
#include "engine/QueryPlan.h"
#include "namesearch/NameCandidates.h"

namespace {

// The most registered endings, largest first; only those still served are offered.
const char *const popularTlds[] = {"com", "net", "org", "io", "co", "ai", "app", "dev", "xyz", "info",
                                   "me", "online", "site", "store", "shop", "tech", "biz", "us", "eu", "tv"};
// Array order is the order offered, as served() filters without sorting.
const char *const techTlds[] = {"io", "ai", "dev", "app", "tech", "cloud", "software", "codes", "digital",
                                "systems", "network", "host", "sh", "gg", "so", "build", "engineering"};
// The largest country-code registries, after the user's own.
const char *const largestCountries[] = {"cn", "de", "uk", "nl", "ru", "br", "au", "fr", "it", "eu",
                                        "ca", "in", "jp", "es", "pl", "ch", "us"};

template <size_t N>
QStringList listOf(const char *const (&names)[N])
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

QString systemCountry()
{
    QString code = QLocale::territoryToCode(QLocale::system().territory()).toLower();
    // The territory code for the United Kingdom is GB, but its TLD is uk.
    if (code == QLatin1String("gb"))
        code = QStringLiteral("uk");
    return code;
}

} // namespace

// The three sources are kept as references and must outlive this object.
TldPresets::TldPresets(const RootZone &zone, const RdapBootstrap &bootstrap, const ServerList &list)
    : m_zone(zone)
    , m_bootstrap(bootstrap)
    , m_list(list)
    , m_country(systemCountry())
{
}

QStringList TldPresets::builtInNames()
{
    return {QStringLiteral("popular"), QStringLiteral("tech"), QStringLiteral("country"), QStringLiteral("generic"),
            QStringLiteral("all")};
}

QStringList TldPresets::names() const
{
    return builtInNames() + userPresets().keys();
}

bool TldPresets::delegated(const QString &tld) const
{
    const RootZone::Kind kind = m_zone.kind(tld);
    return kind == RootZone::Kind::Generic || kind == RootZone::Kind::CountryCode;
}

bool TldPresets::hasRdap(const QString &tld) const
{
    // The lookup takes a domain, so a made-up label stands before the TLD.
    return !m_bootstrap.forDomain(QStringLiteral("name.") + tld).isEmpty();
}

bool TldPresets::hasService(const QString &tld) const
{
    if (hasRdap(tld))
        return true;
    const QueryPlan::FirstRequest first = QueryPlan::firstRequest(m_list, QStringLiteral("name.") + tld);
    // A server alone is not enough: a fallback, a local answer or a refusal each make the TLD
    // count as unserved.
    return first.server && !first.fallback && first.localAnswer.isEmpty() && first.refusal.isEmpty();
}

QStringList TldPresets::served(const QStringList &tlds) const
{
    QStringList kept;
    for (const QString &tld : tlds) {
        // The first of a repeated TLD wins. For a user in "de", "de, cn, de, uk" becomes "de, cn,
        // uk" if all are served, which keeps the user's country in front.
        if (delegated(tld) && hasService(tld) && !kept.contains(tld))
            kept << tld;
    }
    return kept;
}

QStringList TldPresets::tlds(const QString &preset) const
{
    const QString name = preset.trimmed().toLower();
    if (name == QLatin1String("popular"))
        return served(listOf(popularTlds));
    if (name == QLatin1String("tech"))
        return served(listOf(techTlds));
    if (name == QLatin1String("country")) {
        QStringList countries;
        // Only a two-letter code can be a country TLD; an empty or three-digit territory code adds
        // nothing.
        if (m_country.size() == 2)
            countries << m_country;
        return served(countries + listOf(largestCountries));
    }
    if (name == QLatin1String("generic") || name == QLatin1String("all")) {
        const bool generic = name == QLatin1String("generic");
        QStringList found;
        for (const QString &tld : m_zone.tlds()) {
            const RootZone::Kind kind = m_zone.kind(tld);
            // The two sets differ in more than the kind: "generic" demands RDAP, while "all"
            // accepts a TLD reached only through a listed server.
            if (generic ? kind == RootZone::Kind::Generic && hasRdap(tld) : delegated(tld) && hasService(tld))
                found << tld;
        }
        return found;
    }
    // A user's set comes back as saved, without the delegation and service checks; an unknown name
    // gives an empty list.
    return userPresets().value(name);
}

QStringList TldPresets::resolve(const QString &presetOrList) const
{
    const QString trimmed = presetOrList.trimmed().toLower();
    // Preset names win over TLDs: a user set called "dev" hides the TLD "dev" given alone.
    if (names().contains(trimmed))
        return tlds(trimmed);
    return NameCandidates::split(presetOrList);
}

QMap<QString, QStringList> TldPresets::userPresets()
{
    QMap<QString, QStringList> presets;
    for (const QString &line : AppSettings::value(AppSettings::NameSearchPresets).toStringList()) {
        const QString name = line.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        const QStringList tlds = NameCandidates::split(line.section(QLatin1Char('='), 1));
        // A line "mine=com,net" gives "mine" two TLDs. Lines without a name or TLDs are skipped,
        // as are those using a built-in name, which tlds() would match first anyway; of two lines
        // with one name the later wins.
        if (!name.isEmpty() && !tlds.isEmpty() && !builtInNames().contains(name))
            presets.insert(name, tlds);
    }
    return presets;
}

void TldPresets::saveUserPreset(const QString &name, const QStringList &tlds)
{
    // The whole map is read, changed and written back, so lines that userPresets() skips are gone
    // from the settings after a save.
    QMap<QString, QStringList> presets = userPresets();
    presets.insert(name.trimmed().toLower(), tlds);
    storeUserPresets(presets);
}

void TldPresets::removeUserPreset(const QString &name)
{
    QMap<QString, QStringList> presets = userPresets();
    presets.remove(name.trimmed().toLower());
    storeUserPresets(presets);
}

void TldPresets::storeUserPresets(const QMap<QString, QStringList> &presets)
{
    QStringList lines;
    // Must stay the form userPresets() splits: the name, the first equals sign, then commas.
    for (auto it = presets.cbegin(); it != presets.cend(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value().join(QLatin1Char(','));
    AppSettings::setValue(AppSettings::NameSearchPresets, lines);
}
