// SPDX-License-Identifier: GPL-3.0-or-later
// Smart resolution through the query worker against a loopback network of
// fake WHOIS and HTTP servers: the signals and log lines of each request, in
// the order the window receives them.

#include <QElapsedTimer>
#include <QTcpServer>

#include <memory>
#include <vector>

#include "FakeHttpServer.h"
#include "FakeWhoisServer.h"
#include "ServerListBuilder.h"
#include "LoopbackPorts.h"
#include "RecordingSink.h"
#include "WorkerSignalLog.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/ServerList.h"
#include "config/ServerListLocation.h"
#include "query/LogLineMarker.h"
#include "engine/Resolution.h"
#include "engine/ResolutionOptions.h"
#include "engine/SmartResolver.h"
#include "engine/ResponseFilters.h"
#include "query/LookupWorker.h"

namespace {

using SignalLog = WorkerSignalLog;

// The lines a resolution is expected to produce, in SignalLog's form.
class Expect
{
public:
    // marked() takes its styles and colours from this marker, so it is loaded before an expected
    // line can be built from it.
    Expect() { marker.reload(); }

    // The prefix is the one WorkerSignalLog puts before a log message. The tests compare these
    // strings whole, so a change to the wording of a line in the worker has to be repeated here.
    static QString line(const QString &html) { return QStringLiteral("message: ") + html; }
    // A null text selects the two-argument form, for templates that end at %2; a text that is
    // empty but not null still fills %3. The text is HTML-escaped here, so callers pass it plain.
    // The multi-argument arg() replaces in one pass, so a percent sign and digit inside the text
    // stay as they are. A template that also holds %4 must have it filled before it is passed in.
    QString marked(LogLineMarker::Kind kind, const QString &lineTemplate,
                   const QString &text = QString()) const
    {
        const QString style = marker.style(kind);
        const QString colour = marker.colourName(kind);
        return line(text.isNull() ? lineTemplate.arg(style, colour)
                                  : lineTemplate.arg(style, colour, text.toHtmlEscaped()));
    }
    // The query goes in as given, unlike the text of marked(). A query with special characters has
    // to be passed already escaped, as httpGateways() does with "ex&amp;ample.test".
    static QString start(const QString &query)
    {
        return line(QStringLiteral("> <b>Starting smart whois request: query=%1</b>").arg(query));
    }
    // Host and port become strings first because the multi-argument arg() takes strings. As in
    // start(), the query is not escaped here.
    static QString request(const QString &kind, const QHostAddress &host, int port, const QString &query)
    {
        return line(QStringLiteral("> <i>Starting %1 request: host=%2, port=%3, query=%4</i>")
                        .arg(kind, host.toString(), QString::number(port), query));
    }
    static QString whois(const QHostAddress &host, int port, const QString &query)
    {
        return request(QStringLiteral("WHOIS"), host, port, query);
    }
    // Raw text keeps its line breaks, whereas the text given to answer() has each one written as a
    // bar: "record\n" is expected as "raw: record\n" and then as "answer: <address> record|".
    static QString raw(const QString &text) { return QStringLiteral("raw: ") + text; }
    static QString answer(const QHostAddress &host, const QString &joined)
    {
        return QStringLiteral("answer: %1 %2").arg(host.toString(), joined);
    }
    static QString completed() { return line(QStringLiteral("> <i>Request completed succesfully</i>")); }
    static QString retry() { return line(QStringLiteral("> Trying to remove left part of domain name")); }
    // This line precedes the request line for the fallback server; it does not replace it.
    static QString fallback(const QHostAddress &host)
    {
        return line(QStringLiteral("> Querying fallback server %1").arg(host.toString()));
    }
    // A request that finds nothing ends with this line in place of an answer and the completed
    // line, so the expected lists use one or the other for each request.
    QString noRecords() const
    {
        return marked(LogLineMarker::Warning,
                      QStringLiteral("> <span style=\"%1 color: %2;\">No records found.</span>"));
    }
    // The server is shown as the referral gave it: with a port if the pattern captured one,
    // otherwise the host alone, even when the port then comes from the server's record.
    QString referral(const QString &shown) const
    {
        return marked(LogLineMarker::Information,
                      QStringLiteral("> <span style=\"%1 color: %2;\">Referral found: %3</span>"), shown);
    }
    QString ambiguous(const QString &query) const
    {
        return marked(LogLineMarker::Error,
                      QStringLiteral("> <span style=\"%1 color: %2;\">Ambiguous query: %3</span>"), query);
    }
    QString socketError(const QString &text) const
    {
        return marked(LogLineMarker::Error,
                      QStringLiteral("> <span style=\"%1 color: %2;\">Socket error: %3</span>"), text);
    }
    // The line has no third placeholder, so the null default of marked() applies. The query picked
    // from the answer shows up in the start line that follows.
    QString disambiguation() const
    {
        return marked(LogLineMarker::Information,
                      QStringLiteral("> <span style=\"%1 color: %2;\">Disambiguation request...</span>"));
    }
    // Closes a run that went through the worker's thread without an error. The separator lines are
    // taken from the worker itself, but tests that count back from the end of the log rely on
    // there being three of them, which with "finished" makes four entries. An error entry would
    // stand between the separators and "finished", so runs that fail cannot use this list.
    static QStringList end()
    {
        QStringList result;
        for (const QString &s : LookupWorker::separatorFragments())
            result << line(s);
        return result << QStringLiteral("finished");
    }

private:
    // The methods that need a style read it from here, which is why they are not static and their
    // callers create an Expect.
    LogLineMarker marker;
};

// Writes the list where the worker reads it, then runs one smart request on
// a fresh worker through its thread.
QStringList resolve(const ServerListBuilder &list, const QString &query)
{
    // The list has to be on disk before the worker looks for it. A failed write comes back as a
    // log of one entry, so the caller's comparison fails and shows the reason.
    if (!list.writeTo(ServerListLocation::userListPath()))
        return {QStringLiteral("server list not written")};
    // A new worker for each call keeps state from one request out of the next.
    LookupWorker worker;
    // The log is attached before the query starts; attached later, it could miss the first
    // signals.
    SignalLog log(&worker);
    // The empty server name and port 0 ask for smart resolution, where the list decides which
    // server gets the query.
    worker.whoisQuery(QString(), 0, query);
    // On a timeout the entries received so far are kept and the note is added after them, so the
    // failing comparison shows how far the request got.
    if (!log.waitForFinished())
        log.entries << QStringLiteral("timed out");
    return log.entries;
}

// The same on the calling thread, for the procedure's result.
struct DirectResult
{
    // The full outcome is kept beside its failure number because an ambiguous query is told by its
    // kind.
    ResolutionOutcome outcome;
    // Zero is also what remains when the server list could not be written, so a test that expects
    // 0 has to check the entries as well.
    int result = 0; // the ResolutionOutcome::Failure
    QStringList entries;
};

// whoisMain() runs to its end before it returns, so there is nothing to wait for. The log then
// holds the lines of the resolution alone: the separators, the error entry and "finished" belong
// to the run through the thread, and expected lists for this function leave out Expect::end().
DirectResult resolveDirectly(const ServerListBuilder &list, const QString &query)
{
    DirectResult direct;
    if (!list.writeTo(ServerListLocation::userListPath()))
        return direct;
    LookupWorker worker;
    SignalLog log(&worker);
    direct.outcome = worker.whoisMain(QString(), 0, query).outcome;
    direct.result = int(direct.outcome.failure);
    direct.entries = log.entries;
    return direct;
}

// Formats a whole log for the message of a failed QVERIFY2. The leading line break puts the first
// entry on a line of its own, below the test's own text.
QString joined(const QStringList &entries)
{
    return QLatin1Char('\n') + entries.join(QLatin1Char('\n'));
}

} // namespace

