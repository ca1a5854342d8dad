// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QTest>

#include "TestMain.h"
#include "common/AppSettings.h"
#include "synopsis/RoutingReport.h"
#include "synopsis/RoutingService.h"
#include "synopsis/SynopsisComposer.h"
#include "synopsis/SynopsisLink.h"
#include "synopsis/SynopsisRequest.h"
#include "synopsis/SynopsisResults.h"
#include "synopsis/SystemResolver.h"

#include <optional>

// The pieces of a synopsis that need no thread: request preparation, the
// reading of routing answers and the composition of the sections.
class tst_SynopsisParts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration and calls a slot ending in _data first
    // to fill the table for the test of the same name.
    void preferredExchanger_data();
    void preferredExchanger();
    void mailDomainKeepsSecondAtSign();
    void prepare_data();
    void prepare();
    void prepareStopsWhenCancelled();
    void routingEndpoint_data();
    void routingEndpoint();
    void coordinates_data();
    void coordinates();
    void laterLinesOverwriteAndAdd();
    void sectionsFollowTheRecord();
    void exportAndPlainText();
    void systemResolverReadsHostsFile();
    void pageLinks_data();
    void pageLinks();
    void bodiesEscapeWhatCameFromOutside();
};

void tst_SynopsisParts::preferredExchanger_data()
{
    QTest::addColumn<MailServerList>("servers");
    QTest::addColumn<QString>("expected");
    // The lowest number wins wherever it stands in the list, so the second entry is expected here.
    QTest::newRow("20 then 10") << MailServerList {{"a.example", 20}, {"b.example", 10}} << "b.example";
    // Two servers share the lowest value 10. The one listed earlier must win, even though a server
    // with a higher number comes before both.
    QTest::newRow("equal lowest, first wins")
        << MailServerList {{"c.example", 30}, {"a.example", 10}, {"b.example", 10}} << "a.example";
    // 65535 is the largest value a 16-bit preference can have, so a search that starts from that
    // limit and looks only for something smaller would miss this server.
    QTest::newRow("single") << MailServerList {{"only.example", 65535}} << "only.example";
    QTest::newRow("none") << MailServerList {} << QString();
}

void tst_SynopsisParts::preferredExchanger()
{
    QFETCH(MailServerList, servers);
    QFETCH(QString, expected);
    QCOMPARE(SynopsisRequest::preferredExchanger(servers), expected);
}

void tst_SynopsisParts::mailDomainKeepsSecondAtSign()
{
    // The split is made at the first "@", so what follows it is kept whole, including the second
    // one.
    QCOMPARE(SynopsisRequest::mailDomainOf("a@b@example.com"), QString("b@example.com"));
    QVERIFY(!SynopsisRequest::isEmailQuery("example.com"));
    const SynopsisRequest host = SynopsisRequest::forHost("example.com");
    QVERIFY(!host.emailMode);
    QCOMPARE(host.analysedHost, QString("example.com"));
}

namespace {

// Answers the lookups of SynopsisRequest::prepare from fixed lists and
// notes each one; cancelAt ("MX" or "A") gives up at that lookup.
struct ScriptedDns
{
    // The tests fill this struct by position, as mx, addresses, cancelAt, asked. Reordering the
    // members would change what those braces mean.
    MailServerList mx;
    QStringList addresses;
    QString cancelAt;
    QStringList asked;

    SynopsisRequest::Preparation prepare(const QString &query, SynopsisRequest &request)
    {
        // The callback works on this object, so asked can be read once prepare() has returned.
        // Returning false from it stands for a cancelled lookup.
        return SynopsisRequest::prepare(
            query,
            [this](const QString &domain, bool forMx, MailServerList &servers, QList<QHostAddress> &found) {
                // Noted before the cancel check, so a cancelled lookup still appears as the last
                // entry of asked.
                asked << (forMx ? "MX " : "A ") + domain;
                if (cancelAt == (forMx ? "MX" : "A"))
                    return false;
                // A mail server lookup fills only servers and an address lookup only found; the
                // other output stays untouched. Empty lists still return true, which means
                // answered with nothing and not cancelled.
                if (forMx)
                    servers = mx;
                else
                    for (const QString &address : addresses)
                        found << QHostAddress(address);
                return true;
            },
            request);
    }
};

} // namespace

