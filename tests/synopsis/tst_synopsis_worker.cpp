// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScopeGuard>
#include <QTest>

#include <condition_variable>
#include <mutex>

#include "FakeDnsLookup.h"
#include "FakeHostResolver.h"
#include "FakeWhoisServer.h"
#include "FakeRoutingServer.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "synopsis/SynopsisBatch.h"
#include "synopsis/SynopsisEvent.h"
#include "synopsis/RoutingWhoisExchange.h"
#include "synopsis/SynopsisComposer.h"
#include "synopsis/SynopsisResults.h"
#include "synopsis/SynopsisWorker.h"

namespace {

// Receives the worker's events and notes each with its message.
class EventRecorder : public QObject
{
public:

    // Type id and message of each worker event, in order of arrival. Tests compare positions in
    // this list, so the order must stay untouched.
    QList<QPair<int, QString>> events;

    // Looks at the last event alone: a finish or a reset counts as the end, but a progress event
    // arriving after a reset makes this false again. An empty list is not an end, so polling can
    // begin before the first event has come in.
    bool ended() const
    {
        return !events.isEmpty()
               && (events.last().first == SynopsisWorker::SynopsisFinished
                   || events.last().first == SynopsisWorker::SynopsisReset);
    }
    // Leaves out finishes and resets, so a test can compare the steps of a run as one exact list
    // of messages.
    QStringList progress() const
    {
        QStringList texts;
        for (const auto &e : events) {
            if (e.first == SynopsisWorker::SynopsisProgress)
                texts.append(e.second);
        }
        return texts;
    }
    QList<int> types() const
    {
        QList<int> list;
        for (const auto &e : events)
            list.append(e.first);
        return list;
    }

protected:
    // Posted events arrive here when the event loop of the recorder's thread runs. That is why the
    // tests wait with the QTRY macros, which keep processing events, or call processEvents()
    // themselves.
    bool event(QEvent *e) override
    {
        const int type = int(e->type());
        // Ids outside this range go on to QObject, so timers, deferred deletes and other Qt events
        // keep their normal handling.
        if (type >= 1050 && type <= 1052) {
            auto *synopsisEvent = dynamic_cast<SynopsisEvent *>(e);
            // An event with a matching id but another class is still recorded, with "?" as its
            // text, so that a comparison of messages fails visibly instead of the event vanishing.
            events.append({type, synopsisEvent ? synopsisEvent->message() : QStringLiteral("?")});
            return true;
        }
        return QObject::event(e);
    }
};

// Takes the aliases last so that they can be left out, whereas HostEntry is filled in the order
// name, aliases, addresses. Swapping the two lists would still compile, as both are string lists.
HostEntry entry(const QString &name, const QStringList &addresses, const QStringList &aliases = {})
{
    return HostEntry {name, aliases, addresses};
}

const QString intro = QStringLiteral("Multiple DNS address records were found for the hostname ");

// A resolver stuck inside the system call for one name, as a lookup with an
// unreachable name server is: nothing but release() (or its own bound, should
// the worker wait for it) lets it return.
class StuckResolver : public FakeHostResolver
{
public:
    // Longer than the 10000 ms and 5000 ms waits of the test that uses it. A worker that waited
    // for the lookup would therefore either miss those limits or let this bound pass, which
    // ranOut() then reports.
    static constexpr int boundMs = 20000;

    bool lookupName(const QString &name, HostEntry &entry) override
    {
        // Other names go straight to the base class, so "next.example" can be answered while an
        // earlier lookup of "stuck.example" is still waiting.
        if (name != QLatin1String("stuck.example"))
            return FakeHostResolver::lookupName(name, entry);
        std::unique_lock lock(m_lock);
        // Set before the wait begins, so a test that sees entered() return true knows the run has
        // reached the blocking lookup.
        m_entered = true;
        // The wait gives up the mutex while it sleeps, which lets entered() and release() in. The
        // predicate covers spurious wake-ups and a release() that came before the wait; the result
        // is false only if the bound passed with m_free still unset.
        if (!m_released.wait_for(lock, std::chrono::milliseconds(boundMs), [this] { return m_free; }))
            m_ranOut = true;
        // Released or timed out, the lookup reports failure and leaves the entry as it was.
        return false;
    }
    bool entered()
    {
        std::lock_guard lock(m_lock);
        return m_entered;
    }
    // Whether a lookup had to end by its own bound: someone waited for it.
    bool ranOut()
    {
        std::lock_guard lock(m_lock);
        return m_ranOut;
    }
    // The flag stays set, so any later lookup of "stuck.example" returns without waiting. It is
    // changed under the mutex, so a waiter cannot check the predicate and then miss the
    // notification.
    void release()
    {
        std::lock_guard lock(m_lock);
        m_free = true;
        m_released.notify_all();
    }

private:
    // Guards the three flags below, which are shared between the thread doing the lookup and the
    // test that polls and releases it.
    std::mutex m_lock;
    std::condition_variable m_released;
    bool m_entered = false;
    bool m_free = false;
    bool m_ranOut = false;
};

} // namespace

