// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Writes a large server list for index comparisons and benchmarks: mostly the
// plain entries real lists hold (domain suffixes, handle suffixes, address
// blocks), with real patterns, "default" entries, duplicate entries for ties,
// malformed blocks and a few mask servers mixed in. Deterministic per seed.
class ServerListGenerator
{
public:
    // All random choices draw from this one engine, so the output depends on the order of the
    // calls as well as on the seed. One more draw anywhere, even a label for a query, shifts
    // everything after it.
    explicit ServerListGenerator(quint32 seed) : rng(seed) {}

    QString generate(int exactCount, int maskCount)
    {
        // The lists describe the latest text only. The engine is not seeded again, so a second
        // call gives a different list.
        tlds.clear();
        handleTags.clear();
        QString xml;
        xml += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<orvalisconfig datetime=\"2026-01-01 00:00\">\n<exactservers>\n");
        for (int i = 0; i < exactCount; ++i)
            xml += server(QStringLiteral("exactname=\"whois%1.nic.example\"").arg(i), i);
        xml += QStringLiteral("</exactservers>\n<templservers>\n");
        // The numbering runs on from the exact servers, and it decides who gets a referral mask.
        // After 1500 exact servers the first mask server to get one is i = 5, since 1505 is a
        // multiple of 7.
        for (int i = 0; i < maskCount; ++i)
            xml += server(QStringLiteral("regexname=\"whois\\.mask%1\\.[a-z]+\"").arg(i), exactCount + i);
        xml += QStringLiteral("</templservers>\n<notfoundmasks>\n|No match for|\n|^NOT FOUND|\n"
                              "</notfoundmasks>\n</orvalisconfig>\n");
        return xml;
    }

    // Suffixes and handle tags the list holds, for building queries.
    QStringList tlds;
    QStringList handleTags;

    // Both lengths are included, and minLen must not exceed maxLen. The characters used have no
    // special meaning in a pattern outside brackets, so labels go into entries without escaping.
    QString label(int minLen = 1, int maxLen = 8)
    {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789-";
        QString s;
        const int n = minLen + int(rng.bounded(quint32(maxLen - minLen + 1)));
        // sizeof counts the closing zero byte too: 38 bytes, 37 characters to draw from.
        for (int i = 0; i < n; ++i)
            s += QLatin1Char(letters[rng.bounded(quint32(sizeof letters - 1))]);
        return s;
    }

    quint32 bounded(quint32 n) { return rng.bounded(n); }

private:
    static QString escape(const QString &text)
    {
        QString out = text;
        // The ampersand goes first. In the other order the one in a fresh &lt; would be escaped
        // again, to &amp;lt;.
        out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
        out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
        return out;
    }

    static QString list(const QString &name, const QStringList &entries)
    {
        // No entries means no element at all. A list holding one empty string is not empty and is
        // written as ||.
        if (entries.isEmpty())
            return {};
        QString out = QStringLiteral("  <%1>\n").arg(name);
        for (const QString &e : entries)
            out += QStringLiteral("    |") + escape(e) + QStringLiteral("|\n");
        return out + QStringLiteral("  </%1>\n").arg(name);
    }

    QString newTld()
    {
        const QString t = label(2, 6);
        tlds.append(t);
        return t;
    }

    QString pickTld()
    {
        // About one pick in three makes a new suffix, and the others reuse one, so that several
        // servers compete for the same domain. The first pick finds the list empty and makes no
        // draw.
        return tlds.isEmpty() || rng.bounded(3u) == 0 ? newTld() : tlds.at(rng.bounded(quint32(tlds.size())));
    }

    QString server(const QString &nameAttr, int n)
    {
        QStringList domains;
        const int domainCount = 1 + int(rng.bounded(3u));
        for (int i = 0; i < domainCount; ++i) {
            const QString tld = pickTld();
            // Half of the draws, 6 to 11, end in the plain suffix form.
            switch (rng.bounded(12u)) {
            case 0: domains << QStringLiteral("\\.%1\\.%2").arg(label(2, 4), tld); break;
            case 1: domains << QStringLiteral("\\.%1$").arg(tld); break;
            case 2: domains << QStringLiteral("\\.(co|or)\\.%1").arg(tld); break;
            case 3: domains << QStringLiteral("[a-z]+\\.%1").arg(tld); break;
            case 4: domains << QStringLiteral("%1").arg(tld); break;
            case 5: domains << QStringLiteral("\\-%1").arg(tld); break;
            default: domains << QStringLiteral("\\.%1").arg(tld); break;
            }
        }
        if (rng.bounded(200u) == 0)
            domains << QStringLiteral("default");
        if (rng.bounded(300u) == 0)
            domains << QString();

        QStringList handles;
        if (rng.bounded(3u) == 0) {
            const QString tag = label(2, 5).toUpper();
            handleTags.append(tag);
            switch (rng.bounded(6u)) {
            case 0: handles << QStringLiteral("%1.*").arg(tag); break;
            case 1: handles << tag; break;
            case 2: handles << QStringLiteral("[A-Z]+\\d*-%1").arg(tag); break;
            case 3: handles << QStringLiteral("^.*-%1$").arg(tag); break;
            default: handles << QStringLiteral(".*-%1").arg(tag); break;
            }
        }
        if (rng.bounded(150u) == 0)
            handles << QStringLiteral("default");

        QStringList blocks;
        const int blockCount = int(rng.bounded(4u));
        for (int i = 0; i < blockCount; ++i) {
            // 25 values from 8 up: prefixes 8 to 32.
            const int prefix = 8 + int(rng.bounded(25u));
            blocks << QStringLiteral("%1.%2.%3.0/%4")
                          .arg(rng.bounded(224u))
                          .arg(rng.bounded(256u))
                          .arg(rng.bounded(256u))
                          .arg(prefix);
        }
        // Five draws in 60 add a special entry. In ReferenceLookup the first four can never win:
        // the one without a slash is no block, 300 is no octet, and /0 and a missing length both
        // give prefix 0, which is not above the starting best of 0.
        switch (rng.bounded(60u)) {
        case 0: blocks << QStringLiteral("10.0.0.0"); break;
        case 1: blocks << QStringLiteral("10.0.0.0/0"); break;
        case 2: blocks << QStringLiteral("300.1.2.0/8"); break;
        case 3: blocks << QStringLiteral("1.2.3.0/"); break;
        case 4: blocks << QStringLiteral("default"); break;
        default: break;
        }

        QString out = QStringLiteral("<server %1 type=\"whois\">\n").arg(nameAttr);
        out += list(QStringLiteral("domains"), domains);
        out += list(QStringLiteral("handles"), handles);
        out += list(QStringLiteral("ipblocks"), blocks);
        if (n % 7 == 0)
            out += list(QStringLiteral("referralmasks"), {QStringLiteral("Whois Server: (\\S+)")});
        return out + QStringLiteral("</server>\n");
    }

    QRandomGenerator rng;
};