// analysedHost is empty where the domain has neither exchanger nor address.
void tst_SynopsisParts::prepare_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<MailServerList>("mx");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("lookups");
    QTest::addColumn<QString>("analysedHost");

    // The expected order when there is no exchanger: mail servers are asked for first, and
    // addresses only after that came back empty.
    const QStringList both {"MX example.com", "A example.com"};
    QTest::newRow("host: no lookup") << "example.com" << MailServerList() << QStringList() << QStringList()
                                     << "example.com";
    // Both exchangers are known, so the address lookup must not happen, and the host to analyse is
    // the one with the lower number, 10.
    QTest::newRow("exchangers: no address lookup")
        << "user@example.com" << MailServerList {{"a.example", 20}, {"b.example", 10}} << QStringList()
        << QStringList {"MX example.com"} << "b.example";
    // Without an exchanger the domain's own addresses are used, and the first of the two becomes
    // the analysed host.
    QTest::newRow("addresses without exchanger") << "user@example.com" << MailServerList()
                                                 << QStringList {"192.0.2.7", "192.0.2.8"} << both << "192.0.2.7";
    QTest::newRow("neither") << "user@example.com" << MailServerList() << QStringList() << both << "";
}

void tst_SynopsisParts::prepare()
{
    QFETCH(QString, query);
    QFETCH(MailServerList, mx);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, lookups);
    QFETCH(QString, analysedHost);

    ScriptedDns dns {mx, addresses, QString(), {}};
    // The request starts out with a recognisable host, so that the failing case can show that it
    // was not overwritten.
    SynopsisRequest request = SynopsisRequest::forHost("previous.example");
    const auto outcome = dns.prepare(query, request);
    QCOMPARE(dns.asked, lookups);
    // An empty expectation marks the row that must fail. The checks after this block hold only for
    // a prepared request, hence the early return.
    if (analysedHost.isEmpty()) {
        QCOMPARE(outcome, SynopsisRequest::Preparation::NoMailServer);
        QCOMPARE(request.analysedHost, QString("previous.example"));
        return;
    }
    QCOMPARE(outcome, SynopsisRequest::Preparation::Ready);
    QCOMPARE(request.analysedHost, analysedHost);
    // Only a mail address leads to lookups, so a row that expects some must also end in e-mail
    // mode.
    QCOMPARE(request.emailMode, !lookups.isEmpty());
    QCOMPARE(request.mailServers, mx);
    QCOMPARE(request.hostAddresses.size(), lookups.size() == 2 ? addresses.size() : 0);
}

// Giving up at either lookup leaves the held request as it was.
void tst_SynopsisParts::prepareStopsWhenCancelled()
{
    for (const QString &at : {QStringLiteral("MX"), QStringLiteral("A")}) {
        // The mail server list is empty on purpose: with an exchanger present the address lookup
        // would not be reached, and the "A" round would not be cancelled.
        ScriptedDns dns {{}, {"192.0.2.7"}, at, {}};
        SynopsisRequest request = SynopsisRequest::forHost("previous.example");
        QCOMPARE(dns.prepare("user@example.com", request), SynopsisRequest::Preparation::Cancelled);
        // The cancelled lookup has to be the last one asked, so nothing more may be looked up
        // after giving up.
        QCOMPARE(dns.asked.last(), at + " example.com");
        QCOMPARE(request.analysedHost, QString("previous.example"));
        // forHost() leaves e-mail mode off, so finding it on would mean the request was partly
        // filled before the cancel.
        QVERIFY(!request.emailMode);
    }
}

void tst_SynopsisParts::routingEndpoint_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    // The default port is 43, and it also applies where a setting names only a host.
    QTest::newRow("unset") << QString() << RoutingService::defaultHost() << 43;
    QTest::newRow("host and port") << "127.0.0.5:4343" << "127.0.0.5" << 4343;
    QTest::newRow("host only") << "routing.example" << "routing.example" << 43;
    // The brackets only separate the address from the port and must not be part of the host.
    QTest::newRow("IPv6 in brackets") << "[::1]:4343" << "::1" << 4343;
    // A setting that names no server leaves the default whole.
    QTest::newRow("bad port") << "routing.example:http" << RoutingService::defaultHost() << 43;
    // 70000 does not fit in 16 bits and would turn into 4464 if it were simply cut off. The host
    // of such a setting is dropped together with the port.
    QTest::newRow("port out of range") << "routing.example:70000" << RoutingService::defaultHost() << 43;
}

