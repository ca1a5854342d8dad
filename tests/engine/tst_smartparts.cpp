// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of smart resolution that need no network: classification,
// international names, the query in a server's dialect, the referral scan,
// trash removal, and the first request found from the configuration alone.

#include <QTemporaryDir>

#include "RecordingSink.h"
#include "TestMain.h"
#include "ServerListBuilder.h"
#include "common/AppSettings.h"
#include "common/WindowedSearch.h"
#include "config/ServerList.h"
#include "engine/IdnQuery.h"
#include "engine/ServerQueryAdapter.h"
#include "engine/InputClassifier.h"
#include "engine/Resolution.h"
#include "engine/QueryPlan.h"
#include "engine/ReferralScanner.h"
#include "engine/SmartResolver.h"
#include "engine/TrashRemover.h"

// Feeds tables of typed text to the single steps of resolution and to QueryPlan::firstRequest,
// which joins several of them. Tests of a step call it directly. Tests of the joined decision
// build a server list, write it to a temporary XML file, load it back, and look at whether the
// outcome is a refusal, an answer given locally, or a server with the query to send it. Each list
// is local to its test, so no slot depends on another. Declaring the enum as a metatype lets it be
// a table column, since Qt Test stores cells by metatype.
Q_DECLARE_METATYPE(ClassifiedQuery::Kind)

namespace {

// The list read through a file, as the program reads it; null when it cannot be.
std::shared_ptr<const ServerList> load(const ServerListBuilder &list)
{
    // The directory and the file in it are deleted when this function returns, so the list has to
    // be read completely before then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xml"));
    // A failed write gives null as well, so callers check the pointer with QVERIFY before they
    // dereference it.
    return list.writeTo(path) ? ServerList::read(path) : nullptr;
}

// One server for every domain, handle and address.
ServerListBuilder takesAnything()
{
    // With a server for every kind of query, a missing server in a result can only come from a
    // refusal or a local answer, not from a list that had no match.
    ServerListBuilder list;
    list.exact(QStringLiteral("any.test"), 43)
        .domains({QStringLiteral("default")})
        .handles({QStringLiteral("default")})
        .ipBlocks({QStringLiteral("default")});
    return list;
}

} // namespace

