// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

class RdapBootstrap;
class RootZone;
class ServerList;

// The TLD sets a name search offers, drawn from the root zone, the RDAP
// bootstrap and the server list: a TLD is offered only while it is
// delegated and someone answers for it. The user's own sets live in the settings.
class TldPresets
{
    Q_DECLARE_TR_FUNCTIONS(TldPresets)
public:
    TldPresets(const RootZone &zone, const RdapBootstrap &bootstrap, const ServerList &list);

    // "popular", "tech", "country", "generic", "all", then the user's own.
    static QStringList builtInNames();
    QStringList names() const;
    // The TLDs of a preset; empty for a name no preset has.
    QStringList tlds(const QString &preset) const;
    // The TLDs of a preset name or a comma-separated TLD list.
    QStringList resolve(const QString &presetOrList) const;

    // country: the two-letter code of the user's territory ("gb" is asked as "uk").
    void setCountry(const QString &country) { m_country = country.toLower(); }

    // The user's own sets, by name.
    static QMap<QString, QStringList> userPresets();
    static void saveUserPreset(const QString &name, const QStringList &tlds);
    static void removeUserPreset(const QString &name);

private:
    static void storeUserPresets(const QMap<QString, QStringList> &presets);
    bool delegated(const QString &tld) const;
    bool hasRdap(const QString &tld) const;
    bool hasService(const QString &tld) const;
    QStringList served(const QStringList &tlds) const;

    const RootZone &m_zone;
    const RdapBootstrap &m_bootstrap;
    const ServerList &m_list;
    QString m_country;
};