void tst_SynopsisParts::routingEndpoint()
{
    QFETCH(QString, setting);
    QFETCH(QString, host);
    QFETCH(int, port);
    // The setting outlives the row, but each row writes its own value before reading, so the rows
    // do not depend on their order.
    AppSettings::setValue(AppSettings::RoutingServer, setting);
    QString actualHost;
    quint16 actualPort = 0;
    RoutingService::endpoint(actualHost, actualPort);
    QCOMPARE(actualHost, host);
    // Widened to int because QCOMPARE needs both sides to have the same type.
    QCOMPARE(int(actualPort), port);
}

void tst_SynopsisParts::coordinates_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("location");

    // The place markers take latitude first and longitude second, whatever order the answer has.
    // The ampersands are written as entities because the address stands inside an HTML attribute.
    const QString url = AppSettings::vendorPage("/map/?rec=host.example&amp;ip=192.0.2.1&amp;lat=%1&amp;lon=%2");
    const QString show = QString("&nbsp;").repeated(10) + "<a href=\"%1\">Show on Map</a>";
    auto wrap = [](const QString &rows) {
        return "<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">" + rows + "</table>";
    };
    // value is the cell text as it came after the colon, with its leading space, while href
    // carries the trimmed numbers. withLink adds the extra map link, which belongs to the first
    // coordinate row only.
    auto lat = [&](const QString &value, const QString &href, bool withLink) {
        return "<tr><td width=\"100\">Latitude:</td><td><b><a href=\"" + href + "\">" + value + "</a></b>"
               + (withLink ? show.arg(href) : QString()) + "</td></tr>";
    };
    auto lon = [&](const QString &value, const QString &href, bool withLink) {
        return "<tr><td width=\"100\">Longitude:</td><td><b><a href=\"" + href + "\">" + value + "</a></b>"
               + (withLink ? show.arg(href) : QString()) + "</td></tr>";
    };
    const QString href = url.arg("52.5", "13.4");
    const QString city = "<tr><td width=\"100\">City:</td><td><b> Berlin</b></td></tr>";

    // Rows follow the order of the answer, so the city comes first and the latitude, as the
    // earlier coordinate, carries the map link.
    QTest::newRow("latitude first") << "city: Berlin\nlatitude: 52.5\nlongitude: 13.4\n"
                                    << wrap(city + lat(" 52.5", href, true) + lon(" 13.4", href, false));
    // The test splits at the line feed only, so the carriage return stays on the value. It is
    // expected in the cell text but not in the link. The map link moves to the longitude, which
    // now comes first.
    QTest::newRow("longitude first") << "longitude: 13.4\r\nlatitude: 52.5\r\n"
                                     << wrap(lon(" 13.4\r", href, true) + lat(" 52.5\r", href, false));
    // Two zeros count as no position, and "-0.000000" is a zero as well. Only the coordinate rows
    // disappear; the city stays.
    QTest::newRow("both zero") << "city: Berlin\nlatitude: 0.000000\nlongitude: -0.000000\n" << wrap(city);
    // A single zero is a real position, here a point on the equator, so both rows are kept.
    const QString zeroHref = url.arg("0.000000", "13.4");
    QTest::newRow("one zero") << "latitude: 0.000000\nlongitude: 13.4\n"
                              << wrap(lat(" 0.000000", zeroHref, true) + lon(" 13.4", zeroHref, false));
    // One unreadable coordinate removes both rows, although the longitude is fine by itself.
    QTest::newRow("not a number") << "city: Berlin\nlatitude: north\nlongitude: 13.4\n" << wrap(city);
    // Half a position is not shown either, since the link needs both numbers.
    QTest::newRow("one missing") << "latitude: 52.5\ncity: Berlin\n" << wrap(city);
    // With no location line at all the body is empty, not a table without rows.
    QTest::newRow("nothing") << "origin-as: 1\n" << QString();
    QTest::newRow("keys in any case") << "CITY: Berlin\n" << wrap(city);
}