// Each test feeds the fakes, hands the worker a request, and then checks three things: the events
// in the recorder, the queries the fakes saw, and the HTML parts left in the store.
class tst_SynopsisWorker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dottedAddressIsLookedUpInReverse();
    void addressWithoutReverseRecordHasNoDnsSection();
    void hostWithThreeAddresses();
    void aliases_data();
    void aliases();
    void mailExchangersWithPreferences();
    void mailDomainWithAddressRecordsOnly();
    void handleKeepsDefaultsOfItsOwnText();
    void unreachableRoutingServiceLeavesDefaults();
    void nameThatDoesNotResolve();
    void routingAnswerMarkupStaysText();
    void mapLinkNamesTheEmailAddress();
    void newRequestDuringRunResetsThenProgresses();
    void destructionStopsTheRun();
    void runInsideTheResolverIsLeftBehind_data();
    void runInsideTheResolverIsLeftBehind();
    void exchangeCapsAndCleansTheAnswer();
    void batchPrintsTheSectionsAsText();
    void batchWithoutMailServer();

private:
    // Sends one request and returns once its run is over. Tests that interfere with a run in
    // progress call newRequest() directly instead.
    void run(const SynopsisRequest &request);

    // The worker holds plain pointers to the store and the recorder, so both must outlive it. The
    // declaration order gives the same guarantee as cleanup(), since members are destroyed in
    // reverse.
    std::unique_ptr<SynopsisResults> store;
    std::unique_ptr<EventRecorder> recorder;
    std::unique_ptr<SynopsisWorker> worker;
    // Shared with the worker; the test keeps its own reference to add records after start() and to
    // read the calls made.
    std::shared_ptr<FakeHostResolver> resolver;
    std::unique_ptr<FakeRoutingServer> routing;
};

// Qt Test calls this before each test function and each data row, so stores, recorded calls and
// routing queries start out empty and the tests can compare exact counts.
void tst_SynopsisWorker::init()
{
    store = std::make_unique<SynopsisResults>();
    recorder = std::make_unique<EventRecorder>();
    worker = std::make_unique<SynopsisWorker>(recorder.get(), store.get());
    resolver = std::make_shared<FakeHostResolver>();
    routing = std::make_unique<FakeRoutingServer>();
    worker->setResolver(resolver);
    // Bounds the network waits so that a silent server cannot stall a test. Tests that delay the
    // routing answers on purpose raise it.
    worker->setTimeoutOverride(2000);
    // The routing address reaches the worker through the application settings, not through a
    // setter. Writing it for each test also undoes the closed port that
    // unreachableRoutingServiceLeavesDefaults() leaves behind.
    AppSettings::setValue(AppSettings::RoutingServer, routing->endpoint());
    worker->start();
}

// The worker goes first because it may still report to the recorder and write to the store while
// it is being destroyed. In tests that have already destroyed it, the reset does nothing.
void tst_SynopsisWorker::cleanup()
{
    worker.reset();
    recorder.reset();
    store.reset();
    routing.reset();
}

void tst_SynopsisWorker::run(const SynopsisRequest &request)
{
    // Without this, a finish left from an earlier run would satisfy ended() at once, before the
    // new request had done anything.
    recorder->events.clear();
    worker->newRequest(request);
    QTRY_VERIFY_WITH_TIMEOUT(recorder->ended(), 10000);
    // Waits for the work itself to end as well as for its last event, so that the caller reads the
    // store after the run and not beside it.
    QVERIFY(worker->waitForWorkEnd(5000));
}

