// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// The top-level domains of the root zone as shipped in rootzone.tsv: which
// are delegated, of which kind, and which have left the root zone. Routing
// reads it to tell country codes (internationalised ones too) from generic
// TLDs, and to answer for a TLD that no longer exists without asking anyone.
//
// The shipped table is kept as its text at first: a run that routes one
// query reads the line of its TLD and builds no table; one that asks more
// than a few builds it once. Read-only afterwards; any thread.
class RootZone
{
public:
    enum class Kind { Unknown, Generic, CountryCode, Infrastructure, Retired };

    // An empty table.
    RootZone();

    // The shipped table, read once per process.
    static const RootZone &shipped();
    // Reads "tld<TAB>kind" lines; "#" lines are comments, bad lines are skipped.
    static RootZone read(const QByteArray &data);
    // The same table, its lines read only when asked (see above).
    static RootZone readWhenAsked(const QByteArray &data);

    // tld: one label, ASCII (the "xn--" form of an international one), any case.
    Kind kind(const QString &tld) const;
    // Every TLD of the table, in lower case, sorted.
    QStringList tlds() const;
    bool isEmpty() const { return kinds().isEmpty(); }

private:
    struct Table;
    const QHash<QString, Kind> &kinds() const;
    // The kind the last good line of tld gives, read from the text.
    Kind scan(const QString &lowerTld) const;

    std::shared_ptr<Table> m_table;
};
