// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>

#include "ConfigFixture.h"
#include "ReferenceLookup.h"
#include "ServerListGenerator.h"
#include "config/ServerList.h"
#include "TestMain.h"

// The indexed lookups against plain walks over every entry.
class tst_configindex : public QObject
{
    Q_OBJECT

private:
    static QString describe(const ServerRecord *r) { return r ? r->name : QStringLiteral("(none)"); }

    // Queries made from the list's own entries, bent in the ways that matter:
    // case, white space, non-ASCII text, broken UTF-16.
    static QStringList domainQueries(const ServerList &config, ServerListGenerator &gen)
    {
        // Without backslashes and $ a plain entry becomes text that it matches: \.uk$ gives .uk.
        // Entries that are real patterns become odd text, which still serves as a query.
        QStringList suffixes;
        auto collect = [&suffixes](const ServerRecord *r) {
            for (QString e : r->domains) {
                e.remove(QLatin1Char('\\'));
                e.remove(QLatin1Char('$'));
                suffixes << e;
            }
        };
        for (const auto &[k, r] : config.exactServerMap())
            collect(r.get());
        for (const auto &r : config.maskServerList())
            collect(r.get());
        QStringList queries;
        for (const QString &s : suffixes) {
            // Entries are tried after ^\S*, so a space or tab ahead of the suffix prevents a
            // match. The no-break space and the em space do not, because without the Unicode
            // option \S takes them in. The trailing line feed tells a match to the very end from
            // one that stops at $. The last two are near misses, with the first character or the
            // second half of the suffix gone.
            queries << gen.label() + s << gen.label() + QStringLiteral(".co") + s << s
                    << gen.label().toUpper() + s.toUpper() << gen.label() + QStringLiteral(" x") + s
                    << QStringLiteral("a\tb") + s << QStringLiteral("\xa0") + s
                    << QString::fromUtf8("bü\xe2\x80\x83") + s << gen.label() + s + QStringLiteral("\n")
                    << s.mid(1) << gen.label() + s.left(s.size() / 2);
        }
        // QRegularExpression refuses a subject with half a surrogate pair, so the walk matches no
        // entry here, and the index must not match one either.
        QString broken = QStringLiteral("x");
        broken += QChar(0xD800);
        // Many of these aim at the handwritten list: a\x01uk at \cAuk, a]uk at []]uk. The Kelvin
        // sign U+212A and the long s U+017F equal k and s when case is ignored, so both queries
        // match (?i:\.sk), which a table folding only ASCII would miss.
        queries << QString() << QStringLiteral(" ") << broken + QStringLiteral(".com") << QStringLiteral("nomatch.zz")
                << QStringLiteral("mail.example.co.uk") << QStringLiteral("a.uk") << QStringLiteral("A.UK")
                << QStringLiteral("a.uz") << QStringLiteral("a\x01uk") << QStringLiteral("auk")
                << QStringLiteral("a]uk") << QStringLiteral("a.u") << QStringLiteral("x.net.uk")
                << QStringLiteral("x.s\u212A") << QStringLiteral("x.\u017Fk") << QStringLiteral("x.CO.SK")
                << QStringLiteral("x.ORG") << QStringLiteral("x.\u00C9") << QStringLiteral("x.\u00E9");
        return queries;
    }