// An address as input takes the reverse path: one lookup by address, no lookup by name, then one
// routing query for that address.
void tst_SynopsisWorker::dottedAddressIsLookedUpInReverse()
{
    resolver->addAddress("192.0.2.1", entry("host.example", {"192.0.2.1"}));
    routing->setAnswer("192.0.2.1", "origin-as: 64500\nprefix: 192.0.2.0/24\norg-name: Example Org\n");

    run(SynopsisRequest::forHost("192.0.2.1"));

    QCOMPARE(recorder->types().last(), int(SynopsisWorker::SynopsisFinished));
    QCOMPARE(recorder->progress(),
             QStringList({"Generating synopsis...", "Generating DNS synopsis...",
                          "Generating routing synopsis...", "Generating intercept synopsis..."}));
    QCOMPARE(resolver->calls(), QStringList {"addr:192.0.2.1"});
    // The query has two lines, the application id and then the text asked about.
    QCOMPARE(routing->queries,
             QStringList {QStringLiteral("app=%1\n192.0.2.1").arg(SynopsisWorker::applicationId())});

    QCOMPARE(store->recordCount(), 1);
    const SynopsisHostRecord *record = store->record(0);
    QVERIFY(record->hasDns);
    QCOMPARE(record->dnsParts,
             QStringList {"<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">"
                          "<tr><td><b><i>Reverse DNS (PTR-record)</i></b></td><td><i>host.example</i>"
                          "</td></tr></table>"});
    QCOMPARE(record->routingParts,
             QStringList {"The IP address <b>192.0.2.1</b> is part of the network prefix "
                          "<b> 192.0.2.0/24</b> whose origin autonomous system is <b> 64500</b>."});
    QCOMPARE(record->interceptParts,
             QStringList {"The best point of lawful intercept is within the facilities of "
                          "<b> Example Org</b>."});
    // The answer names no city or coordinates, yet the list holds one empty string. The part lists
    // keep one entry per address, so that the same index means the same address in all of them.
    QCOMPARE(record->locationParts, QStringList {QString()});
    QVERIFY(!store->emailResult);
}

// The resolver gets no record for this address, so the DNS part is absent altogether, while the
// routing query still goes out because the address itself is known.
void tst_SynopsisWorker::addressWithoutReverseRecordHasNoDnsSection()
{
    routing->setAnswer("198.51.100.7", "city: Springfield\n");
    run(SynopsisRequest::forHost("198.51.100.7"));

    QCOMPARE(store->recordCount(), 1);
    const SynopsisHostRecord *record = store->record(0);
    QVERIFY(!record->hasDns);
    QVERIFY(record->dnsParts.isEmpty());
    QCOMPARE(record->routingParts.size(), 1);
    QVERIFY(record->routingParts.first().contains("<b>198.51.100.7</b>"));
    QCOMPARE(record->locationParts.first(),
             QString("<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
                     "<tr><td width=\"100\">City:</td><td><b> Springfield</b></td></tr></table>"));
}

void tst_SynopsisWorker::hostWithThreeAddresses()
{
    const QStringList addresses {"192.0.2.10", "192.0.2.11", "192.0.2.12"};
    resolver->addName("multi.example", entry("multi.example", addresses));
    for (const QString &a : addresses)
        routing->setAnswer(a, QByteArray("prefix: ") + a.toLatin1() + "/32\n");

    run(SynopsisRequest::forHost("multi.example"));

    QCOMPARE(store->recordCount(), 1);
    const SynopsisHostRecord *record = store->record(0);
    QVERIFY(record->hasDns);
    QCOMPARE(record->dnsParts.size(), 3);
    QCOMPARE(record->routingParts.size(), 3);
    QCOMPARE(record->interceptParts.size(), 3);
    QCOMPARE(record->locationParts.size(), 3);
    QCOMPARE(routing->queries.size(), 3);
    // There is one DNS text per selectable address. The opening sentence names the first address
    // in all three; what changes is which address stands as plain text and which ones are links.
    for (int j = 0; j < 3; ++j) {
        const QString &body = record->dnsParts.at(j);
        QVERIFY2(body.startsWith(intro + "<b>multi.example</b>. All the records will be listed below, "
                                         "but the first record (<b>192.0.2.10</b>) will be used for the analysis."),
                 qPrintable(body));
        QString forward;
        for (int k = 0; k < 3; ++k)
            forward += k == j ? addresses.at(k) + "<br>"
                              : QString("<a href=\"execscript.fun?name=changedns&idx=%1\">%2</a><br>")
                                    .arg(k)
                                    .arg(addresses.at(k));
        QVERIFY2(body.contains("<tr><td><b><i>Forward DNS (A-records)</i></b></td><td><i>" + forward
                               + "</i></td></tr>"),
                 qPrintable(body));
        QVERIFY(record->routingParts.at(j).contains("<b>" + addresses.at(j) + "</b>"));
        QVERIFY(record->routingParts.at(j).contains("<b> " + addresses.at(j) + "/32</b>"));
    }
}

