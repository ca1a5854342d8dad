// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearch/NameCandidates.h"

#include <QSet>

// Cleans comma-separated input into parts, then combines labels, prefixes, suffixes and TLDs into
// candidate names. Both steps pair a set, which finds duplicates, with a list, which keeps
// first-seen order.
QStringList NameCandidates::split(const QString &list)
{
    QStringList parts;
    QSet<QString> seen;
    for (QString part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        part = part.trimmed().toLower();
        // Dots come off after trimming and before the duplicate check: ".COM, net,,com" gives com
        // and net, and a part of dots alone is dropped.
        while (part.startsWith(QLatin1Char('.')))
            part.remove(0, 1);
        if (!part.isEmpty() && !seen.contains(part)) {
            seen.insert(part);
            parts << part;
        }
    }
    return parts;
}

QList<NameCandidate> NameCandidates::build(const QStringList &labels, const QStringList &prefixes,
                                           const QStringList &suffixes, const QStringList &tlds)
{
    // The bare label always counts; a prefix or suffix only adds names.
    QStringList before{QString()};
    // One prefix and two suffixes give 2 x 3 = 6 stems per label, the bare label first.
    before += prefixes;
    QStringList after{QString()};
    after += suffixes;
    QStringList stems;
    QSet<QString> seen;
    for (const QString &label : labels) {
        for (const QString &prefix : std::as_const(before)) {
            for (const QString &suffix : std::as_const(after)) {
                const QString stem = (prefix + label + suffix).toLower();
                if (!stem.isEmpty() && !seen.contains(stem)) {
                    seen.insert(stem);
                    stems << stem;
                }
            }
        }
    }
    QList<NameCandidate> names;
    for (const QString &stem : std::as_const(stems)) {
        for (const QString &tld : tlds) {
            // Checked before each append, so the list stops at exactly maxNames. Each stem takes
            // all its TLDs before the next, so the cap cuts off later stems first.
            if (names.size() >= maxNames)
                return names;
            names << NameCandidate{stem, tld.toLower()};
        }
    }
    return names;
}