    static QStringList handleQueries(const ServerList &config, ServerListGenerator &gen)
    {
        QStringList tags;
        for (const auto &[k, r] : config.exactServerMap())
            for (QString e : r->handles) {
                for (const char *meta : {"\\", "^", "$", ".*", "\\d*", "[A-Z]+"})
                    e.remove(QLatin1String(meta));
                tags << e;
            }
        QStringList queries;
        for (const QString &t : tags) {
            // A tag with a K in it must also match when spelled with the Kelvin sign, since
            // handles ignore case. A tag without one just gives its upper-case form.
            QString kelvin = t.toUpper();
            kelvin.replace(QLatin1Char('K'), QChar(0x212A));
            // An entry has to match the whole handle, so text after the tag counts against it. So
            // does a line before it: the dot does not match a line feed, and .*-AP cannot reach
            // across one.
            queries << t << t.toLower() << gen.label() + t << QStringLiteral("AB12") + t.toLower()
                    << t + gen.label() << t + QStringLiteral("-x") << kelvin << QStringLiteral("x\n") + t
                    << t.left(t.size() - 1) << QStringLiteral("AS") + QString::number(gen.bounded(70000));
        }
        // The single a is for the entry A|S.*, whose alternatives must be grouped before they are
        // anchored. NET-1-2-ARIN fits two entries of the same server.
        queries << QString() << QStringLiteral("AS3320") << QStringLiteral("nothing") << QStringLiteral("as")
                << QStringLiteral("ASN-1") << QStringLiteral("NET-1-2-ARIN") << QStringLiteral("X-RIPE")
                << QStringLiteral("x-ripe") << QStringLiteral("ABC-AP") << QStringLiteral("a");
        return queries;
    }

    static QStringList addressQueries(ServerListGenerator &gen)
    {
        QStringList queries;
        for (int i = 0; i < 4000; ++i)
            queries << QStringLiteral("%1.%2.%3.%4")
                           .arg(gen.bounded(256))
                           .arg(gen.bounded(256))
                           .arg(gen.bounded(256))
                           .arg(gen.bounded(256));
        queries << QString() << QStringLiteral("999.1.1.1") << QStringLiteral("1.2.3") << QStringLiteral("0.0.0.0")
                << QStringLiteral("10.1.2.3") << QStringLiteral("255.255.255.255");
        return queries;
    }

    // Draws with replacement, so a query can come up twice. A list no longer than count comes back
    // whole, in order and without a draw.
    static QStringList sample(const QStringList &all, int count, ServerListGenerator &gen)
    {
        if (all.size() <= count)
            return all;
        QStringList picked;
        for (int i = 0; i < count; ++i)
            picked << all.at(gen.bounded(quint32(all.size())));
        return picked;
    }

private Q_SLOTS:
    void matchesPlainWalks_data()
    {
        QTest::addColumn<QString>("path");
        // The seeds are fixed, so a mismatch comes up again in the next run.
        ServerListGenerator gen(20261215);
        const QString generated = fixture.write(gen.generate(1500, 40));
        QTest::newRow("generated 1500 servers") << generated;
        QTest::newRow("small generated list") << fixture.write(ServerListGenerator(7).generate(60, 5));
        // These entries either say the same thing in unusual spellings, as \x2euk and \Q.uk\E do
        // for \.uk, or look plain and are not. In a|\.uk the leading ^\S* belongs to the first
        // alternative only, so the entry matches .uk alone but not x.uk.
        QTest::newRow("patterns the tables must not misread") << fixture.write(ConfigFixture::list(
            QStringLiteral(
                "<server exactname=\"a\" type=\"whois\"><domains>|\\x2euk|\n|\\cAuk|\n|(?i)\\.UK|\n"
                "|a|\\.uk|\n|[.]uk|\n|\\.u(k|z)|\n|\\Q.uk\\E|\n|[]]uk|\n|\\.u[[:alpha:]]|</domains>"
                "<handles>|AS\\d+|\n|(?i)x-ripe|\n|x-ripe|\n|A|S.*|\n|ASN?-1|\n|\\x41S|\n|.*-AP$|</handles>"
                "</server>"
                "<server exactname=\"b\" type=\"whois\"><domains>|\\.uk|\n|uk$|\n|\\.net\\.uk$|\n"
                "|[a-z]+\\.co\\.uk|\n|\\.(co|net)\\.uk|\n|(?i:\\.sk)|\n|(?i:\\.Co\\.sk$)|\n"
                "|(?i:\\.u(k|z))|\n|(?i:\\.org)$|\n|(?i:\\.n\\et)|\n|(?i:)|\n|(?i:\\.é)|</domains>"
                "<handles>|.*-ARIN|\n|^NET-.*$|\n|as.*|</handles></server>"),
            QStringLiteral("<server regexname=\"m.*\" type=\"whois\"><domains>|\\.u.|\n|\\.co\\.uk|</domains>"
                           "</server>")));
        QTest::newRow("shipped list") << QStringLiteral(KESTOVA_SOURCE_DIR "/data/serverslist.xml");
    }