// The expected strings are matched against the end of the DNS text, so "none" also proves that no
// alternate-name row follows the PTR row. The other rows cover the singular and the plural label.
void tst_SynopsisWorker::aliases_data()
{
    QTest::addColumn<QStringList>("aliases");
    QTest::addColumn<QString>("expected");
    // The PTR row is the address's reverse lookup, not the forward name.
    QTest::newRow("none") << QStringList() << QString("<i>ptr.example</i></td></tr></table>");
    QTest::newRow("one") << QStringList {"www.example"}
                         << QString("</td></tr><tr><td><b><i>Alternate Name</i></b></td><td>"
                                    "<i>www.example</i></td></tr></table>");
    QTest::newRow("two") << QStringList {"www.example", "ftp.example"}
                         << QString("</td></tr><tr><td><b><i>Alternate Names</i></b></td><td>"
                                    "<i>www.example</i><br><i>ftp.example</i></td></tr></table>");
}

void tst_SynopsisWorker::aliases()
{
    QFETCH(QStringList, aliases);
    QFETCH(QString, expected);
    resolver->addName("one.example", entry("one.example", {"192.0.2.5"}, aliases));
    // The reverse name differs from the forward name on purpose; with equal names the test could
    // not tell which of the two fills the PTR row.
    resolver->addAddress("192.0.2.5", entry("ptr.example", {"192.0.2.5"}));

    run(SynopsisRequest::forHost("one.example"));

    const QString body = store->record(0)->dnsParts.value(0);
    QVERIFY2(body.startsWith("One DNS address record was found for the hostname <b>one.example</b> "
                             "(<b>192.0.2.5</b>)."),
             qPrintable(body));
    QVERIFY2(body.endsWith(expected), qPrintable(body));
}

void tst_SynopsisWorker::mailExchangersWithPreferences()
{
    // mx2 resolves, mx1 does not: its address column says "unknown".
    resolver->addName("mx2.example", entry("mx2.example", {"192.0.2.20"}));
    // The lower number wins, so 10 beats 20 and mx2 is analysed although it comes second. The
    // records keep the order of this list, which is why preferredRecord is 1 below.
    const MailServerList servers {{"mx1.example", 20}, {"mx2.example", 10}};
    const SynopsisRequest request = SynopsisRequest::forMailServers("user@example.com", servers);
    QCOMPARE(request.analysedHost, QString("mx2.example"));

    run(request);

    QCOMPARE(recorder->progress().mid(0, 3),
             QStringList({"Generating synopsis...", "Generating e-mail synopsis...",
                          "Generating DNS synopsis..."}));
    QVERIFY(store->emailResult);
    QCOMPARE(store->recordCount(), 2);
    QCOMPARE(store->preferredRecord, 1);
    // mx1 has no address: its record says so, and routes nothing.
    QCOMPARE(store->record(0)->dnsParts,
             QStringList{"The name <b>mx1.example</b> did not resolve: DNS holds no address record for it."});
    // The unresolved exchanger still holds a place with one empty part, so record indexes and mail
    // server indexes stay aligned.
    QCOMPARE(store->record(0)->routingParts, QStringList{QString()});
    QVERIFY(store->record(1)->hasDns);
    // One complete table is prepared per record, so choosing another mail exchanger can show a
    // ready text.
    QCOMPARE(store->emailRows.size(), 2);

    const QString header =
        "Multiple mail exchangers were found for the e-mail address <b>user@example.com</b>. All the "
        "records will be listed below, but only the mail exchanger with the highest preference "
        "(<b>mx2.example</b>) will be used for the analysis.<i><br />Mail Exchangers (DNS MX records) "
        "for <b>example.com</b>:</i><table border=\"0\" width=\"100%\" cellspacing=\"0\" "
        "cellpadding=\"0\"><tr><td><i><b>Hostname</b></i></td><td><i><b>IP Address</b></i></td>"
        "<td><i><b>Preference<br />(lower = more specific)</b></i></td></tr>";
    // In table i the row of record i is plain and the other rows link to their own idx. Table 0
    // therefore uses only link1, and table 1 only link0.
    const QString link0 = "<a href=\"execscript.fun?name=changesynopsis&idx=0\">";
    const QString link1 = "<a href=\"execscript.fun?name=changesynopsis&idx=1\">";
    QCOMPARE(store->emailRows.at(0),
             header + "<tr><td><i>mx1.example</i></td><td><i>unknown</i></td><td><i>20</i></td></tr>"
                 + "<tr><td>" + link1 + "mx2.example</a></td><td>" + link1
                 + "192.0.2.20</a></td><td><i>10</i></td></tr></table>");
    QCOMPARE(store->emailRows.at(1),
             header + "<tr><td>" + link0 + "mx1.example</a></td><td>" + link0
                 + "unknown</a></td><td><i>20</i></td></tr>"
                 + "<tr><td><i>mx2.example</i></td><td><i>192.0.2.20</i></td><td><i>10</i></td></tr></table>");
}