void tst_SynopsisParts::coordinates()
{
    QFETCH(QString, answer);
    QFETCH(QString, location);
    const RoutingReport report =
        RoutingReport::fromAnswer(answer.split('\n'), "host.example", "192.0.2.1");
    QCOMPARE(report.locationBody, location);
}

void tst_SynopsisParts::laterLinesOverwriteAndAdd()
{
    // Single fields and location rows behave differently: a repeated origin-as replaces the
    // earlier value, while a repeated country adds another row. The first org-name has no space
    // after its colon and so yields "Org" without one.
    const RoutingReport report = RoutingReport::fromAnswer(
        {"origin-as: 1", "origin-as: 2", "country: A", "country: B", "unrelated: x", "org-name:Org"},
        "h", "192.0.2.1");
    // The leading space is part of the value, because the text after the colon is kept as it came.
    QCOMPARE(report.originAs, QString(" 2"));
    QCOMPARE(report.orgName, QString("Org"));
    // Counts row labels, so both "A" and "B" must have produced a row.
    QCOMPARE(report.locationBody.count("Country:"), 2);
    QCOMPARE(report.interceptSentence(),
             QString("The best point of lawful intercept is within the facilities of <b>Org</b>."));
}

namespace {

void fillStore(SynopsisResults &store, bool email)
{
    // The parts are parallel lists, one entry per address of the host. Entry 0 has an empty
    // location and entry 1 a filled one, so changing the selected address shows whether a section
    // comes and goes.
    SynopsisHostRecord *record = store.appendRecord();
    record->hasDns = true;
    record->dnsParts = {"dns0", "dns1"};
    record->routingParts = {"rou0", "rou1 &lt;x&gt;"};
    record->locationParts = {"", "<table><tr><td>City:</td><td><b>Oslo</b></td></tr></table>"};
    record->interceptParts = {"int0", "int1"};
    // The second record has no DNS part and only one address, which tells its sections clearly
    // from those of the first.
    SynopsisHostRecord *second = store.appendRecord();
    second->routingParts = {"routing of two"};
    second->locationParts = {""};
    second->interceptParts = {"intercept of two"};
    store.emailResult = email;
    // One row per record: row0 belongs to record 0 and row1 to record 1.
    if (email)
        store.emailRows = {"row0", "row1"};
}

QStringList titles(const SynopsisSectionList &sections)
{
    // Each section is flattened to "title/prefix/content", so one string list comparison checks
    // the order, the titles and the bodies together.
    QStringList list;
    for (const SynopsisSection &s : sections)
        list.append(s.title + "/" + s.prefix + "/" + s.content);
    return list;
}

} // namespace

void tst_SynopsisParts::sectionsFollowTheRecord()
{
    SynopsisResults store;
    // An empty store has no record 0, and asking for it must give no sections.
    QVERIFY(SynopsisComposer::sections(store, 0).isEmpty());
    fillStore(store, false);
    // Address 0 is selected by default. Its location is empty, so the LOCATION section is left out
    // altogether instead of being shown blank.
    QCOMPARE(titles(SynopsisComposer::sections(store, 0)),
             QStringList({"DNS/dns/dns0", "ROUTING/rou/rou0", "INTERCEPT/int/int0"}));
    // Selecting the other address switches every section to entry 1 of its list, and LOCATION now
    // appears between ROUTING and INTERCEPT.
    store.record(0)->selectedAddress = 1;
    QCOMPARE(titles(SynopsisComposer::sections(store, 0)),
             QStringList({"DNS/dns/dns1", "ROUTING/rou/rou1 &lt;x&gt;",
                          "LOCATION/reg/<table><tr><td>City:</td><td><b>Oslo</b></td></tr></table>",
                          "INTERCEPT/int/int1"}));
    // The store holds two records, so 2 is the first index past the end. Both this and a negative
    // index give an empty list.
    QVERIFY(SynopsisComposer::sections(store, 2).isEmpty());
    QVERIFY(SynopsisComposer::sections(store, -1).isEmpty());

    SynopsisResults email;
    fillStore(email, true);
    // The E-MAIL section comes first and uses the row with the index of the record, here row1.
    // This record has no DNS part and an empty location, so neither section appears.
    QCOMPARE(titles(SynopsisComposer::sections(email, 1)),
             QStringList({"E-MAIL/eml/row1", "ROUTING/rou/routing of two", "INTERCEPT/int/intercept of two"}));
}