class TestSmartParts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void classify_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<ClassifiedQuery::Kind>("kind");
        QTest::addColumn<QString>("resolved");
        // True when an AS prefix was recognised; the resolved text is then the bare decimal
        // number.
        QTest::addColumn<bool>("as");

        QTest::newRow("address") << "192.0.2.1" << ClassifiedQuery::Ip << "192.0.2.1" << false;
        QTest::newRow("address, one-digit suffix") << "192.0.2.1/8" << ClassifiedQuery::Ip << "192.0.2.1" << false;
        // A slash with no digits after it is no prefix length, so the text is not cut and its dots
        // make it a domain.
        QTest::newRow("address, empty suffix") << "192.0.2.1/" << ClassifiedQuery::Domain << "192.0.2.1/" << false;
        QTest::newRow("five numbers") << "1.2.3.4.5" << ClassifiedQuery::Domain << "1.2.3.4.5" << false;
        QTest::newRow("four-digit octet") << "1.2.3.1234" << ClassifiedQuery::Domain << "1.2.3.1234" << false;
        QTest::newRow("trailing dot") << "example." << ClassifiedQuery::Domain << "example." << false;
        QTest::newRow("AS with letters after") << "AS12X" << ClassifiedQuery::Handle << "AS12X" << false;
        QTest::newRow("mixed-case prefix") << "aS7" << ClassifiedQuery::Handle << "7" << true;
        // With no digits after the prefix there is no number to extract, so the text stays an
        // ordinary handle.
        QTest::newRow("prefix alone") << "AS" << ClassifiedQuery::Handle << "AS" << false;
        QTest::newRow("space, no dot") << "John Smith" << ClassifiedQuery::Handle << "John Smith" << false;
        // The space decides before the dot does; by the dot alone this would be a domain.
        QTest::newRow("space and dot") << "a b.c" << ClassifiedQuery::Handle << "a b.c" << false;
        // The two halves are the upper and lower 16 bits: 1 × 65536 + 10 = 65546.
        QTest::newRow("asdot") << "AS1.10" << ClassifiedQuery::Handle << "65546" << true;
        QTest::newRow("asdot, upper half zero") << "as0.3333" << ClassifiedQuery::Handle << "3333" << true;
        // 65535 × 65536 + 65535 = 4294967295, the largest value 32 bits hold, so the sum needs an
        // unsigned type.
        QTest::newRow("asdot, largest") << "AS65535.65535" << ClassifiedQuery::Handle << "4294967295" << true;
        // 65536 does not fit in 16 bits, so no number is formed and the dot makes it a domain.
        // QueryPlan::firstRequest refuses the same text in refusedQueries.
        QTest::newRow("asdot half too large") << "AS1.65536" << ClassifiedQuery::Domain << "AS1.65536" << false;
    }

    void classify()
    {
        QFETCH(QString, query);
        QFETCH(ClassifiedQuery::Kind, kind);
        QFETCH(QString, resolved);
        QFETCH(bool, as);
        const ClassifiedQuery c = InputClassifier::classify(query);
        QCOMPARE(c.kind, kind);
        QCOMPARE(c.query, resolved);
        QCOMPARE(c.autonomousSystem, as);
    }

    void internationalNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ascii");
        QTest::newRow("one label") << QString::fromUtf8("münchen.de") << "xn--mnchen-3ya.de";
        // Only the label that needs converting is folded to lower case; WWW and DE are copied as
        // typed.
        QTest::newRow("ASCII labels keep their case")
            << QString::fromUtf8("WWW.Bücher.DE") << "WWW.xn--bcher-kva.DE";
        QTest::newRow("IDN top-level domain") << QString::fromUtf8("пример.рф") << "xn--e1afmkfd.xn--p1ai";
        // The separator here is U+3002, which has to split the labels and come out as an ASCII
        // dot.
        QTest::newRow("ideographic full stop") << QString::fromUtf8("例え。jp") << "xn--r8jz45g.jp";
        QTest::newRow("already ASCII") << "xn--mnchen-3ya.de" << "xn--mnchen-3ya.de";
    }

    void internationalNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, ascii);
        QCOMPARE(IdnQuery::toAscii(name), ascii);
        // The expectation needs no column of its own: a name is international exactly when its
        // conversion changes it, which holds for each row here.
        QCOMPARE(IdnQuery::isInternational(name), name != ascii);
    }

    void dialect_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ClassifiedQuery::Kind>("kind");
        QTest::addColumn<bool>("as");
        QTest::addColumn<QString>("query");
        // The readable form of the query, with the template filled in but nothing encoded; the
        // next column is what is sent.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wire");

        const int whois = ServerRecord::Whois;
        const int get = ServerRecord::HttpGet;
        const int post = ServerRecord::HttpPost;
        // One label is cut before the template is filled: a.example.test becomes a.example, then
        // "dom a.example". WHOIS needs no encoding, so both forms are equal.
        QTest::newRow("WHOIS domain truncated, templated")
            << whois << ClassifiedQuery::Domain << false << "a.example.test" << "dom a.example" << "dom a.example";
        // Only the inserted value is encoded. The space after "dom" belongs to the template and
        // stays, while the ampersand and equals sign of the value become %26 and %3D and cannot
        // split the query into further parameters.
        QTest::newRow("GET domain encoded, template kept")
            << get << ClassifiedQuery::Domain << false << "x&y=1.example.test" << "dom x&y=1.example"
            << "dom x%26y%3D1.example";
        // The percent sign must be encoded too, or "%0" could be read as the start of an escape.
        // CR and LF become %0D%0A, so a typed line break cannot end the request line.
        QTest::newRow("GET handle: space, percent, line break")
            << get << ClassifiedQuery::Handle << false << "a b%0\r\nX" << "h=a b%0\r\nX;f"
            << "h=a%20b%250%0D%0AX;f";
        QTest::newRow("GET non-ASCII as UTF-8")
            << get << ClassifiedQuery::Handle << false << QString::fromUtf8("é") << QString::fromUtf8("h=é;f")
            << "h=%C3%A9;f";
        // Form encoding writes a space as a plus sign, so a typed plus has to become %2B to stay
        // distinct. GET writes the space as %20 instead.
        QTest::newRow("POST form-encoded") << post << ClassifiedQuery::Handle << false << "a b+c"
                                           << "h=a b+c;f" << "h=a+b%2Bc;f";
        // The prefix comes from the server's configuration, so like the template it goes out as
        // written, space included.
        QTest::newRow("AS prefix stays unencoded")
            << get << ClassifiedQuery::Handle << true << "64500" << "h=AS 64500;f" << "h=AS 64500;f";
        QTest::newRow("IP not truncated") << whois << ClassifiedQuery::Ip << false << "10.1.2.3"
                                          << "dom 10.1.2.3" << "dom 10.1.2.3";
    }

    void dialect()
    {
        QFETCH(int, type);
        QFETCH(ClassifiedQuery::Kind, kind);
        QFETCH(bool, as);
        QFETCH(QString, query);
        QFETCH(QString, text);
        QFETCH(QString, wire);

        ServerRecord server;
        server.type = type;
        // The same settings serve each row, so the differences in the results come from the type,
        // the kind and the AS flag alone.
        server.truncDomain = 1;
        server.domQuery = QStringLiteral("dom %1");
        server.handleQuery = QStringLiteral("h=%1;f");
        server.asnPrefix = QStringLiteral("AS ");
        const AdaptedQuery adapted = ServerQueryAdapter::adapt(server, kind, as, query);
        QCOMPARE(adapted.text, text);
        QCOMPARE(adapted.wire, wire);
    }

    void templateWithoutMarker()
    {
        // A template without a marker is sent as it stands, and the value is dropped.
        QCOMPARE(ServerQueryAdapter::fillTemplate(QStringLiteral("help"), QStringLiteral("x")),
                 QStringLiteral("help"));
        // A marker inside the value is not filled again.
        QCOMPARE(ServerQueryAdapter::fillTemplate(QStringLiteral("%1 %2"), QStringLiteral("%2")),
                 QStringLiteral("%2 %2"));
    }

    void referralPorts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("port"); // -1: none
        QTest::newRow("port") << "ReferralServer: rwhois://rw.example:4321" << "rw.example"
                              << "rw.example:4321" << 4321;
        // -1 lies outside the range of ports, so it can stand for an empty optional without
        // clashing with a real value.
        QTest::newRow("no port") << "ReferralServer: whois://w.example" << "w.example" << "w.example" << -1;
        // A port above 65535 is dropped but the host is still followed; the shown name keeps the
        // number as the server wrote it.
        QTest::newRow("port out of range") << "ReferralServer: rwhois://rw.example:99999" << "rw.example"
                                           << "rw.example:99999" << -1;
        QTest::newRow("port zero") << "ReferralServer: rwhois://rw.example:0" << "rw.example"
                                   << "rw.example:0" << -1;
    }

    void referralPorts()
    {
        QFETCH(QString, line);
        QFETCH(QString, host);
        QFETCH(QString, shown);
        QFETCH(int, port);
        // The first capture group gives the host and the second, optional one the port. With a
        // null filter no referral is turned down.
        const std::optional<Referral> found = ReferralScanner::find(
            {line}, {QStringLiteral("ReferralServer: \\w+://([^:/\\s]+)(?::(\\d+))?")}, QStringLiteral("self"),
            nullptr);
        // The optional must hold a value before the lines below dereference it.
        QVERIFY(found);
        QCOMPARE(found->host, host);
        QCOMPARE(found->shownName, shown);
        QCOMPARE(found->port ? int(*found->port) : -1, port);
    }

    void referralRefusedByTheCallerIsPassedOver()
    {
        const QString lines = QStringLiteral("refer: b.example\nrefer: a.example");
        // The filter turns down a.example, so b.example has to be the result whichever line is
        // tried first. The second pattern has an unclosed parenthesis and is no valid expression;
        // it must not keep the first from being used.
        const std::optional<Referral> found = ReferralScanner::find(
            lines, {QStringLiteral("refer: (\\S+)"), QStringLiteral("not (valid")}, QStringLiteral("self"),
            [](const Referral &r) { return r.host != QLatin1String("a.example"); });
        QVERIFY(found);
        QCOMPARE(found->host, QStringLiteral("b.example"));
    }

    // Trash is removed a window at a time; what a window boundary or a
    // degenerate pattern could spoil is kept intact.
    void trashRemoval_data()
    {
        const QString notice = QStringLiteral("NOTICE: terms\nof use\n\n");
        // Each line has 8 characters, and one line fewer than fits is used. The filler therefore
        // ends 8 to 15 characters before the window does, and the 22-character notice that follows
        // crosses the boundary.
        const QString filler = QStringLiteral("Name: x\n").repeated(WindowedSearch::windowChars / 8 - 1);
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The lower-case pattern has to match the upper-case notice. The lazy match ends at the
        // first blank line after the notice begins, so the blank line after "Domain: a" survives.
        QTest::newRow("notice over several lines")
            << QStringList{QStringLiteral("(?s)notice:.*?\\n\\n")}
            << QStringLiteral("Domain: a\n\n") + notice + QStringLiteral("Status: b\n")
            << QStringLiteral("Domain: a\n\nStatus: b\n");
        QTest::newRow("notice across the first window's end")
            << QStringList{QStringLiteral("(?s)notice:.*?\\n\\n")}
            << filler + notice + QStringLiteral("Status: b\n")
            << filler + QStringLiteral("Status: b\n");
        // This pattern matches the empty string at each position. The search must still move
        // forward and must not split the emoji, which takes two UTF-16 units.
        QTest::newRow("pattern matching nothing, around a surrogate pair")
            << QStringList{QStringLiteral("x*")} << QStringLiteral("a\U0001F600b\n")
            << QStringLiteral("a\U0001F600b\n");
        // The first pattern is anchored to the start of the text, while the second, with (?m), may
        // match at the start of a line.
        QTest::newRow("several patterns in turn")
            << QStringList{QStringLiteral("^% banner\\n"), QStringLiteral("(?m)^% more\\n")}
            << QStringLiteral("% banner\n% more\nDomain: a\n") << QStringLiteral("Domain: a\n");
    }

    void trashRemoval()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The text is edited in place, and the return value reports patterns that were given up.
        // Checking it matters where the text should not change: an abandoned pattern would leave
        // it just the same.
        const PatternGiveUps outcome = TrashRemover::remove(patterns, text);
        QCOMPARE(text, expected);
        QVERIFY(outcome.abandonedPatterns.isEmpty());
        QVERIFY(!outcome.outOfTime);
    }

    // What cannot be right is refused before any server is looked up; the
    // edges just inside each limit pass.
    void refusedQueries_data()
    {
        QTest::addColumn<QString>("query");
        // A fragment of the refusal message rather than the whole, so that its wording can change
        // around the part that matters.
        QTest::addColumn<QString>("says"); // empty: accepted
        const QString label63(63, QLatin1Char('a'));
        const QString label64(64, QLatin1Char('a'));
        // Four 63-octet labels and a 61-octet one: 253 octets with the dots.
        const QString name253 = QStringList{label63, label63, label63, QString(61, QLatin1Char('b'))}.join(QLatin1Char('.'));
        QTest::newRow("empty") << "" << "empty";
        // Spaces and tabs at the ends are trimmed first, so this counts as empty and not as a
        // control character.
        QTest::newRow("only spaces") << " \t  " << "empty";
        QTest::newRow("line feed inside") << "a\nb.test" << "U+000A";
        QTest::newRow("tab inside") << "a\tb" << "U+0009";
        QTest::newRow("DEL") << QStringLiteral("ab\x7f.test") << "U+007F";
        QTest::newRow("C1 control") << QString::fromUtf8("a\u0085b.test") << "U+0085";
        QTest::newRow("label of 63") << label63 + ".test" << "";
        QTest::newRow("label of 64") << label64 + ".test" << "64 octets";
        QTest::newRow("label of 5,000") << QString(5000, QLatin1Char('a')) + ".com" << "5000 octets";
        // Length is measured on the converted label, not on the typed characters. The exact count
        // depends on the encoding, so only the unit is looked for.
        QTest::newRow("international label over 63 as punycode")
            << QString(70, QChar(0x00FC)) + ".test" << "octets";
        // Three labels of 63, one of 61 and three dots: 189 + 61 + 3 = 253, the longest name
        // accepted.
        QTest::newRow("name of 253") << name253 << "";
        // The closing dot stands for the root and is not counted, so 254 characters pass here.
        QTest::newRow("name of 253 with the root dot") << name253 + "." << "";
        // The extra letter makes the last label 62 long, which is allowed, so only the total
        // length can cause the refusal.
        QTest::newRow("name of 254") << name253 + "b" << "254 octets";
        QTest::newRow("octet 255") << "255.1.1.1" << "";
        QTest::newRow("octet 256") << "256.1.1.1" << "256 is above 255";
        // Far too long for a 32-bit integer; it must be refused as too large and not wrap round to
        // a small octet.
        QTest::newRow("last octet huge") << "1.1.1.99999999999999999999" << "above 255";
        QTest::newRow("prefix 32") << "1.2.3.4/32" << "";
        QTest::newRow("prefix 33") << "1.2.3.4/33" << "/33";
        QTest::newRow("IPv6 prefix 128") << "2001:db8::/128" << "";
        QTest::newRow("IPv6 prefix 129") << "2001:db8::/129" << "/129";
        QTest::newRow("AS 4294967295") << "AS4294967295" << "";
        // One more than 32 bits hold: a plain conversion to 32 bits would wrap to 0.
        QTest::newRow("AS 4294967296") << "AS4294967296" << "4294967295";
        QTest::newRow("AS beyond, lower case") << "as99999999999" << "4294967295";
        // Digits alone are read as an AS number, so the same limit applies without the prefix.
        QTest::newRow("plain number beyond") << "99999999999" << "4294967295";
        QTest::newRow("asdot half beyond") << "AS1.65536" << "65535";
        QTest::newRow("a handle") << "JD123-ARIN" << "";
    }

    void refusedQueries()
    {
        QFETCH(QString, query);
        QFETCH(QString, says);
        const std::shared_ptr<const ServerList> loaded = load(takesAnything());
        QVERIFY(loaded);
        const ServerList &config = *loaded;
        const QueryPlan::FirstRequest first = QueryPlan::firstRequest(config, query);
        // An empty cell means that the query must pass. The refusal text is given as the failure
        // message, so a failing row shows why it was turned down.
        if (says.isEmpty()) {
            QVERIFY2(first.refusal.isEmpty(), qPrintable(first.refusal));
            return;
        }
        QVERIFY2(first.refusal.contains(says), qPrintable(first.refusal));
        // A refusal must not also name a server, or a caller looking only at that field would
        // still send the query.
        QVERIFY(!first.server);
    }

    // A long name refused is echoed, in the message and the log, as its
    // first 80 characters and "…", never whole.
    void longRefusedNameIsShortened()
    {
        const std::shared_ptr<const ServerList> loaded = load(takesAnything());
        QVERIFY(loaded);
        // The first 80 characters are all a; the b's and the ending lie far beyond the cut.
        const QString name = QString(4000, QLatin1Char('a')) + QString(6000, QLatin1Char('b')) + QStringLiteral(".com");
        const QString shown = QString(80, QLatin1Char('a')) + QChar(0x2026);
        RecordingSink sink;
        ResolutionOptions options;
        const ResolutionOutcome outcome = Resolution(*loaded, options, sink).run(name);
        QCOMPARE(outcome.kind, ResolutionOutcome::Kind::Refused);
        // The quotation marks on both sides prove that the echo has exactly 80 characters and the
        // ellipsis, with nothing before or after.
        QVERIFY2(outcome.errorText.contains(QLatin1Char('"') + shown + QLatin1Char('"')), qPrintable(outcome.errorText));
        QVERIFY(sink.logContains(QStringLiteral("query=") + shown));
        // Catches the name slipping whole into some other log line than the one checked above.
        // std::as_const keeps the loop from detaching the Qt container.
        for (const QString &line : std::as_const(sink.logLines))
            QVERIFY2(line.size() < 300, qPrintable(line.left(300)));
    }

    // Addresses and AS numbers at the edges of special-use space: inside,
    // answered here naming the RFC; outside, and in documentation space, asked.
    void localAnswers_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("rfc"); // empty: goes to a server
        QTest::newRow("before 10/8") << "9.255.255.255" << "";
        QTest::newRow("10/8 first") << "10.0.0.0" << "RFC 1918";
        QTest::newRow("10/8 last") << "10.255.255.255" << "RFC 1918";
        QTest::newRow("after 10/8") << "11.0.0.0" << "";
        QTest::newRow("before 100.64/10") << "100.63.255.255" << "";
        QTest::newRow("100.64/10") << "100.64.0.0" << "RFC 6598";
        QTest::newRow("after 100.64/10") << "100.128.0.0" << "";
        QTest::newRow("loopback") << "127.0.0.1" << "RFC 1122";
        QTest::newRow("link-local") << "169.254.10.1" << "RFC 3927";
        // A /12 fixes the top four bits of the second octet, so the block runs from 172.16 to
        // 172.31.
        QTest::newRow("before 172.16/12") << "172.15.255.255" << "";
        QTest::newRow("172.16/12 last") << "172.31.255.255" << "RFC 1918";
        QTest::newRow("after 172.16/12") << "172.32.0.0" << "";
        QTest::newRow("192.168/16") << "192.168.1.1" << "RFC 1918";
        QTest::newRow("this network") << "0.1.2.3" << "RFC 6890";
        QTest::newRow("CIDR suffix dropped first") << "10.1.0.0/16" << "RFC 1918";
        QTest::newRow("documentation stays queryable") << "192.0.2.1" << "";
        QTest::newRow("benchmarking stays queryable") << "198.18.0.1" << "";
        QTest::newRow("last unicast") << "223.255.255.255" << "";
        QTest::newRow("multicast") << "224.0.0.1" << "RFC 5771";
        QTest::newRow("reserved") << "240.0.0.1" << "RFC 1112";
        QTest::newRow("broadcast") << "255.255.255.255" << "RFC 919";
        QTest::newRow("IPv6 unspecified, read as 0.0.0.0") << "::" << "RFC 6890";
        QTest::newRow("IPv6 loopback") << "::1" << "RFC 4291";
        QTest::newRow("IPv4-mapped private") << "::ffff:10.1.2.3" << "RFC 1918";
        // fc00::/7 covers addresses beginning with fc and fd; this one lies just below.
        QTest::newRow("before fc00::/7") << "fbff:ffff::1" << "";
        QTest::newRow("unique local") << "fd00::1" << "RFC 4193";
        // fe80::/10 reaches up to febf, so a check for the prefix fe80 alone would miss this one.
        QTest::newRow("link-local last") << "febf::1" << "RFC 4291";
        QTest::newRow("multicast IPv6") << "ff02::1" << "RFC 4291";
        QTest::newRow("IPv6 documentation queryable") << "2001:db8::1" << "";
        QTest::newRow("AS 0") << "AS0" << "RFC 7607";
        QTest::newRow("AS 1") << "AS1" << "";
        QTest::newRow("AS_TRANS") << "AS23456" << "RFC 6793";
        QTest::newRow("AS documentation first") << "AS64496" << "";
        QTest::newRow("AS documentation last") << "AS64511" << "";
        QTest::newRow("AS private first") << "AS64512" << "RFC 6996";
        QTest::newRow("AS private last") << "AS65534" << "RFC 6996";
        QTest::newRow("AS 65535") << "AS65535" << "RFC 7300";
        QTest::newRow("AS 32-bit documentation") << "AS65551" << "";
        // The 32-bit documentation numbers end at 65551, so this row is the first one past them.
        QTest::newRow("AS after documentation") << "AS65552" << "";
        QTest::newRow("AS before 32-bit private") << "AS4199999999" << "";
        QTest::newRow("AS 32-bit private") << "AS4200000000" << "RFC 6996";
        // The last number is not part of the private range, which ends at 4294967294, and so names
        // another RFC.
        QTest::newRow("AS last") << "4294967295" << "RFC 7300";
        // 0 × 65536 + 64512 = 64512: asdot is converted before the ranges are compared.
        QTest::newRow("AS private in asdot") << "AS0.64512" << "RFC 6996";
    }

    void localAnswers()
    {
        QFETCH(QString, query);
        QFETCH(QString, rfc);
        const std::shared_ptr<const ServerList> loaded = load(takesAnything());
        QVERIFY(loaded);
        const ServerList &config = *loaded;
        const QueryPlan::FirstRequest first = QueryPlan::firstRequest(config, query);
        if (rfc.isEmpty()) {
            QVERIFY2(first.localAnswer.isEmpty(), qPrintable(first.localAnswer));
            // Having no local answer is not enough; the query must also have found the server it
            // will go to.
            QVERIFY(first.server);
            return;
        }
        QVERIFY2(first.localAnswer.contains(rfc), qPrintable(first.localAnswer));
        QVERIFY(!first.server);
    }

    void firstRequest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wire");
        // The scheme and path go, the host is lower-cased and converted, and only then does
        // "\.test" select the server and "q=%1" take the name. Nothing left needs encoding, so
        // both forms agree.
        QTest::newRow("domain, reduced and converted")
            << QString::fromUtf8("http://Www.Bücher.test/x") << "gw.test" << false
            << "q=www.xn--bcher-kva.test" << "q=www.xn--bcher-kva.test";
        // Classification strips the prefix, so as.test is selected by the bare digits 64500 and
        // its asnprefix puts "AS" back, now in upper case.
        QTest::newRow("AS number") << "as64500" << "as.test" << false << "AS64500" << "AS64500";
        // gw.test lists only domains and as.test accepts only digits, so neither takes this
        // handle.
        QTest::newRow("nobody's handle goes to the fallback")
            << "FOO-BAR" << "fallback.test" << true << "FOO-BAR" << "FOO-BAR";
    }

    void firstRequest()
    {
        QFETCH(QString, typed);
        QFETCH(QString, server);
        QFETCH(bool, fallback);
        QFETCH(QString, text);
        QFETCH(QString, wire);

        ServerListBuilder list;
        list.exact(QStringLiteral("gw.test"), 80, QStringLiteral("httpget"))
            .domains({QStringLiteral("\\.test")})
            .text(QStringLiteral("path"), QStringLiteral("/w"))
            .text(QStringLiteral("domquery"), QStringLiteral("q=%1"));
        list.exact(QStringLiteral("as.test"), 43)
            .attribute(QStringLiteral("asnprefix"), QStringLiteral("AS"))
            .handles({QStringLiteral("^\\d+$")});
        // This server lists no patterns, so it is reached through its fallback mark alone, which
        // the result reports in its own flag.
        list.exact(QStringLiteral("fallback.test"), 43).fallbackServer();
        const std::shared_ptr<const ServerList> loaded = load(list);
        QVERIFY(loaded);
        const ServerList &config = *loaded;
        const QueryPlan::FirstRequest first = QueryPlan::firstRequest(config, typed);
        QVERIFY(first.server);
        QCOMPARE(first.server->name, server);
        QCOMPARE(first.fallback, fallback);
        QCOMPARE(first.query.text, text);
        QCOMPARE(first.query.wire, wire);
    }

    // One decision for smart and direct answers alike: nothing beats a
    // refusal for now, which beats the registry's "not found".
    void verdictOf_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("noMatch");
        // Held as an int, which Qt Test can store and print without a metatype declaration for
        // this enum.
        QTest::addColumn<int>("verdict");
        const QString limit = QStringLiteral("%% Query rate limit exceeded. Try again later.\n");
        QTest::newRow("record") << "Domain: x.test\n" << false << int(AnswerVerdict::Answer);
        QTest::newRow("not found") << "NO MATCH\n" << true << int(AnswerVerdict::NoMatch);
        // The blank check comes before the pattern result, so a not-found pattern that happens to
        // match white space cannot turn an empty reply into "not found".
        QTest::newRow("blank, even if a pattern matched") << " \r\n\t" << true << int(AnswerVerdict::Empty);
        QTest::newRow("nothing") << "" << false << int(AnswerVerdict::Empty);
        QTest::newRow("rate limit") << limit << false << int(AnswerVerdict::Throttled);
        // The same text as the row above with the flag set: the limit notice must win, or a
        // registered name could be reported as not found.
        QTest::newRow("rate limit that a not-found pattern matches") << limit << true
                                                                    << int(AnswerVerdict::Throttled);
    }

    void verdictOf()
    {
        QFETCH(QString, answer);
        QFETCH(bool, noMatch);
        QFETCH(int, verdict);
        QCOMPARE(int(SmartResolver::verdictOf(answer, noMatch)), verdict);
    }
};

KESTOVA_TEST_MAIN(TestSmartParts)
#include "tst_smartparts.moc"