// With no mail exchangers, each address stands in as its own host: it fills both the hostname and
// the address column, and the preference column says "A-record only". Having no preferences to
// compare, the first address is analysed.
void tst_SynopsisWorker::mailDomainWithAddressRecordsOnly()
{
    const SynopsisRequest request = SynopsisRequest::forHostAddresses(
        "a@example.net", {QHostAddress("192.0.2.30"), QHostAddress("192.0.2.31")});
    QCOMPARE(request.analysedHost, QString("192.0.2.30"));

    run(request);

    QCOMPARE(store->recordCount(), 2);
    QCOMPARE(store->preferredRecord, 0);
    QCOMPARE(store->emailRows.size(), 2);
    // Table 1 is the view with the second address selected, so the first row carries the links.
    const QString row = store->emailRows.at(1);
    QVERIFY(row.startsWith("Multiple mail exchangers were found for the e-mail address <b>a@example.net</b>."));
    QVERIFY2(row.endsWith("<tr><td><a href=\"execscript.fun?name=changesynopsis&idx=0\">192.0.2.30</a></td>"
                          "<td><a href=\"execscript.fun?name=changesynopsis&idx=0\">192.0.2.30</a></td>"
                          "<td><i>A-record only</i></td></tr>"
                          "<tr><td><i>192.0.2.31</i></td><td><i>192.0.2.31</i></td>"
                          "<td><i>A-record only</i></td></tr></table>"),
             qPrintable(row));
}

// A text that is no hostname is tried as a name first; when that fails, the text itself becomes
// the routing query. This differs from nameThatDoesNotResolve(), where a failed lookup ends the
// analysis without a query.
void tst_SynopsisWorker::handleKeepsDefaultsOfItsOwnText()
{
    run(SynopsisRequest::forHost("NET-EXAMPLE-1"));

    QCOMPARE(resolver->calls(), QStringList {"name:NET-EXAMPLE-1"});
    QCOMPARE(routing->queries.size(), 1);
    QVERIFY(routing->queries.first().endsWith("\nNET-EXAMPLE-1"));
    const SynopsisHostRecord *record = store->record(0);
    QVERIFY(!record->hasDns);
    // The routing service sent nothing back: that is said, not "Unknown".
    QVERIFY2(record->routingParts.first().startsWith("No routing data for <b>NET-EXAMPLE-1</b>: "),
             qPrintable(record->routingParts.first()));
    QVERIFY(record->interceptParts.first().isEmpty());
}

void tst_SynopsisWorker::unreachableRoutingServiceLeavesDefaults()
{
    // Replaces the endpoint set in init() after the worker was started, so this test relies on the
    // setting being read no earlier than the request.
    AppSettings::setValue(AppSettings::RoutingServer,
                          QStringLiteral("127.0.0.1:%1").arg(FakeRoutingServer::closedPort()));
    resolver->addName("down.example", entry("down.example", {"192.0.2.40"}));

    run(SynopsisRequest::forHost("down.example"));

    // A refused connection does not abort the run: it still ends with a finish, not a reset.
    QCOMPARE(recorder->types().last(), int(SynopsisWorker::SynopsisFinished));
    const SynopsisHostRecord *record = store->record(0);
    // Nothing came back: that is said, and nothing is routed to "Unknown".
    QVERIFY2(record->routingParts.first().startsWith(
                 "No routing data for <b>192.0.2.40</b>: the routing service 127.0.0.1:"),
             qPrintable(record->routingParts.first()));
    QVERIFY(record->interceptParts.first().isEmpty());
    QVERIFY(record->locationParts.first().isEmpty());
    // Sections whose parts are empty are left out, here the location and intercept ones.
    QCOMPARE(SynopsisComposer::sections(*store, 0).size(), 2); // DNS, ROUTING
}

// A name without an address says so, and nothing is built on it.
void tst_SynopsisWorker::nameThatDoesNotResolve()
{
    run(SynopsisRequest::forHost("nowhere.example"));

    QCOMPARE(recorder->types().last(), int(SynopsisWorker::SynopsisFinished));
    // Nothing is asked about the name, in contrast to the handle "NET-EXAMPLE-1", which is sent on
    // as it stands.
    QVERIFY(routing->queries.isEmpty());
    const SynopsisSectionList sections = SynopsisComposer::sections(*store, 0);
    QCOMPARE(sections.size(), 1);
    QCOMPARE(sections.first().title, QStringLiteral("DNS"));
    QCOMPARE(sections.first().content,
             QStringLiteral("The name <b>nowhere.example</b> did not resolve: DNS holds no address record for it."));
}