void tst_SynopsisParts::exportAndPlainText()
{
    SynopsisResults store;
    fillStore(store, false);
    // Address 1 has a location, so the export covers a section whose content is itself a table.
    store.record(0)->selectedAddress = 1;
    const SynopsisSectionList sections = SynopsisComposer::sections(store, 0);

    // The first marker is the title and the second the content. Each section becomes a box of its
    // own followed by a line break.
    const QString box = "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\" width=\"100%\"><tr>"
                        "<td width=\"100%\"><b>%1</b></td></tr><tr><td>%2</td></tr></table><br>";
    // The bodies are already HTML and go in unchanged: "&lt;x&gt;" must be neither decoded nor
    // escaped again.
    QCOMPARE(SynopsisComposer::exportHtml(sections),
             box.arg("DNS", "dns1") + box.arg("ROUTING", "rou1 &lt;x&gt;")
                 + box.arg("LOCATION", "<table><tr><td>City:</td><td><b>Oslo</b></td></tr></table>")
                 + box.arg("INTERCEPT", "int1"));
    // Here the entities are decoded to "<x>" and the tags removed. The two cells of the location
    // row end up on one line with a tab between them.
    QCOMPARE(SynopsisComposer::plainText(sections),
             QString("DNS\ndns1\nROUTING\nrou1 <x>\nLOCATION\nCity:\tOslo\nINTERCEPT\nint1\n"));
}

void tst_SynopsisParts::systemResolverReadsHostsFile()
{
    // "localhost" is answered from the hosts file; nothing leaves the machine.
    SystemResolver resolver;
    HostEntry forward;
    QVERIFY(resolver.lookupName("localhost", forward));
    // Checks for membership only, because a machine may list further addresses for the name.
    QVERIFY(forward.addresses.contains("127.0.0.1"));
    HostEntry reverse;
    QVERIFY(resolver.lookupAddress("127.0.0.1", reverse));
    QVERIFY(!reverse.officialName.isEmpty());
    QCOMPARE(reverse.addresses, QStringList {"127.0.0.1"});

    HostEntry none;
    QVERIFY(!resolver.lookupName(QString(), none));
    QVERIFY(!resolver.lookupName(QString("local\0host"), none));
    // Text that is no address cannot be looked up in reverse and must be refused, not tried as a
    // name.
    QVERIFY(!resolver.lookupAddress("not an address", none));
}

void tst_SynopsisParts::pageLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<int>("action"); // -1: no page link
    QTest::addColumn<int>("index");
    // The actions are kept as int because the column also has to hold -1, which is no action.
    const int record = int(SynopsisLink::Action::ShowRecord);
    const int address = int(SynopsisLink::Action::ShowAddress);
    QTest::newRow("address") << "execscript.fun?name=changedns&idx=1" << address << 1;
    // The path matches in any mix of cases. Index 0 is valid and must not be mistaken for a
    // missing one.
    QTest::newRow("path case") << "execScript.FUN?name=changesynopsis&idx=0" << record << 0;
    // The first name and the first idx count, which gives changesynopsis with 3. The later pair
    // and the unknown parameter "a" change nothing.
    QTest::newRow("first of each, others ignored")
        << "execscript.fun?a=1&name=changesynopsis&idx=3&name=changedns&idx=4" << record << 3;
    QTest::newRow("no name") << "execscript.fun?idx=1" << -1 << 0;
    QTest::newRow("empty name") << "execscript.fun?name=&idx=1" << -1 << 0;
    QTest::newRow("unknown action") << "execscript.fun?name=format&idx=0" << -1 << 0;
    QTest::newRow("no index") << "execscript.fun?name=changedns" << -1 << 0;
    QTest::newRow("index not a number") << "execscript.fun?name=changedns&idx=x" << -1 << 0;
    QTest::newRow("negative index") << "execscript.fun?name=changedns&idx=-1" << -1 << 0;
    // The whole path has to match; beginning with the right name is not enough.
    QTest::newRow("other path") << "execscript.fun.html?name=changedns&idx=1" << -1 << 0;
    // Path and query are right in this row and the next, so only the scheme or the host can be the
    // reason for the refusal.
    QTest::newRow("another scheme") << "file:execscript.fun?name=changedns&idx=1" << -1 << 0;
    QTest::newRow("a host") << "http://execscript.fun/execscript.fun?name=changedns&idx=1" << -1 << 0;
}

