// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped server list, read through the server configuration: it loads,
// all its patterns compile, real queries reach the right first server with
// the right query, and its referral, ip-adjustment, no-match and trash
// patterns behave on realistic answers.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <tuple>
#include <vector>

#include "config/RdapBootstrap.h"
#include "config/AddressBlock.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"
#include "engine/QueryPlan.h"
#include "engine/SpecialUse.h"
#include "engine/TrashRemover.h"
#include "facts/FactLabels.h"
#include "facts/WhoisFactReader.h"
#include "TestMain.h"

namespace {

// The leading ":/" names a Qt resource, so this is the copy built into the test program. The
// explain test passes the file of the source tree to the front end instead.
const QString shippedList = QStringLiteral(":/data/serverslist.xml");

// Doesn't check that the pattern is valid. everyPatternCompiles does that for the whole list, so a
// broken pattern shows there and not as a puzzling "no match" here.
QRegularExpression compiled(const QString &pattern, bool ignoreCase = false)
{
    return QRegularExpression(pattern, ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                  : QRegularExpression::NoPatternOption);
}

// An empty host means that no referral was found. An empty port means that the answer gave none,
// and referrals() then takes the port from the list.
struct FoundReferral
{
    QString host;
    QString port;
};

// The referral scan of smart resolution: lines from last to first, patterns
// in list order, a capture naming the asking server itself is passed over.
FoundReferral findReferral(const ServerRecord &server, const QStringList &lines)
{
    // Reading backwards makes the last fitting line win. In verisignAnswer two lines name a
    // registrar's server, whois.iana.org first and whois.markmonitor.com below it, and the second
    // is the one to follow.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        // The inner loop runs over the patterns, so a later line beats an earlier one even if its
        // pattern stands further down in the list.
        for (const QString &pattern : server.referralMasks) {
            const QRegularExpression re = compiled(pattern);
            const QRegularExpressionMatch m = re.match(*line);
            // A server that names itself would send the resolution back to where it came from. The
            // scan goes on with the next pattern and then with the lines above, so another
            // referral can still be found.
            if (!m.hasMatch() || m.captured(1) == server.name)
                continue;
            // captureCount() counts the groups of the pattern, not those that took part in the
            // match. A second group that matched nothing gives a null string, the same as a
            // pattern without one.
            return {m.captured(1), re.captureCount() >= 2 ? m.captured(2) : QString()};
        }
    }
    return {};
}

// The ip adjustment: trimmed lines from last to first, first whole match.
QString adjustedQuery(const ServerRecord &server, const QStringList &lines)
{
    // Anchoring makes the pattern cover a whole line. A handle that merely appears inside a longer
    // line is not picked unless the pattern allows for the text around it.
    const QRegularExpression re(QRegularExpression::anchoredPattern(server.ipAdjustment));
    // The order decides the result: arinSummary lists the wide network first and the narrow one
    // after it, so the search from the end meets NET-8-8-8-0-2 before NET-8-0-0-0-1.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QRegularExpressionMatch m = re.match(line->trimmed());
        if (m.hasMatch())
            return m.captured(1);
    }
    // A null string means that the answer has no line to narrow the query with, and there is
    // nothing to ask again.
    return {};
}

// The answer with the server's trash patterns removed; every pattern must
// have run to its end.
QString removeTrash(const ServerRecord &server, QString text, bool *complete)
{
    // Edits the text in place. It is this function's own copy, so the caller's string stays as it
    // was. The outcome reports patterns that were given up, and without that check an unfinished
    // removal could look like a pattern that found nothing.
    const PatternGiveUps outcome = TrashRemover::remove(server.trashMasks, text);
    *complete = outcome.abandonedPatterns.isEmpty() && !outcome.outOfTime;
    return text;
}