// Puts markup into each source of text that reaches the HTML: the requested name, the resolver's
// name, an alias and the routing answer. All of it must come out escaped, so that a foreign answer
// can add no links or images to the synopsis.
void tst_SynopsisWorker::routingAnswerMarkupStaysText()
{
    resolver->addName("evil.<b>example", entry("evil.example<i>", {"192.0.2.50"}, {"<img src=x>"}));
    resolver->addAddress("192.0.2.50", entry("evil.example<i>", {"192.0.2.50"}));
    // The "%3" is data that looks like a QString placeholder. It must survive to the end, which
    // fails if the text is built by an arg() call that runs over values already inserted.
    routing->setAnswer("192.0.2.50",
                       "origin-as:%3\n"
                       "prefix:<a href=\"execscript.fun?name=changedns&idx=0\">click</a>\n"
                       "org-name:</b><script>x</script>\n"
                       "city:<img src=\"/etc/passwd\">\n"
                       "latitude:1.5\nlongitude:2\" onclick=\"x\n");

    run(SynopsisRequest::forHost("evil.<b>example"));

    const SynopsisHostRecord *record = store->record(0);
    QCOMPARE(record->routingParts.first(),
             QString("The IP address <b>192.0.2.50</b> is part of the network prefix "
                     "<b>&lt;a href=&quot;execscript.fun?name=changedns&amp;idx=0&quot;&gt;click&lt;/a&gt;</b> "
                     "whose origin autonomous system is <b>%3</b>."));
    QCOMPARE(record->interceptParts.first(),
             QString("The best point of lawful intercept is within the facilities of "
                     "<b>&lt;/b&gt;&lt;script&gt;x&lt;/script&gt;</b>."));
    const QString dns = record->dnsParts.first();
    QVERIFY2(dns.contains("<b>evil.&lt;b&gt;example</b>"), qPrintable(dns));
    QVERIFY(dns.contains("<i>evil.example&lt;i&gt;</i>"));
    QVERIFY(dns.contains("<i>&lt;img src=x&gt;</i>"));
    // The longitude is not a number, so no coordinates and no map link.
    const QString location = record->locationParts.first();
    QVERIFY2(location.contains("<b>&lt;img src=&quot;/etc/passwd&quot;&gt;</b>"), qPrintable(location));
    QVERIFY(!location.contains("<a "));
    QVERIFY(!location.contains("<img"));
}

// The address contains "&" because it needs different treatment in two places: percent-encoded
// inside the link, HTML-escaped in the visible text.
void tst_SynopsisWorker::mapLinkNamesTheEmailAddress()
{
    resolver->addName("mx.example", entry("mx.example", {"192.0.2.60"}));
    routing->setAnswer("192.0.2.60", "latitude: 52.5\nlongitude: 13.4\n");

    run(SynopsisRequest::forMailServers("a&b@example.org", {{"mx.example", 5}}));

    const QString location = store->record(0)->locationParts.first();
    // Inside the query string "&" becomes %26 and "@" becomes %40, while the separators between
    // parameters are written &amp; because the link sits in HTML. The coordinates lose their
    // leading blank here, though the link text " 52.5" keeps it.
    const QString url = AppSettings::vendorPage(
        "/map/?rec=a%26b%40example.org&amp;ip=192.0.2.60&amp;lat=52.5&amp;lon=13.4");
    QVERIFY2(location.contains("<b><a href=\"" + url + "\"> 52.5</a></b>"), qPrintable(location));
    QVERIFY(location.contains("<a href=\"" + url + "\">Show on Map</a>"));
    QVERIFY(store->emailRows.first().startsWith(
        "One mail exchanger was found for the e-mail address <b>a&amp;b@example.org</b>."));
}