// Each test starts fake servers on loopback addresses of their own, describes them in a server
// list, runs one query and compares the log with the lines it expects. As loopback(n) is
// 127.0.0.n, the address in a request or answer line tells which fake was asked. Qt Test runs a
// function once for each row of the function of the same name ending in _data.
class TestSmartResolution : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and again before each data row, so no row
    // depends on settings left by another. With the fallback setting at "default", the server
    // marked as fallback in a test's list is the one asked.
    void init()
    {
        AppSettings::setValue(AppSettings::Timeout, 3000);
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("default"));
    }

    void classification_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("log");   // every line before the request line
        QTest::addColumn<int>("server");        // 0, 1 or 2: the fake asked
        QTest::addColumn<QString>("shown");     // the query of the request line
        QTest::addColumn<QString>("sent");

        const QString cidr = Expect::line(QStringLiteral("> Sorry, CIDR part will be removed from query"));
        const QString asn = Expect::line(QStringLiteral("> Removing ASN prefix, will re-add as necessary"));
        // Decoding as UTF-8 matters for the rows with umlauts; the other queries are plain ASCII.
        auto start = [](const char *q) { return Expect::start(QString::fromUtf8(q)); };
        auto row = [](const char *name, const QString &query, const QStringList &log, int server,
                      const QString &shown, const QString &sent) {
            QTest::newRow(name) << query << log << server << shown << sent;
        };
        row("domain keeps its letter case", "Sub.Example.test", {start("Sub.Example.test")}, 0,
            "Sub.Example.test", "Sub.Example.test");
        // Trimming comes before the start line, so the spaces and the tab appear nowhere in the
        // log.
        row("spaces trimmed", "  spaced.test \t", {start("spaced.test")}, 0, "spaced.test",
            "spaced.test");
        // The note about the change comes first and the start line already names the bare host.
        // The scheme and the path "/a/b" are both dropped.
        row("web address", "http://www.example.test/a/b",
            {Expect::line("> Query http://www.example.test/a/b was changed to www.example.test"),
             start("www.example.test")},
            0, "www.example.test", "www.example.test");
        // The part up to and including the @ is dropped, again ahead of the start line.
        row("e-mail address", "hostmaster@example.test",
            {Expect::line("> Query hostmaster@example.test was changed to example.test"),
             start("example.test")},
            0, "example.test", "example.test");
        // Here the start line still shows "/24", because the prefix length is cut later than
        // spaces or a web address. The request line and the bytes sent hold the bare address.
        row("IPv4 with CIDR", "192.0.2.3/24", {start("192.0.2.3/24"), cidr}, 0, "192.0.2.3", "192.0.2.3");
        // An IPv4 address needs four numbers. With three the query counts as a domain, and as it
        // does not end in .test it goes to server 2, the default for domains.
        row("three numbers are a domain", "10.1.2", {start("10.1.2")}, 2, "10.1.2", "10.1.2");
        // Once the prefix is gone, "123" does not match ^6\\d+$, so the default handle server gets
        // it. That server has no AS prefix to add but a template, "handle %1", which gives "handle
        // 123".
        row("AS prefix removed", "AS123", {start("AS123"), asn}, 0, "123", "handle 123");
        // "as64500" is reduced to "64500", which matches ^6\\d+$ and goes to server 1. Its
        // asnprefix turns the number into "AS64500" on the wire, while the request line keeps
        // "64500". The number lies below the private range that starts at 64512, which would be
        // answered without a server.
        row("AS prefix in lower case, re-added by the server", "as64500", {start("as64500"), asn}, 1,
            "64500", "AS64500");
        // Without a prefix in the query there is no note about removing one, but the server's own
        // prefix is still added.
        row("bare number is an AS number", "64501", {start("64501")}, 1, "64501", "AS64501");
        row("bare number without server prefix", "123", {start("123")}, 0, "123", "handle 123");
        row("handle", "XY1-TEST", {start("XY1-TEST")}, 0, "XY1-TEST", "handle XY1-TEST");
        // The server is sent the ASCII form of the name. The start line keeps the name as typed,
        // and the conversion note joins the two.
        row("international name", QString::fromUtf8("münchen.test"),
            {start("münchen.test"),
             Expect::line(QString::fromUtf8(
                 "> International domain name münchen.test will be asked as xn--mnchen-3ya.test"))},
            0, "xn--mnchen-3ya.test", "xn--mnchen-3ya.test");
        // Labels are converted one at a time: "Bücher" becomes the lower-case "xn--bcher-kva",
        // while "Example" is ASCII already and keeps its capital letter.
        row("international label among mixed-case ASCII", QString::fromUtf8("Bücher.Example.test"),
            {start("Bücher.Example.test"),
             Expect::line(QString::fromUtf8("> International domain name Bücher.Example.test will be "
                                            "asked as xn--bcher-kva.Example.test"))},
            0, "xn--bcher-kva.Example.test", "xn--bcher-kva.Example.test");
    }

    // Sets up the three servers, sends the row's query and checks both the log and the bytes that
    // reached the expected server.
    void classification()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, log);
        QFETCH(int, server);
        QFETCH(QString, shown);
        QFETCH(QString, sent);

        std::vector<std::unique_ptr<FakeWhoisServer>> fakes;
        for (int i = 0; i < 3; ++i) {
            fakes.push_back(std::make_unique<FakeWhoisServer>(loopback(2 + i)));
            fakes.back()->setDefaultReply(FakeWhoisReply::answer("record\n"));
        }
        ServerListBuilder list;
        list.exact(fakes[0]->host(), fakes[0]->port())
            .domains({QStringLiteral("\\.test")})
            .ipBlocks({QStringLiteral("192.0.2.0/24")})
            .handles({QStringLiteral("default")})
            .text(QStringLiteral("handlequery"), QStringLiteral("handle %1"));
        // This more specific handle pattern has to win over the "default" of server 0, which comes
        // earlier in the list.
        list.exact(fakes[1]->host(), fakes[1]->port())
            .attribute(QStringLiteral("asnprefix"), QStringLiteral("AS"))
            .handles({QStringLiteral("^6\\d+$")});
        list.exact(fakes[2]->host(), fakes[2]->port()).domains({QStringLiteral("default")});

        // resolve() returns when the request has finished, so the log is complete before the
        // expected one is built.
        const QStringList entries = resolve(list, query);
        const FakeWhoisServer &asked = *fakes[size_t(server)];
        // The row supplies what comes before the request line; the rest is the same for each row
        // apart from the address, the port and the query shown.
        QStringList expected = log;
        expected << Expect::whois(asked.address(), asked.port(), shown) << Expect::raw("record\n")
                 << Expect::answer(asked.address(), "record|") << Expect::completed() << Expect::end();
        QCOMPARE(entries, expected);
        // The connection has to be closed before the received bytes are read, as the fake's side
        // may lag behind the worker's "finished".
        QVERIFY(asked.waitForClosed(1));
        // Comparing the whole list also shows that the server got one query and no more, ended by
        // CR LF.
        QCOMPARE(asked.received(), QList<QByteArray>{sent.toUtf8() + "\r\n"});
    }

    // Space no registry holds is answered in the window's answer view with a
    // log line; a query that cannot be right ends as the run's error. Neither
    // reaches the server that would take anything.
    void nothingIsSentForLocalAnswersAndRefusals_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("lines"); // after the start line
        Expect e;
        // A local answer is logged and also delivered as an answer, under the name "local answer"
        // where a server's address would stand. The run then ends as a normal one, without an
        // error.
        auto local = [&e](const QString &text) {
            return QStringList{e.marked(LogLineMarker::Information,
                                        QStringLiteral("> <span style=\"%1 color: %2;\">Answered without a "
                                                       "server: %3</span>"),
                                        text),
                               QStringLiteral("answer: local answer ") + text}
                + Expect::end();
        };
        // The error entry comes after the separators and before "finished", so the tail is built
        // here and not taken from Expect::end(). The reason appears twice: in the log line and in
        // the error.
        auto refused = [&e](const QString &why) {
            QStringList lines{e.marked(LogLineMarker::Error,
                                       QStringLiteral("> <span style=\"%1 color: %2;\">Query refused, nothing "
                                                      "was sent: %3</span>"),
                                       why)};
            for (const QString &s : LookupWorker::separatorFragments())
                lines << Expect::line(s);
            return lines << QStringLiteral("error: -1 ") + why << QStringLiteral("finished");
        };
        QTest::newRow("private address")
            << "10.1.2.3"
            << local("10.1.2.3 is in 10.0.0.0/8, private-use address space (RFC 1918). No registry holds it, "
                     "so no server is asked.");
        // In asdot notation the number is high * 65536 + low, so AS0.64512 is 0 * 65536 + 64512 =
        // 64512, the first private-use number. The conversion is logged between the start line and
        // the local answer.
        QTest::newRow("private AS number in asdot")
            << "AS0.64512"
            << QStringList{Expect::line("> AS number AS0.64512 will be asked as AS64512")}
                   + local("AS64512 is in 64512-65534, private-use AS numbers (RFC 6996). No registry "
                           "holds it, so no server is asked.");
        // A prefix length within 32 bits is merely cut off, as "/24" is in classification_data();
        // one beyond them refuses the whole query.
        QTest::newRow("three-digit prefix")
            << "192.0.2.3/160" << refused("The prefix length /160 is beyond the 32 bits of an IPv4 address.");
        // Four numbers are read as an address even if one is out of range, so this is refused and
        // not passed on as a domain.
        QTest::newRow("octet above 255") << "256.1.1.1" << refused("256.1.1.1 is not an IPv4 address: 256 is above 255.");
    }

    // The one server takes domains, addresses and handles by default, so a query that slipped
    // through would reach it and raise its connection count above 0.
    void nothingIsSentForLocalAnswersAndRefusals()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, lines);
        FakeWhoisServer anything(loopback(2));
        anything.setDefaultReply(FakeWhoisReply::answer("record\n"));
        ServerListBuilder list;
        list.exact(anything.host(), anything.port())
            .domains({QStringLiteral("default")})
            .ipBlocks({QStringLiteral("default")})
            .handles({QStringLiteral("default")});
        const QStringList entries = resolve(list, query);
        QCOMPARE(entries, QStringList{Expect::start(query)} + lines);
        QCOMPARE(anything.connectionCount(), 0);
    }

    // While nothing is found, the leftmost label is dropped and the query sent again, as long as
    // the query as sent has more than one dot. "a.b.example.test" has three dots and gives three
    // requests; the last, "example.test", has one dot and ends the series.
    void domainRetries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("domQuery");
        QTest::addColumn<QStringList>("tried"); // the queries as sent, in order

        QTest::newRow("three labels, down to two")
            << "a.b.example.test" << "%1"
            << QStringList{"a.b.example.test", "b.example.test", "example.test"};
        // One dot from the start means one request and no retry line.
        QTest::newRow("single dot not retried") << "example.test" << "%1" << QStringList{"example.test"};
        // The template adds a dot: "example.test" is sent as "example.test.x", whose two dots
        // allow a retry. That one is sent as "test.x", and its single dot ends the series.
        QTest::newRow("dots of the template count")
            << "example.test" << "%1.x" << QStringList{"example.test.x", "test.x"};
    }

    // The registry finds nothing for any of the names, so the retries run to their end and the
    // fallback server is asked after them.
    void domainRetries()
    {
        QFETCH(QString, query);
        QFETCH(QString, domQuery);
        QFETCH(QStringList, tried);

        FakeWhoisServer registry(loopback(2));
        registry.setDefaultReply(FakeWhoisReply::answer("NO MATCH\n"));
        FakeWhoisServer fallback(loopback(3));
        fallback.setDefaultReply(FakeWhoisReply::answer("catch-all\n"));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port())
            .domains({QStringLiteral("\\.test")})
            .text(QStringLiteral("domquery"), domQuery);
        // This record has no patterns of its own, so the query can reach it only as the fallback.
        list.exact(fallback.host(), fallback.port()).fallbackServer();
        // The pattern is set on the list and not on a server's record; without it "NO MATCH" would
        // pass for an answer and stop the retries.
        list.notFound({QStringLiteral("^NO MATCH")});

        const QStringList entries = resolve(list, query);
        Expect e;
        QStringList expected{Expect::start(query)};
        // Follows the query as the request lines show it, without the template. In the "%1.x" row
        // it goes from "example.test" to "test", while "example.test.x" and "test.x" are sent.
        QString shown = query;
        for (qsizetype i = 0; i < tried.size(); ++i) {
            if (i > 0)
                expected << Expect::retry();
            // A retry line comes before each request but the first, and a request without a match
            // has no completed line.
            expected << Expect::whois(registry.address(), registry.port(), shown)
                     << Expect::raw("NO MATCH\n") << e.noRecords();
            // The request line shows the query before the template.
            shown = shown.mid(shown.indexOf(QLatin1Char('.')) + 1);
        }
        // The fallback server is asked for the query as first given, not for the shortened name
        // the retries ended with.
        expected << Expect::fallback(fallback.address())
                 << Expect::whois(fallback.address(), fallback.port(), query)
                 << Expect::raw("catch-all\n") << Expect::answer(fallback.address(), "catch-all|")
                 << Expect::completed() << Expect::end();
        QCOMPARE(entries, expected);

        QList<QByteArray> sent;
        for (const QString &t : tried)
            sent << t.toUtf8() + "\r\n";
        // Each try is a connection of its own, so the wait is for as many closed connections as
        // there are names tried.
        QVERIFY(registry.waitForClosed(int(tried.size())));
        QCOMPARE(registry.received(), sent);
    }

    // A refusal for now is its own verdict, in smart and direct resolution
    // alike; the "not found" and the record keep theirs.
    void verdicts_data()
    {
        // The verdict is kept as a number, so the column needs no metatype for the enum.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<int>("verdict");
        // The list in verdicts() has a "not found" pattern and none for this text, so the refusal
        // has to be recognised without help from the list.
        const QByteArray refusal("%% Query rate limit exceeded. Try again later.\n");
        QTest::newRow("smart, refusal") << refusal << false << int(AnswerVerdict::Throttled);
        QTest::newRow("direct, refusal") << refusal << true << int(AnswerVerdict::Throttled);
        QTest::newRow("smart, not found") << QByteArray("NO MATCH\n") << false << int(AnswerVerdict::NoMatch);
        QTest::newRow("direct, not found") << QByteArray("NO MATCH\n") << true << int(AnswerVerdict::NoMatch);
        QTest::newRow("smart, record") << QByteArray("Domain: example.test\n") << false << int(AnswerVerdict::Answer);
    }

    // Runs the resolution without the worker, because the verdict is read from the chunks the sink
    // records.
    void verdicts()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, direct);
        QFETCH(int, verdict);
        FakeWhoisServer registry(loopback(2));
        registry.setDefaultReply(FakeWhoisReply::answer(answer));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port()).domains({QStringLiteral("\\.test")});
        list.notFound({QStringLiteral("^NO MATCH")});
        QVERIFY(list.writeTo(ServerListLocation::userListPath()));
        // The shared pointer stays in scope for the rest of the test, as the reference taken from
        // it below is valid only while the list lives.
        const std::shared_ptr<const ServerList> configList = ServerList::read(ServerListLocation::userListPath());
        QVERIFY(configList);
        const ServerList &config = *configList;
        RecordingSink sink;
        // A server name and port select direct resolution; the empty name and port 0 leave the
        // choice to the list, as in resolve().
        Resolution(config, ResolutionOptions(), sink)
            .run(QStringLiteral("example.test"), direct ? registry.host() : QString(),
                 direct ? registry.port() : quint16(0));
        // One chunk is right for "NO MATCH" too: "example.test" has a single dot, so it is not
        // retried, and the list has no fallback server. On a mismatch QCOMPARE leaves the
        // function, so first() is not reached with an empty list.
        QCOMPARE(sink.chunks.size(), 1);
        QCOMPARE(int(sink.chunks.first().verdict), verdict);
    }

    // "%1" in the answer and in the shown server stands for the target's port, which is known only
    // once the fake is running.
    void referrals_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QString>("answer");      // %1 the target's port
        QTest::addColumn<bool>("portInRecord");   // the target's record holds its real port
        QTest::addColumn<QString>("shown");       // %1 the target's port

        // The target's record holds a closed port in this row, so the request succeeds only if the
        // port captured from the answer takes precedence.
        QTest::newRow("host and port captured")
            << QStringList{"Whois: (\\S+):(\\d+)"} << "Domain: x.test\nWhois: 127.0.0.3:%1\n" << false
            << "127.0.0.3:%1";
        // The pattern captures no port, so the one in the target's record is used, and the
        // referral line shows the host alone.
        QTest::newRow("host only, port of its record")
            << QStringList{"Whois: (\\S+)"} << "Domain: x.test\nWhois: 127.0.0.3\n" << true << "127.0.0.3";
        QTest::newRow("referral to itself passed over for the next pattern")
            << QStringList{"Whois: (\\S+)", "Other: (\\S+)"}
            << "Whois: 127.0.0.2 Other: 127.0.0.3\n" << true << "127.0.0.3";
        QTest::newRow("last line first")
            << QStringList{"Whois: (\\S+)"} << "Whois: 127.0.0.9\nWhois: 127.0.0.3\n" << true
            << "127.0.0.3";
    }

    // The registry refers to the registrar, and the log must show both answers, with the referral
    // line between them.
    void referrals()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QString, answer);
        QFETCH(bool, portInRecord);
        QFETCH(QString, shown);

        FakeWhoisServer registry(loopback(2));
        FakeWhoisServer registrar(loopback(3));
        // QFETCH makes local copies, so the port can be filled in without touching the row.
        // replace() leaves rows without the marker unchanged.
        answer.replace(QStringLiteral("%1"), QString::number(registrar.port()));
        shown.replace(QStringLiteral("%1"), QString::number(registrar.port()));
        registry.setDefaultReply(FakeWhoisReply::answer(answer.toUtf8()));
        registrar.setDefaultReply(FakeWhoisReply::answer("Registrant: someone\n"));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port())
            .domains({QStringLiteral("\\.test")})
            .referrals(patterns);
        // The record has no pattern that could select it, so it is reached through the referral
        // alone. Its "=%1" template shows in the received bytes that the record was used, even
        // where its port was not.
        list.exact(registrar.host(), portInRecord ? registrar.port() : closedPort(registrar.address()))
            .text(QStringLiteral("domquery"), QStringLiteral("=%1"));

        const QStringList entries = resolve(list, "x.test");
        Expect e;
        QStringList answerLines = answer.split(QLatin1Char('\n'));
        const QStringList expected = QStringList{Expect::start("x.test"),
                                                 Expect::whois(registry.address(), registry.port(), "x.test"),
                                                 Expect::raw(answer),
                                                 Expect::answer(registry.address(), answerLines.join('|')),
                                                 Expect::completed(),
                                                 e.referral(shown),
                                                 Expect::whois(registrar.address(), registrar.port(), "x.test"),
                                                 Expect::raw("Registrant: someone\n"),
                                                 Expect::answer(registrar.address(), "Registrant: someone|"),
                                                 Expect::completed()}
            + Expect::end();
        QCOMPARE(entries, expected);
        // The target's own template applies.
        QVERIFY(registrar.waitForClosed(1));
        QCOMPARE(registrar.received(), QList<QByteArray>{"=x.test\r\n"});
    }

    // A referral to a server the list knows takes the whole record along:
    // a gateway's page cut and HTML strip apply to its answer.
    void referralTargetKeepsItsWholeRecord()
    {
        // The registry speaks WHOIS and the target HTTP, so the type of connection has to come
        // from the target's record as well.
        FakeWhoisServer registry(loopback(2));
        FakeHttpServer gateway(loopback(3));
        registry.setDefaultReply(FakeWhoisReply::answer("Domain: x.test\nWhois: 127.0.0.3\n"));
        // "junk" stands outside the element that the prestrip pattern matches. The entity inside
        // it shows whether the HTML was read as text: "A &amp; B" has to arrive as "A & B".
        gateway.setDefaultReply(FakeHttpReply::ok("<html>junk<div class=\"rec\">Registrant: <b>A &amp; B</b></div>junk</html>"));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port())
            .domains({QStringLiteral("\\.test")})
            .referrals({QStringLiteral("Whois: (\\S+)")});
        list.exact(gateway.host(), gateway.port(), QStringLiteral("httpget"))
            .attribute(QStringLiteral("stripHtml"), QStringLiteral("true"))
            .text(QStringLiteral("path"), QStringLiteral("/w"))
            .text(QStringLiteral("domquery"), QStringLiteral("q=%1"))
            .text(QStringLiteral("prestrip"), QStringLiteral("<div class=\"rec\">.*</div>"));

        const QStringList entries = resolve(list, "x.test");
        // Two answers are expected. The second has no closing bar because the page does not end in
        // a line break.
        QCOMPARE(entries.filter(QRegularExpression("^answer: ")),
                 (QStringList{Expect::answer(registry.address(), "Domain: x.test|Whois: 127.0.0.3|"),
                              Expect::answer(gateway.address(), "Registrant: A & B")}));
        QVERIFY(gateway.waitForRequests(1));
        // The path and the query template come from the gateway's record too, which gives "/w" and
        // "q=x.test".
        QCOMPARE(gateway.requests().value(0).target, QByteArray("/w?q=x.test"));
    }

    // Two servers name each other: the first refers to the second, and the second's referral back
    // to the first must be refused with a warning.
    void referralBackToAnAskedServerIsNotFollowed()
    {
        FakeWhoisServer first(loopback(2));
        FakeWhoisServer second(loopback(3));
        // Both fakes exist before either reply is set, since each reply holds the other server's
        // port.
        first.setDefaultReply(FakeWhoisReply::answer(
            QStringLiteral("refer: %1:%2\n").arg(second.host()).arg(second.port()).toUtf8()));
        second.setDefaultReply(FakeWhoisReply::answer(
            QStringLiteral("refer: %1:%2\n").arg(first.host()).arg(first.port()).toUtf8()));
        ServerListBuilder list;
        list.exact(first.host(), first.port())
            .domains({QStringLiteral("\\.test")})
            .referrals({QStringLiteral("refer: (\\S+):(\\d+)")});
        list.exact(second.host(), second.port()).referrals({QStringLiteral("refer: (\\S+):(\\d+)")});

        const QStringList entries = resolve(list, "ring.test");
        Expect e;
        const QString back = QStringLiteral("%1:%2").arg(first.host()).arg(first.port());
        // Shows the whole log if it is too short for the look at its last six entries.
        QVERIFY2(entries.size() > 6, qPrintable(joined(entries)));
        // The last six entries are the completed line, the warning, three separators and
        // "finished"; the first two of them are compared.
        QCOMPARE(entries.mid(entries.size() - 6, 2),
                 (QStringList{Expect::completed(),
                              e.marked(LogLineMarker::Warning,
                                       "> <span style=\"%1 color: %2;\">Referral to %3 not followed: "
                                       "that server was already asked</span>",
                                       back)}));
        QCOMPARE(first.connectionCount(), 1);
        QCOMPARE(second.connectionCount(), 1);
    }

    void referralChainStopsAtItsBound()
    {
        // Ten servers, each referring to the next under a name not yet asked.
        const int count = ResolutionOptions().maxReferrals + 2;
        // The whole chain is created before the replies are set, because each reply names the port
        // of the next server.
        std::vector<std::unique_ptr<FakeWhoisServer>> chain;
        for (int i = 0; i < count; ++i)
            chain.push_back(std::make_unique<FakeWhoisServer>(loopback(10 + i)));
        // The last server gets no reply, since the bound must stop the chain before it is asked.
        for (int i = 0; i + 1 < count; ++i) {
            chain[size_t(i)]->setDefaultReply(FakeWhoisReply::answer(
                QStringLiteral("hop %1\nrefer: %2:%3\n")
                    .arg(i)
                    .arg(chain[size_t(i) + 1]->host())
                    .arg(chain[size_t(i) + 1]->port())
                    .toUtf8()));
        }
        // The first server needs a record of its own to take the domain. The others share the mask
        // record, which gives each of them the referral pattern; their ports come from the
        // referral text.
        ServerListBuilder list;
        list.exact(chain[0]->host(), chain[0]->port())
            .domains({QStringLiteral("\\.test")})
            .referrals({QStringLiteral("refer: (\\S+):(\\d+)")});
        list.mask(QStringLiteral("127\\.0\\.0\\.\\d+")).referrals({QStringLiteral("refer: (\\S+):(\\d+)")});

        const QStringList entries = resolve(list, "chain.test");
        Expect e;
        // With a bound of 8 the chain has servers 0 to 9. The query reaches server 0, eight
        // referrals lead to servers 1 to 8, and the ninth, to server 9, is refused.
        const FakeWhoisServer &refused = *chain[size_t(count) - 1];
        // One answer more than there are referrals, as the first server is asked without one. The
        // refused referral does not get a "Referral found" line.
        QCOMPARE(entries.filter(QRegularExpression("^answer: ")).size(), ResolutionOptions().maxReferrals + 1);
        QCOMPARE(entries.filter(QStringLiteral("Referral found")).size(), ResolutionOptions().maxReferrals);
        // The bound ends the request with its own line, after the last answer.
        QCOMPARE(entries.mid(entries.size() - 6, 2),
                 (QStringList{Expect::completed(),
                              e.marked(LogLineMarker::Warning,
                                       QStringLiteral("> <span style=\"%1 color: %2;\">Referral to %3 not "
                                                      "followed: a request follows at most %4 "
                                                      "referrals</span>")
                                           .replace(QStringLiteral("%4"),
                                                    QString::number(ResolutionOptions().maxReferrals)),
                                       QStringLiteral("%1:%2").arg(refused.host()).arg(refused.port()))}));
        QCOMPARE(entries.last(), QStringLiteral("finished"));
        // Reaching the bound is not a failure: the answers stand and the run ends without an error
        // entry.
        QVERIFY(!entries.join('\n').contains(QStringLiteral("error:")));
        for (int i = 0; i + 1 < count; ++i)
            QCOMPARE(chain[size_t(i)]->connectionCount(), 1);
        QCOMPARE(refused.connectionCount(), 0);
    }

    // In the first row the fallback server's answer holds a referral that its own pattern matches;
    // in the second it finds nothing either.
    void fallbackIsAskedOnceAndNeverFollowed_data()
    {
        QTest::addColumn<QByteArray>("fallbackAnswer");
        QTest::addColumn<bool>("answered");
        QTest::newRow("answer with a referral line") << QByteArray("refer: 127.0.0.4\n") << true;
        QTest::newRow("no match either") << QByteArray("NO MATCH\n") << false;
    }

    // Leads the query past a registry without a match to the fallback server, and checks that this
    // is the last server asked whatever it replies.
    void fallbackIsAskedOnceAndNeverFollowed()
    {
        QFETCH(QByteArray, fallbackAnswer);
        QFETCH(bool, answered);

        FakeWhoisServer registry(loopback(2));
        registry.setDefaultReply(FakeWhoisReply::answer("NO MATCH\n"));
        FakeWhoisServer fallback(loopback(3));
        fallback.setDefaultReply(FakeWhoisReply::answer(fallbackAnswer));
        FakeWhoisServer referred(loopback(4));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port()).domains({QStringLiteral("\\.test")});
        list.exact(fallback.host(), fallback.port())
            .fallbackServer()
            .referrals({QStringLiteral("refer: (\\S+)")});
        // The referred server is listed and listening, so a followed referral would show in its
        // connection count.
        list.exact(referred.host(), referred.port());
        list.notFound({QStringLiteral("^NO MATCH")});

        const QStringList entries = resolve(list, "example.test");
        Expect e;
        QStringList expected{Expect::start("example.test"),
                             Expect::whois(registry.address(), registry.port(), "example.test"),
                             Expect::raw("NO MATCH\n"),
                             e.noRecords(),
                             Expect::fallback(fallback.address()),
                             Expect::whois(fallback.address(), fallback.port(), "example.test"),
                             Expect::raw(QString::fromUtf8(fallbackAnswer))};
        // An answer completes the request despite the referral in it. Without a match there is no
        // second fallback: the query is reported as ambiguous, and the run still ends without an
        // error.
        if (answered)
            expected << Expect::answer(fallback.address(), "refer: 127.0.0.4|") << Expect::completed();
        else
            expected << e.noRecords() << e.ambiguous("example.test");
        expected << Expect::end();
        QCOMPARE(entries, expected);
        QCOMPARE(fallback.connectionCount(), 1);
        QCOMPARE(referred.connectionCount(), 0);
    }

    void ambiguousQueryEndsWithResultZero_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("handle");
        QTest::newRow("domain nobody knows") << "example.test" << false;
        QTest::newRow("handle without a server") << "NOBODY-X" << true;
    }

    // No server can settle either query and the list names no fallback server. The outcome must
    // then be of the kind Ambiguous, with the ambiguous line last.
    void ambiguousQueryEndsWithResultZero()
    {
        QFETCH(QString, query);
        QFETCH(bool, handle);

        FakeWhoisServer registry(loopback(2));
        registry.setDefaultReply(FakeWhoisReply::answer("NO MATCH\n"));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port()).domains({QStringLiteral("\\.test")});
        list.notFound({QStringLiteral("^NO MATCH")});

        const DirectResult direct = resolveDirectly(list, query);
        Expect e;
        QStringList expected{Expect::start(query)};
        // The one record takes domains under .test, so for a handle there is nobody to ask and no
        // request line. The domain is asked once, as its single dot allows no retry.
        if (handle) {
            expected << e.marked(LogLineMarker::Error,
                                 "> <span style=\"%1 color: %2;\">Unable to determine how to handle "
                                 "request</span>");
        } else {
            expected << Expect::whois(registry.address(), registry.port(), query)
                     << Expect::raw("NO MATCH\n") << e.noRecords();
        }
        expected << e.ambiguous(query);
        QCOMPARE(direct.outcome.kind, ResolutionOutcome::Kind::Ambiguous);
        QCOMPARE(direct.entries, expected);
    }

    // "true" reads the page as text and decodes entities, giving "ex&ample.test"; "stupid" takes
    // out the tags and leaves "ex&amp;ample.test".
    void httpGateways_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stripHtml");
        QTest::addColumn<QString>("answered"); // what the cleaned answer must hold
        QTest::newRow("GET, read as text") << "httpget" << "true" << "Domain: ex&ample.test";
        QTest::newRow("GET, tags removed") << "httpget" << "stupid" << "ex&amp;ample.test";
        QTest::newRow("POST, read as text") << "httppost" << "true" << "Domain: ex&ample.test";
        QTest::newRow("POST, tags removed") << "httppost" << "stupid" << "ex&amp;ample.test";
    }

    // Follows one page through both kinds of request: the query as encoded for HTTP, the raw page
    // in the log, and the answer after both filters.
    void httpGateways()
    {
        QFETCH(QString, type);
        QFETCH(QString, stripHtml);
        QFETCH(QString, answered);

        const QByteArray page = "<html><body><p>navigation junk</p>\n<div class=\"rec\"><b>Domain:</b> "
                                "ex&amp;ample.test<br>Status: ok</div>\n<p>footer</p></body></html>";
        FakeHttpServer gateway(loopback(2));
        gateway.setDefaultReply(FakeHttpReply::ok(page));
        ServerListBuilder list;
        list.exact(gateway.host(), gateway.port(), type)
            .attribute(QStringLiteral("stripHtml"), stripHtml)
            .domains({QStringLiteral("\\.test")})
            .text(QStringLiteral("path"), QStringLiteral("/whois"))
            .text(QStringLiteral("domquery"), QStringLiteral("q=%1&full=1"))
            .text(QStringLiteral("prestrip"), QStringLiteral("<div class=\"rec\">.*</div>"));

        // The ampersand is shown escaped in the log lines and percent-encoded in the request, so
        // each place has its own expected form.
        const QStringList entries = resolve(list, "ex&ample.test");

        // Pre-strip first, then the HTML strip, on the answer as received.
        QString cleaned = QString::fromUtf8(page);
        ResponseFilters::preStrip(cleaned, QRegularExpression(QStringLiteral("<div class=\"rec\">.*</div>")), 5000);
        // The flag is true for "stupid", which selects plain tag removal. The order matters: the
        // prestrip pattern looks for the div tag, which this step takes out.
        ResponseFilters::stripHTML(cleaned, stripHtml == QLatin1String("stupid"));
        const QString shown = cleaned.replace('\n', '|');
        // The expected answer is made with the project's own filters, so a fault in them would
        // change both sides alike. These two checks hold it to fixed text: the record is present
        // and the navigation is gone.
        QVERIFY(shown.contains(answered));
        QVERIFY(!shown.contains(QLatin1String("junk")));

        const QStringList expected =
            QStringList{Expect::start("ex&amp;ample.test"),
                        Expect::request(type == QLatin1String("httpget") ? "HTTP GET" : "HTTP POST",
                                        gateway.address(), gateway.port(), "ex&amp;ample.test"),
                        Expect::raw(QString::fromUtf8(page)),
                        Expect::answer(gateway.address(), shown),
                        Expect::completed()}
            + Expect::end();
        QCOMPARE(entries, expected);

        QVERIFY(gateway.waitForRequests(1));
        const FakeHttpRequest request = gateway.requests().value(0);
        // The ampersand of the query becomes %26, while the one before "full=1" belongs to the
        // template and stays a separator. GET puts the filled template after the path; POST sends
        // it as the body and leaves the path bare.
        if (type == QLatin1String("httpget")) {
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(request.target, QByteArray("/whois?q=ex%26ample.test&full=1"));
        } else {
            QCOMPARE(request.method, QByteArray("POST"));
            QCOMPARE(request.target, QByteArray("/whois"));
            QCOMPARE(request.body, QByteArray("q=ex%26ample.test&full=1"));
        }
    }

    // The ampersand, equals sign and space of the query must arrive encoded. The space is %20 in a
    // GET target and a plus sign in a POST body.
    void gatewayQueriesCannotAddParameters_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        // The null body marks a row whose body is not compared.
        QTest::newRow("GET") << "httpget" << QByteArray("/q.cgi?h=a%20b%26type%3Dall&full=1")
                             << QByteArray();
        QTest::newRow("POST") << "httppost" << QByteArray("/q.cgi")
                              << QByteArray("h=a+b%26type%3Dall&full=1");
    }

    // Sent as it stands, "a b&type=all" would add a parameter "type" to the gateway's
    // "h=%1&full=1"; encoded, it remains the value of "h".
    void gatewayQueriesCannotAddParameters()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);

        FakeHttpServer gateway(loopback(2));
        gateway.setDefaultReply(FakeHttpReply::ok("Handle: a b\n"));
        ServerListBuilder list;
        list.exact(gateway.host(), gateway.port(), type)
            .handles({QStringLiteral("default")})
            .text(QStringLiteral("path"), QStringLiteral("/q.cgi"))
            .text(QStringLiteral("handlequery"), QStringLiteral("h=%1&full=1"));

        const QStringList entries = resolve(list, "a b&type=all");
        QVERIFY2(entries.contains(Expect::answer(gateway.address(), "Handle: a b")), qPrintable(joined(entries)));
        QVERIFY(gateway.waitForRequests(1));
        QCOMPARE(gateway.requests().value(0).target, target);
        // isNull() tells the GET row's missing body from one that is merely empty.
        if (!body.isNull())
            QCOMPARE(gateway.requests().value(0).body, body);
    }

    // An answer about an address can name a better query. The ipadjustment pattern captures it,
    // and it is then resolved like a new request within the same run.
    void ipAnswerIsDisambiguated()
    {
        FakeWhoisServer registry(loopback(2));
        registry.setDefaultReply(FakeWhoisReply::answer("NetRange: 198.51.100.0 - 198.51.100.255\n"
                                                        "  NetHandle:   NET-198-51-100-0-1\n"
                                                        "Parent: NET-198-0-0-0-0\n"));
        FakeWhoisServer handles(loopback(3));
        handles.setDefaultReply(FakeWhoisReply::answer("OrgName: Example\n"));
        ServerListBuilder list;
        // The pattern needs the word "NetHandle:", so the "Parent:" line with its own NET- name is
        // not picked.
        list.exact(registry.host(), registry.port())
            .ipBlocks({QStringLiteral("198.51.100.0/24")})
            .text(QStringLiteral("ipadjustment"), QStringLiteral("NetHandle:\\s*(\\S+)"));
        // The picked name is a handle and finds its server through the list, which here is another
        // one with a template of its own.
        list.exact(handles.host(), handles.port())
            .handles({QStringLiteral("NET-.*")})
            .text(QStringLiteral("handlequery"), QStringLiteral("+ %1"));

        const QStringList entries = resolve(list, "198.51.100.3");
        Expect e;
        const QString rawAnswer = "NetRange: 198.51.100.0 - 198.51.100.255\n  NetHandle:   NET-198-51-100-0-1\n"
                                  "Parent: NET-198-0-0-0-0\n";
        // The nested request writes its own start, request and completed lines, but the separators
        // and "finished" come once, at the end of the whole run.
        const QStringList expected =
            QStringList{Expect::start("198.51.100.3"),
                        Expect::whois(registry.address(), registry.port(), "198.51.100.3"),
                        Expect::raw(rawAnswer),
                        Expect::answer(registry.address(), QString(rawAnswer).replace('\n', '|')),
                        Expect::completed(),
                        e.disambiguation(),
                        Expect::start("NET-198-51-100-0-1"),
                        Expect::whois(handles.address(), handles.port(), "NET-198-51-100-0-1"),
                        Expect::raw("OrgName: Example\n"),
                        Expect::answer(handles.address(), "OrgName: Example|"),
                        Expect::completed()}
            + Expect::end();
        QVERIFY2(entries == expected, qPrintable(joined(entries)));
        QVERIFY(handles.waitForClosed(1));
        QCOMPARE(handles.received(), QList<QByteArray>{"+ NET-198-51-100-0-1\r\n"});
    }

    // The picked address lies in the same block, so each answer leads back to the same server.
    // Unlike a referral, a disambiguation may ask a server again, and the nesting bound alone ends
    // it.
    void nestedDisambiguationStopsAtItsBound()
    {
        // Every answer picks the same address again.
        FakeWhoisServer registry(loopback(2));
        registry.setDefaultReply(FakeWhoisReply::answer("inetnum: 203.0.113.9\n"));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port())
            .ipBlocks({QStringLiteral("203.0.113.0/24")})
            .text(QStringLiteral("ipadjustment"), QStringLiteral("inetnum:\\s*(\\S+)"));

        const DirectResult direct = resolveDirectly(list, "203.0.113.1");
        Expect e;
        QCOMPARE(direct.result, 0);
        QCOMPARE(direct.entries.filter(QStringLiteral("Disambiguation request...")).size(),
                 ResolutionOptions().maxNesting);
        QCOMPARE(registry.connectionCount(), ResolutionOptions().maxNesting + 1);
        QCOMPARE(direct.entries.last(),
                 e.marked(LogLineMarker::Warning,
                          QStringLiteral("> <span style=\"%1 color: %2;\">Disambiguation request for %3 "
                                         "not made: requests nest at most %4 deep</span>")
                              .replace(QStringLiteral("%4"), QString::number(ResolutionOptions().maxNesting)),
                          "203.0.113.9"));
    }

    // The failure number tells which kind of request failed, so it follows the type in the
    // target's record and not the registry's, which is WHOIS.
    void failureAtTheReferralTarget_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("result");
        QTest::newRow("WHOIS") << "whois" << int(ResolutionOutcome::Failure::Whois);
        QTest::newRow("HTTP GET") << "httpget" << int(ResolutionOutcome::Failure::HttpGet);
        QTest::newRow("HTTP POST") << "httppost" << int(ResolutionOutcome::Failure::HttpPost);
    }

    // The registry answers and refers to a server whose port is closed. The first answer must
    // still be delivered, with the failure reported after it.
    void failureAtTheReferralTarget()
    {
        QFETCH(QString, type);
        QFETCH(int, result);

        FakeWhoisServer registry(loopback(2));
        registry.setDefaultReply(FakeWhoisReply::answer("Domain: x.test\nWhois: 127.0.0.3\n"));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port())
            .domains({QStringLiteral("\\.test")})
            .referrals({QStringLiteral("Whois: (\\S+)")});
        // The referral names the host alone, so both the closed port and the type of request come
        // from this record.
        list.exact(QStringLiteral("127.0.0.3"), closedPort(loopback(3)), type);

        const DirectResult direct = resolveDirectly(list, "x.test");
        QCOMPARE(direct.result, result);
        QCOMPARE(direct.entries.filter(QRegularExpression("^answer: ")),
                 QStringList{Expect::answer(registry.address(), "Domain: x.test|Whois: 127.0.0.3|")});
        // The direct run ends at the socket error line, as the error entry is added only on the
        // way through the thread. One raw entry shows that the target sent nothing.
        QVERIFY(direct.entries.last().contains(QLatin1String("Socket error: ")));
        QCOMPARE(direct.entries.filter(QRegularExpression("^raw: ")).size(), 1);

        // Through the thread: the failure reaches the window as error() then finished().
        const QStringList entries = resolve(list, "x.test");
        // The five further entries are the three separators, the error and "finished".
        QCOMPARE(entries.size(), direct.entries.size() + 5);
        QVERIFY(entries.at(entries.size() - 2).startsWith(QLatin1String("error: ")));
        QCOMPARE(entries.last(), QStringLiteral("finished"));
    }
};

// The generated .moc file is included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
KESTOVA_TEST_MAIN(TestSmartResolution)
#include "tst_smartresolution.moc"