// A text that ends in a line break gives an empty last element. The backward scans start on it,
// and joining the list with line breaks gives back the original text.
QStringList lines(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// Serves three tests. The two registrar lines show which referral wins, the notices at the end are
// what the trash patterns must remove, and as a registered domain it must not count as "not
// found".
const char verisignAnswer[] =
    "   Domain Name: EXAMPLE.COM\n"
    "   Registry Domain ID: 2336799_DOMAIN_COM-VRSN\n"
    "   Registrar WHOIS Server: whois.iana.org\n"
    "   Registrar URL: http://res-dom.iana.org\n"
    "   Updated Date: 2024-05-01T10:00:00Z\n"
    "   Registrar: RESERVED-Internet Assigned Numbers Authority\n"
    "   Registrar WHOIS Server: whois.markmonitor.com\n"
    "   Domain Status: clientTransferProhibited https://icann.org/epp#clientTransferProhibited\n"
    "   Name Server: A.IANA-SERVERS.NET\n"
    "   DNSSEC: signedDelegation\n"
    ">>> Last update of whois database: 2024-06-01T10:00:00Z <<<\n"
    "\n"
    "NOTICE: The expiration date displayed in this record is the date the\n"
    "registrar's sponsorship of the domain name registration in the registry is\n"
    "currently set to expire.\n"
    "\n"
    "TERMS OF USE: You are not authorized to access or query our Whois\n"
    "database through the use of electronic processes that are high-volume and\n"
    "automated except as reasonably necessary to register domain names.\n"
    "\n"
    "The Registry database contains ONLY .COM, .NET, .EDU domains and\n"
    "Registrars.\n";

// A summary lists networks instead of giving a full record, the wider one first. The ip-adjustment
// test picks the handle in brackets from its last entry.
const char arinSummary[] =
    "\n"
    "# ARIN WHOIS data and services are subject to the Terms of Use\n"
    "# available at: https://www.arin.net/resources/registry/whois/tou/\n"
    "\n"
    "Level 3 Parent, LLC LVLT-ORG-8-8 (NET-8-0-0-0-1) 8.0.0.0 - 8.127.255.255\n"
    "Google LLC GOOGLE (NET-8-8-8-0-2) 8.8.8.0 - 8.8.8.255\n"
    "\n"
    "# ARIN WHOIS data and services are subject to the Terms of Use\n";

// A full record with a referral to another registry and no port in its URL. It also has a
// NetHandle line, which the ip adjustment must not take for a summary entry.
const char arinTransferred[] =
    "NetRange:       193.0.0.0 - 193.255.255.255\n"
    "NetName:        RIPE-ERX-193\n"
    "NetHandle:      NET-193-0-0-0-1\n"
    "Organization:   RIPE Network Coordination Centre (RIPE)\n"
    "ReferralServer: whois://whois.ripe.net\n"
    "ResourceLink:   https://apps.db.ripe.net/\n";

// The URL carries both a scheme of its own and a port, so host and port have to be captured
// separately.
const char arinRwhois[] =
    "NetRange:       64.0.0.0 - 64.0.255.255\n"
    "NetHandle:      NET-64-0-0-0-1\n"
    "OrgName:        Example Carrier\n"
    "ReferralServer: rwhois://rwhois.carrier.example:4321\n";

// Two lines name a server, "refer" and "whois", with the same host in both. The expected referral
// is therefore the same whichever of them a pattern fits.
const char ianaAnswer[] =
    "% IANA WHOIS server\n"
    "% for more information on IANA, visit http://www.iana.org\n"
    "% This query returned 1 object\n"
    "\n"
    "refer:        whois.nic.xyz\n"
    "\n"
    "domain:       XYZ\n"
    "whois:        whois.nic.xyz\n"
    "status:       ACTIVE\n";

// Its leading comment lines mention terms and a web address but no other whois server, so the
// referral scan has to come back empty.
const char ripeAnswer[] =
    "% This is the RIPE Database query service.\n"
    "% The objects are in RPSL format.\n"
    "%\n"
    "% The RIPE Database is subject to Terms and Conditions.\n"
    "% See https://apps.db.ripe.net/docs/HTML-Terms-And-Conditions\n"
    "\n"
    "inetnum:        193.0.0.0 - 193.0.7.255\n"
    "netname:        RIPE-NCC\n"
    "status:         ASSIGNED PA\n"
    "source:         RIPE\n";

// The terms contain the words "a record is not found", which must not make the answer count as a
// failed lookup. The registrar line is there to be ignored when the answer is read with ARIN's
// patterns.
const char pirAnswer[] =
    "Domain Name: wikipedia.org\n"
    "Registrar WHOIS Server: whois.markmonitor.com\n"
    "Registrant Organization: Wikimedia Foundation, Inc.\n"
    ">>> Last update of WHOIS database: 2024-06-01T10:00:00Z <<<\n"
    "\n"
    "Terms of Use: Access to Public Interest Registry WHOIS information is provided to assist persons\n"
    "in determining the contents of a domain name registration record. If a record is not found,\n"
    "check the spelling.\n";

} // namespace

// The tests read one list, loaded once. The route to the first server is checked in three ways:
// firstServer repeats the steps with the list's lookups, explain runs the command-line program on
// the same rows, and registryEdges calls QueryPlan directly. A row that fails in just one of them
// points at that layer and not at the list.
class tst_shippedlist : public QObject
{
    Q_OBJECT

private:
    // Starts as an empty list and not as null, so config() can be dereferenced even before
    // initTestCase has read the real one.
    std::shared_ptr<const ServerList> loaded = std::make_shared<const ServerList>();
    const ServerList &config() const { return *loaded; }
    // One home for every run of the command-line front end: the first run
    // keeps the parsed list in its cache, and the others read it from there.
    QTemporaryDir cliHome;

    // Ends the whole run through qFatal if the host is missing, since a reference can't express
    // "none". The record belongs to the loaded list and stays valid as long as that does.
    const ServerRecord &server(const char *host)
    {
        const ServerRecord *found = config().serverForName(QString::fromLatin1(host));
        if (!found)
            qFatal("%s is not in the shipped list", host);
        return *found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Checked apart from reading, so a resource missing from the program can be told from a
        // list that fails to parse.
        QVERIFY(QFile::exists(shippedList));
        loaded = ServerList::read(shippedList);
        QVERIFY(loaded);
    }