void tst_SynopsisWorker::newRequestDuringRunResetsThenProgresses()
{
    resolver->addName("slow.example", entry("slow.example", {"192.0.2.70", "192.0.2.71"}));
    resolver->addName("next.example", entry("next.example", {"192.0.2.80"}));
    // Two addresses with delayed answers hold the first run in its routing step long enough for
    // the second request to interrupt it. The raised timeout keeps that run from ending by itself
    // first.
    routing->setDelay(400);
    worker->setTimeoutOverride(5000);

    recorder->events.clear();
    worker->newRequest(SynopsisRequest::forHost("slow.example"));
    QTRY_VERIFY(recorder->progress().contains("Generating routing synopsis..."));

    // Marks where the events after the interruption begin; the checks below look at that slice of
    // the list.
    const int before = int(recorder->events.size());
    worker->newRequest(SynopsisRequest::forHost("next.example"));
    // The size check makes sure that an event newer than the mark is being judged; the last one
    // must then be the finish of the new run.
    QTRY_VERIFY_WITH_TIMEOUT(recorder->events.size() > before
                                 && recorder->events.last().first == SynopsisWorker::SynopsisFinished,
                             10000);

    // The old run ends with exactly one reset and no completion; then the
    // new run reports from its start.
    const QList<int> types = recorder->types().mid(before);
    QCOMPARE(types.count(int(SynopsisWorker::SynopsisReset)), 1);
    QCOMPARE(types.count(int(SynopsisWorker::SynopsisFinished)), 1);
    const int reset = int(types.indexOf(int(SynopsisWorker::SynopsisReset)));
    // The index found in the slice is shifted by the mark to give the position in the full list.
    // The event right after the reset must be the first step of the new run, with nothing from the
    // old one in between.
    QCOMPARE(recorder->events.at(before + reset).second,
             QString("A synopsis will be generated when you execute a trace."));
    QCOMPARE(recorder->events.at(before + reset + 1),
             qMakePair(int(SynopsisWorker::SynopsisProgress), QString("Generating synopsis...")));
    // The interrupted run leaves nothing in the store: its two addresses are gone and the single
    // record belongs to the second request.
    QCOMPARE(store->recordCount(), 1);
    QVERIFY(store->record(0)->routingParts.first().contains("192.0.2.80"));
}

void tst_SynopsisWorker::destructionStopsTheRun()
{
    resolver->addName("slow.example", entry("slow.example", {"192.0.2.70", "192.0.2.71"}));
    // The 3000 ms delay is shorter than the timeout set next, so when the worker is destroyed the
    // run is still waiting for an answer and has neither finished nor timed out.
    routing->setDelay(3000);
    worker->setTimeoutOverride(10000);
    worker->newRequest(SynopsisRequest::forHost("slow.example"));
    QTRY_VERIFY(recorder->progress().contains("Generating routing synopsis..."));

    worker.reset();
    // The worker is gone, but the event it posted is still in the recorder's queue; it has to be
    // delivered before it can be checked.
    QCoreApplication::processEvents();
    QCOMPARE(recorder->types().last(), int(SynopsisWorker::SynopsisReset));
    QVERIFY(!recorder->types().contains(int(SynopsisWorker::SynopsisFinished)));
    // The store outlives the worker and is left empty, not half filled.
    QCOMPARE(store->recordCount(), 0);
}

// The flag picks how the stuck run is abandoned: by a second request, or by destroying the worker.
void tst_SynopsisWorker::runInsideTheResolverIsLeftBehind_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("new request") << false;
    QTest::newRow("window closed") << true;
}

// A run stuck in the resolver neither holds up the next request nor the
// worker's end: the lookup finishes on its own later and its answer is dropped.
void tst_SynopsisWorker::runInsideTheResolverIsLeftBehind()
{
    QFETCH(bool, destroy);
    // Shared ownership matters here, because the lookup may still be running inside this object
    // after the worker has been destroyed.
    auto stuck = std::make_shared<StuckResolver>();
    stuck->addName("next.example", entry("next.example", {"192.0.2.80"}));
    // Frees the lookup on every way out, including the early return of a failed check; otherwise
    // its thread would sit there until the bound. The lambda holds its own reference, so the
    // resolver is still alive when it runs.
    const auto release = qScopeGuard([stuck] { stuck->release(); });
    worker->setResolver(stuck);
    recorder->events.clear();
    worker->newRequest(SynopsisRequest::forHost("stuck.example"));
    // Acting before the lookup has been entered would test an ordinary interruption instead of one
    // inside the resolver.
    QTRY_VERIFY(stuck->entered());

    if (destroy) {
        worker.reset();
        QCoreApplication::processEvents();
        QCOMPARE(recorder->types().last(), int(SynopsisWorker::SynopsisReset));
    } else {
        worker->newRequest(SynopsisRequest::forHost("next.example"));
        QTRY_VERIFY_WITH_TIMEOUT(recorder->types().contains(int(SynopsisWorker::SynopsisFinished)),
                                 10000);
        QVERIFY(worker->waitForWorkEnd(5000));
        QCOMPARE(store->recordCount(), 1);
        QVERIFY(store->record(0)->routingParts.first().contains("192.0.2.80"));
    }
    // Checked before the guard releases the lookup. A true value means the bound passed while this
    // test was still running.
    QVERIFY2(!stuck->ranOut(), "the worker waited for the stuck lookup");
}