void tst_SynopsisParts::pageLinks()
{
    QFETCH(QString, href);
    QFETCH(int, action);
    QFETCH(int, index);
    const std::optional<SynopsisLink> link = SynopsisLink::parse(QUrl(href));
    // In the refused rows the index column is only a filler and is not looked at.
    QCOMPARE(link.has_value(), action >= 0);
    if (!link)
        return;
    // Built after the early return, so that -1 is not turned into an action.
    const SynopsisLink expected(SynopsisLink::Action(action), index);
    QCOMPARE(*link, expected);
    // What the page writes reads back as the same link.
    QCOMPARE(SynopsisLink::parse(QUrl(expected.href())), std::optional<SynopsisLink>(expected));
}

// Names, addresses and answers come from DNS and the routing service: they
// stay text, and the only links in a body are the page's own.
void tst_SynopsisParts::bodiesEscapeWhatCameFromOutside()
{
    // The text holds angle brackets, quotes and an ampersand, the characters that toHtmlEscaped()
    // replaces. Its link is complete, so it would work if a body passed it on as it stands.
    const QString hostile = QStringLiteral("<a href=\"file:///etc/passwd\">x</a>&");
    const QString escaped = hostile.toHtmlEscaped();
    // One call for each builder of a body, with the text in the places that take outside data. The
    // exchanger row is built for a record other than the current one, so that its cells hold links
    // to check.
    const QStringList bodies{
        SynopsisComposer::emailHeader(2, hostile, hostile, hostile),
        SynopsisComposer::mailExchangerRow(0, 1, hostile, hostile, 10),
        SynopsisComposer::addressRow(1, 0, hostile),
        SynopsisComposer::unresolvedName(hostile),
        SynopsisComposer::dnsBody(hostile, true, {hostile, hostile}, 1, hostile, {hostile, hostile}),
        SynopsisComposer::routingUnavailable(hostile, hostile, hostile),
    };
    // This finds only real tags. In the escaped text the opening bracket has become "&lt;", so
    // whatever matches was written by the page itself.
    static const QRegularExpression anchor(QStringLiteral("<a href=\"([^\"]*)\">"));
    for (const QString &body : bodies) {
        QVERIFY2(!body.contains(hostile), qPrintable(body));
        // The escaped form must be present, because a body that merely dropped the text would pass
        // the check above.
        QVERIFY2(body.contains(escaped), qPrintable(body));
        // Each target has to parse as a page link, which a file address does not.
        for (const QRegularExpressionMatch &m : anchor.globalMatch(body))
            QVERIFY2(SynopsisLink::parse(QUrl(m.captured(1))), qPrintable(m.captured(1)));
    }
    // The other exchanger's cells link to its record, the row's own to none.
    QCOMPARE(SynopsisComposer::mailExchangerRow(0, 1, QStringLiteral("mx"), QString(), 5),
             QStringLiteral("<tr><td><a href=\"execscript.fun?name=changesynopsis&idx=1\">mx</a></td>"
                            "<td><a href=\"execscript.fun?name=changesynopsis&idx=1\">unknown</a></td>"
                            "<td><i>5</i></td></tr>"));
    // The record on display gets plain italic cells. The row before passes a null address, for
    // which "unknown" is expected in the address cell.
    QCOMPARE(SynopsisComposer::mailExchangerRow(1, 1, QStringLiteral("mx"), QStringLiteral("192.0.2.1"), 5),
             QStringLiteral("<tr><td><i>mx</i></td><td><i>192.0.2.1</i></td><td><i>5</i></td></tr>"));
}

// The main() made here switches to test-mode locations and clears the settings before the test
// object exists, so the endpoint rows start without stored values. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
KESTOVA_TEST_MAIN(tst_SynopsisParts)
#include "tst_synopsis_parts.moc"