    void matchesPlainWalks()
    {
        QFETCH(QString, path);
        // The shipped list is read from the source tree, and a run without that tree skips the row
        // instead of failing.
        if (!QFile::exists(path))
            QSKIP("list not present");
        const std::shared_ptr<const ServerList> configList = ServerList::read(path);
        QVERIFY(configList);
        const ServerList &config = *configList;
        QVERIFY(config.isLoaded());
        // With no servers both sides would find nothing for every query, and the comparison would
        // pass without testing anything.
        QVERIFY(!config.exactServerMap().empty());
        // Keeps a reference to the list and returns pointers into its records, so configList has
        // to outlive it. Its caches fill on the first round and serve the later flag combinations.
        ReferenceLookup reference(config);
        ServerListGenerator gen(99);

        QStringList mismatches;
        // The sampling limits the cost, as each new domain is matched against the patterns one by
        // one. These three statements draw from gen in turn, so changing their order changes the
        // queries.
        const QStringList domains = sample(domainQueries(config, gen), 3000, gen);
        const QStringList handles = sample(handleQueries(config, gen), 3000, gen);
        const QStringList addresses = addressQueries(gen);
        int hits = 0;
        // Domains and addresses are looked up under all four combinations of the flags. Handles
        // have no mask servers to include, so they wait for the outer loop.
        for (bool useDefault : {false, true}) {
            for (bool includeMasks : {false, true}) {
                for (const QString &d : domains) {
                    const auto *got = config.serverForDomainName(d, useDefault, includeMasks);
                    const auto *want = reference.byDomain(d, useDefault, includeMasks);
                    // Counts domain lookups only. With 3000 domains there are 12000 of them, and
                    // the check at the end wants more than 3000 to find a server.
                    hits += got != nullptr;
                    // Compares the records themselves, not their names, so a tie settled in favour
                    // of another server shows up. Differences are collected, and the final check
                    // reports their number and the first five.
                    if (got != want)
                        mismatches << QStringLiteral("domain \"%1\" (%2,%3): %4, walk %5")
                                          .arg(d).arg(useDefault).arg(includeMasks)
                                          .arg(describe(got), describe(want));
                }
                for (const QString &a : addresses) {
                    const auto *got = config.serverForIP(a, useDefault, includeMasks);
                    const auto *want = reference.byIP(a, useDefault, includeMasks);
                    if (got != want)
                        mismatches << QStringLiteral("address %1 (%2,%3): %4, walk %5")
                                          .arg(a).arg(useDefault).arg(includeMasks)
                                          .arg(describe(got), describe(want));
                }
            }
            for (const QString &h : handles) {
                const auto *got = config.serverForHandle(h, useDefault);
                const auto *want = reference.byHandle(h, useDefault);
                if (got != want)
                    mismatches << QStringLiteral("handle \"%1\" (%2): %3, walk %4")
                                      .arg(h).arg(useDefault).arg(describe(got), describe(want));
            }
        }
        // The queries must exercise the tables, not only miss them.
        QVERIFY(hits > domains.size());
        QVERIFY2(mismatches.isEmpty(),
                 qPrintable(QStringLiteral("%1 mismatches, first: %2")
                                .arg(mismatches.size())
                                .arg(mismatches.mid(0, 5).join(QStringLiteral("; ")))));
    }

private:
    // Owns the temporary directory. The rows carry only paths into it, so it must live longer than
    // the slot that writes the lists.
    ConfigFixture fixture;
};

KESTOVA_TEST_MAIN(tst_configindex)
#include "tst_configindex.moc"
