// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The top-level domains of the root zone as shipped in rootzone.tsv: which
// are delegated, of which kind, and which have left the root zone. Routing
// reads it to tell country codes (internationalised ones too) from generic
// TLDs, and to answer for a TLD that no longer exists without asking anyone.
class RootZone
{
public:
    enum class Kind { Unknown, Generic, CountryCode, Infrastructure, Retired };

    // The shipped table, read once per process.
    static const RootZone &shipped();
    // Reads "tld<TAB>kind" lines; "#" lines are comments, bad lines are skipped.
    static RootZone read(const QByteArray &data);

    // tld: one label, ASCII (the "xn--" form of an international one), any case.
    Kind kind(const QString &tld) const;
    // Every TLD of the table, in lower case, sorted.
    QStringList tlds() const;
    bool isEmpty() const { return m_kinds.isEmpty(); }

private:
    QHash<QString, Kind> m_kinds;
};