    // Checks the parts of the list that the other tests take for granted: its date, its fallback
    // server, its no-match patterns and the default server of each lookup.
    void loads()
    {
        QVERIFY(config().date().isValid());
        // A lower bound keeps the test valid when the list is updated, and still catches a date
        // that was read as some early default.
        QVERIFY(config().date() > QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        // Asks for the server marked in the list itself, which is what the fallback setting
        // "default" stands for. A stored user choice would give another name.
        const ServerRecord *super = ServerSettings::fallbackServer(config());
        QVERIFY(super);
        QCOMPARE(super->name, QStringLiteral("whois.iana.org"));
        QVERIFY(!config().notFoundMaskList().isEmpty());
        // The default servers of the three lookups.
        QCOMPARE(config().serverForDomainName(QStringLiteral("x.invalid"), true, false)->name,
                 QStringLiteral("whois.iana.org"));
        // The same name without the default finds nothing. This proves that the answer just above
        // came from the default entry and not from a domain pattern.
        QVERIFY(!config().serverForDomainName(QStringLiteral("x.invalid"), false, false));
        QCOMPARE(config().serverForIP(QStringLiteral("240.1.2.3"), true, false)->name,
                 QStringLiteral("whois.iana.org"));
        // The default for handles is ARIN, while names and addresses default to IANA.
        QCOMPARE(config().serverForHandle(QStringLiteral("GOGL"), true)->name,
                 QStringLiteral("whois.arin.net"));
    }

    // An invalid QRegularExpression matches nothing and raises no error, so a typing mistake in
    // the list would otherwise go unnoticed. The faults are collected and reported together
    // instead of stopping at the first.
    void everyPatternCompiles()
    {
        QStringList bad;
        auto check = [&bad](const QString &pattern, const QString &where) {
            if (!QRegularExpression(pattern).isValid())
                bad << where + QLatin1String(": ") + pattern;
        };
        auto checkServer = [&](const ServerRecord &s) {
            // A mask record's name is itself a pattern. An exact record's name is a plain host and
            // needs no check.
            if (!s.isExact)
                check(s.name, s.name);
            // Compiled with the same kind of prefix that a name needs before its suffix, free of
            // white space. The word "default" is a keyword of the list and not a pattern, so it is
            // skipped here and among the handles.
            for (const QString &d : s.domains)
                if (d != QLatin1String("default"))
                    check(QLatin1String("^\\S*") + d, s.name);
            for (const QString &h : s.handles)
                if (h != QLatin1String("default"))
                    check(h, s.name);
            // The joined list is a temporary that the range-based for keeps alive until the loop
            // ends. Each element is one pattern.
            for (const QString &list : s.referralMasks + s.trashMasks)
                check(list, s.name);
            if (!s.ipAdjustment.isEmpty())
                check(s.ipAdjustment, s.name);
            if (!s.preStrip.isEmpty())
                check(s.preStrip, s.name);
        };
        for (const auto &[name, s] : config().exactServerMap())
            checkServer(*s);
        for (const auto &s : config().maskServerList())
            checkServer(*s);
        // These patterns belong to no server, so the name of their list element stands in for one
        // in the message.
        for (const QString &mask : config().notFoundMaskList())
            check(mask, QStringLiteral("notfoundmasks"));
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }

    // Each row gives a query, the server that must be asked first, its port and the exact text
    // sent. explain_data calls this function too, so a row added here is also checked through the
    // command-line program.
    void firstServer_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("sent");

        // The port comes last so that it can default to 43. The rows with 443 are the registries
        // that are reached through the host of their RDAP service.
        auto row = [](const char *name, const char *query, const char *host, const char *sent,
                      int port = 43) {
            QTest::newRow(name) << QString::fromUtf8(query) << QString::fromLatin1(host) << port
                                << QString::fromUtf8(sent);
        };
        // Legacy generic TLDs; thin ones take the "domain" keyword.
        row("com", "example.com", "whois.verisign-grs.com", "domain example.com");
        // The letters are sent as typed. Only the choice of the server has to cope with upper
        // case.
        row("net upper case", "EXAMPLE.NET", "whois.verisign-grs.com", "domain EXAMPLE.NET");
        row("org", "wikipedia.org", "whois.publicinterestregistry.org", "wikipedia.org");
        // A registry without WHOIS: the list names its RDAP service's host.
        row("info", "example.info", "rdap.identitydigital.services", "example.info", 443);
        row("edu", "mit.edu", "whois.educause.edu", "mit.edu");
        row("gov", "nasa.gov", "whois.nic.gov", "nasa.gov");
        row("int", "who.int", "whois.iana.org", "who.int");
        // New generic TLDs.
        row("app", "example.app", "pubapi.registry.google", "example.app", 443);
        row("xyz", "example.xyz", "whois.nic.xyz", "example.xyz");
        row("berlin", "example.berlin", "whois.nic.berlin", "example.berlin");
        row("IDN gTLD", "example.xn--55qx5d", "whois.ngtld.cn", "example.xn--55qx5d");
        // Country codes, with and without second-level zones.
        row("de", "example.de", "whois.denic.de", "-T dn,ace example.de");
        row("uk second level", "bbc.co.uk", "rdap.nominet.uk", "bbc.co.uk", 443);
        // ac.uk has a server of its own, so its longer entry must win over the one for the rest of
        // .uk, which the row above reaches.
        row("uk zone of its own", "example.ac.uk", "whois.nic.ac.uk", "example.ac.uk");
        // The "/e" is part of the record's query template. The query itself is just example.co.jp.
        row("jp second level", "example.co.jp", "whois.jprs.jp", "example.co.jp/e");
        row("br", "example.com.br", "whois.registro.br", "example.com.br");
        row("au", "example.com.au", "whois.auda.org.au", "example.com.au");
        row("za zone of its own", "example.co.za", "whois.registry.net.za", "example.co.za");
        row("fr", "example.fr", "whois.nic.fr", "example.fr");
        row("nl", "example.nl", "whois.domain-registry.nl", "example.nl");
        row("ch", "example.ch", "whois.nic.ch", "example.ch");
        row("cn", "example.com.cn", "whois.cnnic.cn", "example.com.cn");
        row("eu", "example.eu", "whois.eu", "example.eu");
        row("tv thin", "example.tv", "whois.nic.tv", "domain example.tv");
        row("io", "example.io", "whois.nic.io", "example.io");
        row("no port 43 service", "example.gw", "whois.iana.org", "example.gw");
        // Ends in .com but belongs to a private zone. The longer uk.com entry has to beat
        // Verisign's .com.
        row("private zone", "example.uk.com", "whois.centralnic.net", "example.uk.com");
        // IDN ccTLDs in punycode.
        row("rf", "xn--e1afmkfd.xn--p1ai", "whois.tcinet.ru", "xn--e1afmkfd.xn--p1ai");
        row("zhongguo", "example.xn--fiqs8s", "whois.cnnic.cn", "example.xn--fiqs8s");
        // An address of each regional registry, and of JPNIC.
        row("ARIN address", "8.8.8.8", "whois.arin.net", "n 8.8.8.8");
        row("RIPE address", "193.0.6.139", "whois.ripe.net", "193.0.6.139");
        row("APNIC address", "202.12.29.20", "whois.apnic.net", "202.12.29.20");
        row("LACNIC address", "200.3.14.10", "whois.lacnic.net", "200.3.14.10");
        row("AFRINIC address", "196.216.2.1", "whois.afrinic.net", "196.216.2.1");
        // JPNIC's block lies in the region of another registry, and its template adds "/e" just as
        // for Japanese domains.
        row("JPNIC address", "133.11.0.1", "whois.nic.ad.jp", "133.11.0.1/e");
        // AS numbers go to the registry holding their block.
        row("AS of ARIN", "AS15169", "whois.arin.net", "+ AS15169");
        // The typed "as" is dropped and the record's own prefix is put before the number, so the
        // text sent is in upper case.
        row("AS of RIPE", "as3333", "whois.ripe.net", "AS3333");
        // A bare number is taken as an AS number and gets the prefix as well.
        row("AS of APNIC", "4608", "whois.apnic.net", "AS4608");
        // 263702 lies above 65535, so it would be cut to a wrong number by code that keeps AS
        // numbers in 16 bits.
        row("32-bit AS", "AS263702", "whois.lacnic.net", "AS263702");
        // Handles.
        row("ARIN POC", "ZG39-ARIN", "whois.arin.net", "+ ZG39-ARIN");
        // Has the digits of an address but dashes instead of dots, so it passes both the address
        // and the domain test and is treated as a handle.
        row("ARIN network", "NET-8-8-8-0-2", "whois.arin.net", "+ NET-8-8-8-0-2");
        row("RIPE person", "jd1-ripe", "whois.ripe.net", "jd1-ripe");
        row("RIPE maintainer", "EXAMPLE-MNT", "whois.ripe.net", "EXAMPLE-MNT");
        // Starts like an AS number, but no digits follow the prefix. It has to go through the
        // handle patterns.
        row("as-set", "AS-EXAMPLE", "whois.ripe.net", "AS-EXAMPLE");
        row("APNIC", "AB123-AP", "whois.apnic.net", "AB123-AP");
        row("APNIC maintainer", "MAINT-AU-EXAMPLE", "whois.apnic.net", "MAINT-AU-EXAMPLE");
        row("LACNIC", "BR-EXMP-LACNIC", "whois.lacnic.net", "BR-EXMP-LACNIC");
        row("AFRINIC", "ORG-EX1-AFRINIC", "whois.afrinic.net", "ORG-EX1-AFRINIC");
        row("Norid", "ABC1-NORID", "whois.norid.no", "ABC1-NORID");
        row("AFNIC", "ab12-frnic", "whois.nic.fr", "ab12-frnic");
    }

