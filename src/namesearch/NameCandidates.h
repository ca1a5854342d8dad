// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One name a search asks about: a label with its prefix and suffix, under a TLD.
struct NameCandidate
{
    QString label; // the second-level label as it is asked, prefix and suffix included
    QString tld;   // lower case, without the dot
    QString name() const { return label + QLatin1Char('.') + tld; }
};

// The names of a search: every label with every prefix and suffix (and
// without), under every TLD, each once, labels first then TLDs in the
// order given.
class NameCandidates
{
public:
    // Splits "a, b,c" into its trimmed, lower-case, distinct parts; a
    // leading dot of a TLD is dropped.
    static QStringList split(const QString &list);
    static QList<NameCandidate> build(const QStringList &labels, const QStringList &prefixes,
                                      const QStringList &suffixes, const QStringList &tlds);
    // The most names one search makes; the rest are dropped.
    static constexpr int maxNames = 20000;
};