// Calls the exchange directly, without a worker, to pin down its contract: 0 for success, -1 for
// failure with the socket error in errorCode, and the answer split into lines.
void tst_SynopsisWorker::exchangeCapsAndCleansTheAnswer()
{
    FakeWhoisServer server;
    server.setReply("small", FakeWhoisReply::answer("city: K\xc3\xb8ge\r\nx\n"));
    server.setReply("huge", FakeWhoisReply::answer(QByteArray(300 * 1024, 'a')));

    QString errorText;
    int errorCode = 0;
    QStringList lines;
    QCOMPARE(RoutingWhoisExchange::request(server.host(), server.port(), "small", 2000, errorText,
                                       errorCode, lines),
             0);
    // The two bytes of the non-ASCII letter become a single blank, giving "K ge". Splitting is
    // done at the line feed alone, so the carriage return stays, and the final line feed yields an
    // empty last line.
    QCOMPARE(lines, QStringList({"city: K ge\r", "x", ""}));
    QCOMPARE(server.received().value(0), QByteArray("small\r\n"));

    QCOMPARE(RoutingWhoisExchange::request(server.host(), server.port(), "huge", 2000, errorText,
                                       errorCode, lines),
             0);
    // The answer is 300 * 1024 = 307200 bytes without a line feed, so it forms one line, cut off
    // at maxAnswerBytes. The count of 1 also shows that the three lines of the previous call were
    // replaced, not added to.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().size(), RoutingWhoisExchange::maxAnswerBytes);

    QCOMPARE(RoutingWhoisExchange::request("127.0.0.1", FakeRoutingServer::closedPort(), "x", 2000,
                                       errorText, errorCode, lines),
             -1);
    QCOMPARE(errorCode, int(QAbstractSocket::ConnectionRefusedError));
}

// Runs a whole e-mail synopsis in one blocking call and reads it as plain text. The batch takes
// the fixture's resolver directly, and finds the fake routing server through the setting written
// in init().
void tst_SynopsisWorker::batchPrintsTheSectionsAsText()
{
    resolver->addName("mx.example", entry("mx.example", {"192.0.2.90"}));
    resolver->addAddress("192.0.2.90", entry("mx.example", {"192.0.2.90"}));
    routing->setAnswer("192.0.2.90", "prefix: 192.0.2.0/24\norg-name: Mail <Org>\ncity: Oslo\n");
    auto *dns = new FakeDnsLookup;
    dns->setMailExchangers("example.com", {{"mx.example", 10}});

    SynopsisBatch batch;
    batch.setDnsLookup(dns);
    batch.setResolver(resolver);
    batch.setTimeoutOverride(2000);
    // Before a run there is a fixed sentence instead of an empty text; the same one appears after
    // a failed run.
    QCOMPARE(batch.plainText(), QString("There is no synopsis data."));
    QVERIFY(batch.run("user@example.com"));

    // Turning the HTML into text makes table cells tab-separated, <br /> a line break, and the
    // doubled blank before the prefix a single one. Escaped characters are restored, so "Mail
    // <Org>" reads as it was sent. The answer gives no origin-as, hence the system number 0.
    QCOMPARE(batch.plainText(),
             QString("E-MAIL\n"
                     "One mail exchanger was found for the e-mail address user@example.com.\n"
                     "Mail Exchangers (DNS MX records) for example.com:\n"
                     "Hostname\tIP Address\tPreference\n"
                     "(lower = more specific)\n"
                     "mx.example\t192.0.2.90\t10\n"
                     "DNS\n"
                     "One DNS address record was found for the hostname mx.example (192.0.2.90).\n"
                     "Forward DNS (A-records)\t192.0.2.90\n"
                     "Reverse DNS (PTR-record)\tmx.example\n"
                     "ROUTING\n"
                     "The IP address 192.0.2.90 is part of the network prefix 192.0.2.0/24 whose origin "
                     "autonomous system is 0.\n"
                     "LOCATION\n"
                     "City:\tOslo\n"
                     "INTERCEPT\n"
                     "The best point of lawful intercept is within the facilities of Mail <Org>.\n"));
}

void tst_SynopsisWorker::batchWithoutMailServer()
{
    auto *dns = new FakeDnsLookup;
    SynopsisBatch batch;
    batch.setDnsLookup(dns);
    QVERIFY(!batch.run("user@nothing.example"));
    // The order matters: the address lookup is the fallback after the mail exchanger lookup found
    // nothing. With both empty, run() fails before any routing query is made.
    QCOMPARE(dns->calls, (QStringList {"MX nothing.example", "A nothing.example"}));
    QCOMPARE(batch.errorText(), QString("There is currently no mail server associated\nwith nothing.example"));
    QCOMPARE(batch.plainText(), QString("There is no synopsis data."));
    QVERIFY(routing->queries.isEmpty());
}

// The test class is declared in a .cpp file, so the moc output has to be included at the end,
// where the class is already known.
KESTOVA_TEST_MAIN(tst_SynopsisWorker)
#include "tst_synopsis_worker.moc"