    // The first step of smart resolution: classify, look up, fill the template.
    void firstServer()
    {
        QFETCH(QString, query);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, sent);

        // Checks the shape alone, four groups of up to three digits with an optional prefix
        // length. The range of the numbers is not tested here.
        const QRegularExpression ipv4(QRegularExpression::anchoredPattern(
            QStringLiteral("(\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3})(/\\d{1,2})?")));
        // Needs at least one dot, which separates names from handles. A dotted address would fit
        // as well, so the address pattern has to be tried first.
        const QRegularExpression domain(
            QRegularExpression::anchoredPattern(QStringLiteral("(\\S*)(\\.\\S*)+")));
        // The prefix is optional and outside the capture, so "AS15169", "as15169" and "15169" all
        // yield 15169.
        const QRegularExpression asn(QRegularExpression::anchoredPattern(QStringLiteral("(?:AS)?(\\d+)")),
                                     QRegularExpression::CaseInsensitiveOption);

        const ServerRecord *found = nullptr;
        QString text;
        if (ipv4.match(query).hasMatch()) {
            found = config().serverForIP(query, true, false);
            QVERIFY(found);
            text = found->domQuery.arg(query);
        } else if (domain.match(query).hasMatch()) {
            found = config().serverForDomainName(query, true, false);
            QVERIFY(found);
            // The query goes into the template whole. A record that asked for truncation would
            // need a step this test doesn't have, so the row fails here instead of comparing the
            // wrong text.
            QCOMPARE(found->truncDomain, -1);
            text = found->domQuery.arg(query);
        } else {
            const QRegularExpressionMatch m = asn.match(query);
            const QString handle = m.hasMatch() ? m.captured(1) : query;
            // For "AS15169" the lookup gets the number 15169. A query that is no AS number skips
            // the block lookup and leaves null for the next step.
            found = m.hasMatch() ? config().serverForAsNumber(handle.toUInt(), true) : nullptr;
            // The handle patterns are the second choice: they serve the real handles and any AS
            // number for which the block lookup returned nothing.
            if (!found)
                found = config().serverForHandle(handle, true);
            QVERIFY(found);
            // The prefix was stripped for the lookup and is put back from the record. For AS15169
            // at ARIN, "AS" + "15169" goes into the template that also turns ZG39-ARIN into "+
            // ZG39-ARIN", which gives "+ AS15169".
            text = found->handleQuery.arg(m.hasMatch() ? found->asnPrefix + handle : handle);
        }
        QCOMPARE(found->name, host);
        QCOMPARE(found->port, port);
        QCOMPARE(text, sent);
    }

    // The same table through the command-line front end, which finds the
    // first request with the resolution's own code and sends nothing.
    // Smart resolution asks for a host name's registered domain.
    void explain_data()
    {
        // Fills the current table with the shared columns and rows. It must come before the extra
        // rows, which rely on those columns.
        firstServer_data();
        // These host rows can't be in the shared table: firstServer sends the query as it is,
        // while the program cuts the host down to its registered domain.
        QTest::newRow("host under a gTLD") << "www.example.xyz" << "whois.nic.xyz" << 43 << "example.xyz";
        // The registered domain has three labels here because uk.com is a zone of its own. Cutting
        // to the last two labels would ask for uk.com itself.
        QTest::newRow("host in a private zone") << "www.example.uk.com" << "whois.centralnic.net" << 43
                                                << "example.uk.com";
    }

    // Starts one process for each row and compares what it prints. The shared home directory keeps
    // later runs cheap, as the cached list is read again.
    void explain()
    {
        QFETCH(QString, query);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, sent);

        QProcess process;
        // Begins with the real environment, so that the program still finds what it needs to
        // start, and then redirects the directories for settings and cache.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), cliHome.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), cliHome.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cliHome.filePath(QStringLiteral("cache")));
        // System-wide settings are looked up here. The directory is never created by this test, so
        // settings installed on the machine can't change the result.
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), cliHome.filePath(QStringLiteral("etc")));
        process.setProcessEnvironment(env);
        // The arguments are passed as a list without a shell, so a query needs no quoting.
        process.start(QStringLiteral(KESTOVA_WHOIS_PATH),
                      {QStringLiteral("--explain"), QStringLiteral("--config"),
                       QStringLiteral(KESTOVA_SOURCE_DIR "/data/serverslist.xml"), query});
        // Also false when the program could not be started at all, so a wrong path fails here and
        // not at the comparison of the output.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList out = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Compares the first two lines, so the program may print more below them without breaking
        // the test.
        QCOMPARE(out.mid(0, 2), (QStringList{QStringLiteral("server: %1:%2").arg(host).arg(port),
                                             QStringLiteral("query: ") + sent}));
    }

    // Numbers at the edges of the shipped blocks, through the resolution's own
    // first step: the holding registry, a local answer, or IANA for numbers
    // no table names.
    void registryEdges_data()
    {
        // The rows come in pairs on both sides of a boundary, so a block that is one number too
        // long or too short shows up. The query also serves as the row's name.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("host"); // "none": answered locally
        auto row = [](const char *query, const char *host) {
            QTest::newRow(query) << QString::fromLatin1(query) << QString::fromLatin1(host);
        };
        row("AS1", "whois.arin.net");
        row("AS4607", "whois.arin.net");
        // 4608 and 4865 are the first and last numbers of an APNIC range. Their neighbours 4607
        // and 4866 belong to ARIN.
        row("AS4608", "whois.apnic.net");
        row("AS4865", "whois.apnic.net");
        row("AS4866", "whois.arin.net");
        row("AS3353", "whois.ripe.net");
        row("AS3354", "whois.arin.net");
        row("AS64495", "whois.ripe.net");
        // Numbers from here on are set aside for documentation and still go to IANA, while the
        // private-use numbers from 64512 on are answered locally. The two kinds of special number
        // are not treated alike.
        row("AS64496", "whois.iana.org");
        row("AS64512", "none");
        row("AS65552", "whois.iana.org");
        row("AS131072", "whois.apnic.net");
        // Dotted notation: the part before the dot counts 65536 each, so 2.0 is 2 * 65536 + 0 =
        // 131072, the same number as in the row above.
        row("AS2.0", "whois.apnic.net");
        row("AS196608", "whois.ripe.net");
        row("AS262144", "whois.lacnic.net");
        row("AS327680", "whois.afrinic.net");
        // The last number of the AFRINIC range. The next one, 328704, is in no registry's table
        // and goes to IANA.
        row("AS328703", "whois.afrinic.net");
        row("AS328704", "whois.iana.org");
        row("AS393216", "whois.arin.net");
        // Above 2147483647, so it needs an unsigned 32-bit number all the way through.
        row("AS4200000000", "none");
        row("0.255.255.255", "none");
        row("1.0.0.0", "whois.apnic.net");
        row("2.255.255.255", "whois.ripe.net");
        row("41.0.0.1", "whois.afrinic.net");
        row("132.255.255.255", "whois.arin.net");
        row("133.0.0.0", "whois.nic.ad.jp");
        row("133.255.255.255", "whois.nic.ad.jp");
        row("134.0.0.0", "whois.arin.net");
        // National registries' blocks inside the region's /8s.
        row("211.31.255.255", "whois.apnic.net");
        row("211.32.0.0", "whois.kisa.or.kr");
        row("211.63.255.255", "whois.kisa.or.kr");
        row("211.15.255.255", "whois.nic.ad.jp");
        // From 160 to 175 are 16 values of the second octet, a /12 of the Taiwanese registry.
        row("218.160.0.0", "whois.twnic.net.tw");
        row("218.175.255.255", "whois.twnic.net.tw");
        row("153.127.255.255", "whois.apnic.net");
        row("153.128.0.0", "whois.nic.ad.jp");
        row("177.0.0.1", "whois.lacnic.net");
        row("223.255.255.255", "whois.apnic.net");
        row("224.0.0.0", "none");
        // IPv6 addresses go through the same first step. The firstServer test can't cover them,
        // since its address pattern knows only the dotted form.
        row("2001:200::1", "whois.apnic.net");
        row("2001:1200::1", "whois.lacnic.net");
        row("2600::1", "whois.arin.net");
        row("2a0f:ffff::1", "whois.ripe.net");
        row("2c0f:ffff::1", "whois.afrinic.net");
        row("fe80::1", "none");
    }

    void registryEdges()
    {
        QFETCH(QString, query);
        QFETCH(QString, host);
        const QueryPlan::FirstRequest first = QueryPlan::firstRequest(config(), query);
        // No row may be refused as a malformed query, not even those for reserved numbers.
        QVERIFY(first.refusal.isEmpty());
        // A local answer and a server exclude each other. Returning here also keeps the checks
        // below from using a null server.
        if (host == QLatin1String("none")) {
            QVERIFY(!first.localAnswer.isEmpty());
            QVERIFY(!first.server);
            return;
        }
        QVERIFY(first.server);
        QCOMPARE(first.server->name, host);
        // Holds for the rows that expect whois.iana.org as well: IANA must be the planned answer
        // for those numbers and not be marked as a fallback.
        QVERIFY(!first.fallback);
    }

    // Every unicast /8 and every 16-bit AS number that is no special use has
    // a registry; AS blocks never overlap.
    void numberSpaceHasNoGaps()
    {
        QStringList gaps;
        // One address stands for each /8 from 1 to 223. From 224 on the space is multicast or
        // reserved.
        for (int octet = 1; octet < 224; ++octet) {
            const QString address = QStringLiteral("%1.1.2.3").arg(octet);
            if (SpecialUse::forAddress(address))
                continue;
            // The default is switched off here and for the AS numbers below. With it on, the
            // default server would answer for every gap and the test could not fail.
            if (!config().serverForIP(address, false, false))
                gaps << address;
        }
        // Stops before 64496, where the numbers for special use begin.
        for (quint32 n = 1; n < 64496; ++n) {
            if (!SpecialUse::forAsNumber(n) && !config().serverForAsNumber(n, false))
                gaps << QStringLiteral("AS%1").arg(n);
        }
        // Shows at most 20 gaps, since a single missing AS block can leave hundreds of numbers
        // without a registry.
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.mid(0, 20).join(QLatin1Char(' '))));

        // Holds first number, last number and server name. The order of the fields matters, as
        // tuples are sorted by the first field before the others.
        std::vector<std::tuple<quint32, quint32, QString>> blocks;
        for (const auto &[name, s] : config().exactServerMap()) {
            for (const QString &entry : s->asBlocks) {
                quint32 first = 0;
                quint32 last = 0;
                QVERIFY2(AddressBlock::parseAsRange(entry, &first, &last), qPrintable(entry));
                blocks.emplace_back(first, last, name);
            }
        }
        // Guards against passing without testing anything: if no blocks were read, the loop below
        // would find no overlap either.
        QVERIFY(blocks.size() > 300);
        std::sort(blocks.begin(), blocks.end());
        for (std::size_t i = 1; i < blocks.size(); ++i) {
            // After sorting by the first number it is enough to compare neighbours. A block ending
            // at 4865 may be followed by one starting at 4866, but not by one starting at 4865.
            QVERIFY2(std::get<0>(blocks[i]) > std::get<1>(blocks[i - 1]),
                     qPrintable(QStringLiteral("%1 overlaps %2").arg(std::get<0>(blocks[i])).arg(std::get<1>(blocks[i - 1]))));
        }
    }

    // The shipped RDAP bootstrap: the AS blocks of the list, each under the
    // RDAP service of the same registry, and most TLDs.
    void bootstrapMatchesTheList()
    {
        // One object takes in both registries, as the AS blocks are checked first and a domain at
        // the end.
        RdapBootstrap shipped;
        for (const RdapBootstrap::Registry r : {RdapBootstrap::Asn, RdapBootstrap::Dns}) {
            QFile file(RdapBootstrap::shippedPath(r));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(shipped.read(r, file.readAll()));
        }
        QStringList wrong;
        for (const auto &[name, s] : config().exactServerMap()) {
            for (const QString &entry : s->asBlocks) {
                quint32 first = 0;
                quint32 last = 0;
                QVERIFY(AddressBlock::parseAsRange(entry, &first, &last));
                quint64 span = 0;
                // Asks for the first number of the block and also gets the size of the range that
                // the bootstrap holds around it.
                const QList<QUrl> urls = shipped.forAsn(first, &span);
                // The empty list is tested first, because first() needs an element. Comparing the
                // size catches blocks that are split or merged differently in the two files: a
                // block from 4608 to 4865 must span 4865 - 4608 + 1 = 258 numbers. The sum is done
                // in 64 bits, since the full 32-bit range would wrap to 0.
                if (urls.isEmpty() || RdapBootstrap::whoisHostOf(urls.first()) != name
                    || span != quint64(last) - first + 1)
                    wrong << entry;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(QLatin1Char(' '))));

        // Read again as plain JSON, because the count of TLDs is taken from the raw file and not
        // from the parsed object.
        QFile dns(RdapBootstrap::shippedPath(RdapBootstrap::Dns));
        QVERIFY(dns.open(QIODevice::ReadOnly));
        int tlds = 0;
        // Each service is an array whose first element is the list of TLDs it covers, so the sizes
        // of those lists are added up.
        for (const QJsonValue &service : QJsonDocument::fromJson(dns.readAll()).object().value(QLatin1String("services")).toArray())
            tlds += int(service.toArray().at(0).toArray().size());
        // A floor and not an exact number, so an update of the file may add or drop a few TLDs.
        QVERIFY2(tlds >= 1100, qPrintable(QString::number(tlds)));
        QVERIFY(!shipped.forDomain(QStringLiteral("example.com")).isEmpty());
    }

    // host and port are what the answer itself says. targetType and targetPort are what results
    // once the list has been consulted. The -1 in the rows without a referral is not compared,
    // because referrals() returns before that.
    void referrals_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("targetType");
        QTest::addColumn<int>("targetPort");

        QTest::newRow("thin registry, last registrar line")
            << "whois.verisign-grs.com" << lines(verisignAnswer) << "whois.markmonitor.com" << QString()
            << int(ServerRecord::Whois) << 43;
        QTest::newRow("ARIN to RIPE")
            << "whois.arin.net" << lines(arinTransferred) << "whois.ripe.net" << QString()
            << int(ServerRecord::Whois) << 43;
        // The port in the answer and the type from the list come together here: nothing but a mask
        // or exact record for the host can make the type rwhois.
        QTest::newRow("ARIN to rwhois with port")
            << "whois.arin.net" << lines(arinRwhois) << "rwhois.carrier.example" << "4321"
            << int(ServerRecord::RWhois) << 4321;
        QTest::newRow("IANA refer line")
            << "whois.iana.org" << lines(ianaAnswer) << "whois.nic.xyz" << QString()
            << int(ServerRecord::Whois) << 43;
        // The answer does name a registrar's server, but ARIN's patterns don't know that line. A
        // referral counts only in the form used by the server that was asked.
        QTest::newRow("thick registry's answer to ARIN has none")
            << "whois.arin.net" << lines(pirAnswer) << QString() << QString() << -1 << -1;
        QTest::newRow("RIPE answer names no other server")
            << "whois.iana.org" << lines(ripeAnswer) << QString() << QString() << -1 << -1;
    }

    void referrals()
    {
        QFETCH(QString, server);
        QFETCH(QStringList, answer);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(int, targetType);
        QFETCH(int, targetPort);

        // The local string hides the member function of the same name, hence the explicit this.
        const FoundReferral found = findReferral(this->server(qPrintable(server)), answer);
        QCOMPARE(found.host, host);
        QCOMPARE(found.port, port);
        if (host.isEmpty())
            return;
        // What the referral record takes over from the list's record of the target.
        const ServerRecord *target = config().serverForName(host);
        // A host missing from the list is treated as a plain whois server.
        const int type = target ? target->type : int(ServerRecord::Whois);
        const int portUsed = !port.isEmpty() ? port.toInt() : target ? target->port : 43;
        QCOMPARE(type, targetType);
        QCOMPARE(portUsed, targetPort);
    }

    void ipAdjustmentPicksMostSpecificNetwork()
    {
        const ServerRecord &arin = server("whois.arin.net");
        QCOMPARE(adjustedQuery(arin, lines(arinSummary)), QStringLiteral("NET-8-8-8-0-2"));
        // A full record of one network is not re-queried.
        QCOMPARE(adjustedQuery(arin, lines(arinTransferred)), QString());
        // The picked handle goes back to ARIN as a handle query.
        QCOMPARE(config().serverForHandle(QStringLiteral("NET-8-8-8-0-2"), true), &arin);
    }

    // The texts that must count as "no match" come first. Real records that contain similar words
    // follow, so a pattern made too broad fails as surely as one made too narrow.
    void notFound_data()
    {
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<bool>("notFound");

        auto row = [](const char *name, const char *text, bool notFound) {
            QTest::newRow(name) << lines(text) << notFound;
        };
        row("Verisign no match", "No match for \"NOSUCHNAME.COM\".\n>>> Last update of whois database: "
                                  "2024-06-01T10:00:00Z <<<\n\nNOTICE: The expiration date displayed in this record",
            true);
        row("PIR", "NOT FOUND\n>>> Last update of WHOIS database: 2024-06-01T10:00:00Z <<<\n", true);
        row("Google registry", "Domain not found.\n>>> Last update of WHOIS database", true);
        // The decisive line comes after several comment lines, so the pattern for it can't be tied
        // to the start of the text.
        row("ARIN", "#\n# ARIN WHOIS data and services are subject to the Terms of Use\n#\n\n"
                    "No match found for n + 203.0.113.1.\n", true);
        row("RIPE", "% This is the RIPE Database query service.\n\n%ERROR:101: no entries found\n%\n"
                    "% No entries found in source RIPE.\n", true);
        row("IANA", "% IANA WHOIS server\n% This query returned 0 objects.\n", true);
        row("DENIC", "Domain: nosuchname.de\nStatus: free\n", true);
        row("JPRS", "[ JPRS database provides information on network administration. ]\n\nNo match!!\n", true);
        row("AFNIC", "%% This is the AFNIC Whois server.\n\n%% NOT FOUND\n", true);
        // Only line breaks and blanks. No pattern is needed, since an answer without content
        // counts as "not found".
        row("blank answer", "\n  \n", true);
        // The sentence goes on after the decisive words, so a pattern that demands the end of the
        // line there would miss it.
        row("ICANN RDDS text", "The queried object does not exist: previous registration date unknown\n", true);
        row("registrar, unquoted", "No match for nosuchname.example.\n", true);
        row("TCI", "% TCI Whois Service.\n\n% No entries found for the selected source(s).\n", true);
        row("EURid", "Domain: nosuchname.eu\nStatus: AVAILABLE\n", true);
        row("available for registration", "nosuchname.example is available for registration\n", true);
        row("not registered", "This domain name has not been registered.\n", true);

        // Holds "Free", "not found" and "free of charge" in a street, a remark and the terms.
        // Patterns for texts such as "Status: free" or "Domain not found." must not react to the
        // bare words.
        row("record with free and not found in its text",
            "Domain Name: example.com\nRegistrant Street: 1 Free Street\n"
            "Remarks: if the contact is not found here, ask the registrar\n"
            "Terms: this service is provided free of charge\n", false);

        row("Verisign record", verisignAnswer, false);
        // Its terms say "If a record is not found", in the middle of a sentence.
        row("PIR record with its terms", pirAnswer, false);
        row("RIPE record", ripeAnswer, false);
        row("ARIN summary", arinSummary, false);
        row("IANA record", ianaAnswer, false);
        row("record mentioning not found",
            "Domain Name: example.org\nRemarks: contact details not found in registry? ask the registrar\n",
            false);
    }

    void notFound()
    {
        QFETCH(QStringList, answer);
        QFETCH(bool, notFound);
        // Joined back into one text, because the patterns are applied to the whole answer and may
        // reach across lines.
        QCOMPARE(config().isNotFoundAnswer(answer.join(QLatin1Char('\n'))), notFound);
    }

    // The "not found" and "available" answers of registries and registrars:
    // the list's no-match patterns and the facts reader both know each one,
    // so the verdict, the facts and the exit status agree.
    void noMatchTextsAreAvailable_data()
    {
        QTest::addColumn<QString>("answer");
        // Each pair holds the name of the row and an answer. A new wording has to be known to both
        // the list and the facts reader, or one of the two checks in the test below fails.
        const char *const answers[][2] = {
            {"DK Hostmaster", "# Hello 192.0.2.1. Your session has been logged.\n\nNo entries found for the selected source.\n"},
            {"ISNIC", "% No entries found for query \"nosuchname.is\".\n"},
            {"Hostmaster.UA", "% This is the Ukrainian Whois query server #I.\n%\n% No entries found for domain nosuchname.ua\n"},
            {"Register.BG", "DOMAIN NAME: nosuchname.bg\nregistration status: available\n"},
            {"KazNIC", "*** Nothing found for this query.\n"},
            {"TWNIC", "No Found\n"},
            {"NIC Argentina", "El dominio no se encuentra registrado en NIC Argentina\n"},
            {"NIC Chile", "nosuchname.cl: no existe\n"},
            {"NIC Mexico", "No_Se_Encontro_El_Objeto/Object_Not_Found\n"},
            {"ISOC-IL", "% The data in the WHOIS database of the .il registry is provided\n\n"
                        "% No data was found to match the request criteria.\n"},
            {"TRABIS", "** No match found for nosuchname.com.tr!\n"},
            {"IEDR", "% Not Registered - The domain you have requested is not a registered .ie domain name.\n"},
            {"DNS.PT", "nosuchname.pt - No Match\n"},
            {"Freenom", "Invalid query or domain name not known in Dot TK Domain Registry\n"},
            {"UZINFOCOM", "Sorry, but domain: \"nosuchname.uz\", not found in database\n"},
            {"KG", "This domain is available for registration.\n"},
            {"MYNIC", "Domain Name [nosuchname.my] does not exist in database\n"},
            {"LK", "This Domain is not available in our whois database\n"},
            {"ATI", "NO OBJECT FOUND!\n"},
            {"dotCoop", "No domain records were found to match \"nosuchname.coop\"\n"},
            {"puntCAT", "no matching objects found\n"},
            {"RESTENA", "% No such domain.\n"},
            {"CARNet", "%ERROR: no entries found\n"},
            {"RNIDS", "%ERROR:103 - Domain is not registered\n"},
            {"FJ", "The domain nosuchname.com.fj was not found!\n"},
            {"hoster.by", "% Object not found\n"},
            {"registrar, no records", "No records found.\n"},
            {"NA-NiC", "Domain \"nosuchname.com.na\" is not registered.\n"},
            {"registrar, not here", "Domain nosuchname.com is not registered here.\n"},
            {"Verisign", "No match for \"NOSUCHNAME.COM\".\n>>> Last update of whois database: 2024-06-01T10:00:00Z <<<\n"},
            {"Identity Digital", "Domain not found.\n>>> Last update of WHOIS database: 2024-06-01T10:00:00Z <<<\n"},
            {"SIDN", "nosuchname.nl is free\n"},
            {"NASK", "No information available about domain name nosuchname.pl in the Registry NASK database.\n"},
            {"CZ.NIC", "%ERROR:101: no entries found\n%\n% No entries found.\n"},
            {"CIRA", "Not found: nosuchname.ca\n"},
        };
        // The binding takes apart an array of two pointers: the first becomes the row's name, the
        // second its text.
        for (const auto &[registry, text] : answers)
            QTest::newRow(registry) << QString::fromUtf8(text);
    }

    void noMatchTextsAreAvailable()
    {
        QFETCH(QString, answer);
        QVERIFY(config().isNotFoundAnswer(answer));
        // The reader is given a neutral host name, so it has to recognise the text by its wording
        // and not by the registry that sent it.
        const AnswerFacts facts = WhoisFactReader::read(answer, QStringLiteral("whois.example"), FactLabels::shipped());
        QCOMPARE(int(facts.domain.availability), int(Availability::Available));
    }

    // Checks both directions: the notices must go, and the record around them must stay. A pattern
    // that is too greedy would pass the first half and fail the second.
    void trashRemovesLegalNoticesOnly()
    {
        bool complete = false;
        const QString cleaned = removeTrash(server("whois.verisign-grs.com"),
                                            QString::fromLatin1(verisignAnswer), &complete);
        // Comes before the look at the text. If a pattern was given up halfway, the checks below
        // would say little about the patterns themselves.
        QVERIFY(complete);
        QVERIFY(!cleaned.contains(QLatin1String("TERMS OF USE")));
        QVERIFY(!cleaned.contains(QLatin1String("NOTICE: The expiration")));
        QVERIFY(!cleaned.contains(QLatin1String("contains ONLY")));
        QVERIFY(cleaned.contains(QLatin1String("Domain Name: EXAMPLE.COM")));
        QVERIFY(cleaned.contains(QLatin1String("Registrar WHOIS Server: whois.markmonitor.com")));
        // This line stands right between the record and the first notice, so it is the first to
        // vanish if a pattern starts too early.
        QVERIFY(cleaned.contains(QLatin1String(">>> Last update of whois database")));

        // Here the notice comes before the record and is made of comment lines, so the removal has
        // to stop in time at the other end.
        const QString ripe = removeTrash(server("whois.ripe.net"), QString::fromLatin1(ripeAnswer),
                                         &complete);
        QVERIFY(complete);
        QVERIFY(!ripe.contains(QLatin1String("Terms and Conditions")));
        QVERIFY(ripe.contains(QLatin1String("netname:        RIPE-NCC")));
    }
};

KESTOVA_TEST_MAIN(tst_shippedlist)
#include "tst_shippedlist.moc"
