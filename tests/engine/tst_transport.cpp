// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "FakeHttpServer.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "StalledListener.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "engine/WhoisTransport.h"
#include "RecordingSink.h"
#include "config/ServerList.h"
#include "engine/Resolution.h"

namespace {

// Runs raw WHOIS exchanges and HTTP requests against fake servers and compares what went over the
// wire, what came back and how failures are reported. Many WHOIS tests go through ask(), which
// blocks until the exchange is over, so a server's reply has to be set before the call. Tests that
// watch a prefilled answer call WhoisTransport directly. The last tests take one layer more: the
// time-out read from AppSettings, and direct queries run through Resolution with a RecordingSink.
// The default time-out is short because several tests have to wait it out; where something else
// must end the exchange, a longer one is passed.
WhoisTransport::Options quick(int timeoutMs = 300)
{
    WhoisTransport::Options options;
    options.timeoutMs = timeoutMs;
    return options;
}

// Everything one WHOIS exchange reports.
struct Exchange
{
    // 0 when an answer was read, -1 when no connection came about, -2 when the query was refused
    // before connecting, -3 when the connection stood but no answer came.
    int result = 0;
    QString errorText;
    int errorCode = 0;
    // Filled on success alone. The split is at line feeds, so a carriage return stays at the end
    // of its line and a final line feed gives one more, empty entry: "a\r\n" becomes "a\r" and "".
    QStringList lines;
    // The answer before decoding, to be compared with what the server sent.
    QByteArray bytes;
    WhoisTransport::Notes notes;
};

// Runs one exchange with a fresh Answer and returns once it has ended. Nothing is checked here, so
// the calling test has to compare result itself before it relies on lines.
Exchange ask(const FakeWhoisServer &server, const QString &query = QStringLiteral("x"),
             const WhoisTransport::Options &options = quick())
{
    Exchange e;
    WhoisTransport::Answer answer;
    e.result = WhoisTransport::simpleRequest(server.host(), server.port(), query, e.errorText,
                                             e.errorCode, answer, options, &e.notes);
    // Splitting an empty text would still give one empty entry, so without this condition a failed
    // exchange would look like an empty answer.
    if (e.result == 0)
        e.lines = answer.text.split(QLatin1Char('\n'));
    e.bytes = answer.bytes;
    return e;
}

} // namespace

class TestTransport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Latin-1 where it holds every character, else UTF-8, and UTF-8 to a
    // server that reads it: never a '?' in a character's place.
    void queryBytesOnTheWire_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("utf8Query");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ascii") << QStringLiteral("example.com") << false << QByteArray("example.com\r\n");
        QTest::newRow("latin-1") << QStringLiteral("caf\u00e9.fr") << false << QByteArray("caf\xe9.fr\r\n");
        // U+00FC would fit Latin-1 as the single byte FC; the flag alone turns it into C3 BC. When
        // editing such literals, mind that a hex escape swallows every hex digit after it, so a
        // letter from a to f right behind one needs a split literal.
        QTest::newRow("latin-1 to a server that reads UTF-8")
            << QStringLiteral("M\u00fcller") << true << QByteArray("M\xc3\xbcller\r\n");
        // No character of this name but the dot exists in Latin-1, so the query goes out as UTF-8
        // although the flag is off: U+043F becomes D0 BF.
        QTest::newRow("outside latin-1") << QStringLiteral("\u043f\u0440\u0438.\u0440\u0444") << false
                                         << QByteArray("\xd0\xbf\xd1\x80\xd0\xb8.\xd1\x80\xd1\x84\r\n");
        // Spaces at both ends are part of the query and must arrive untrimmed, since the server
        // may read flags from the line.
        QTest::newRow("spaces and flags") << QStringLiteral(" -T dn example.com ") << false
                                          << QByteArray(" -T dn example.com \r\n");
        // An empty query is not an error: the bare line end is sent.
        QTest::newRow("empty") << QString() << false << QByteArray("\r\n");
    }

    void queryBytesOnTheWire()
    {
        QFETCH(QString, query);
        QFETCH(bool, utf8Query);
        QFETCH(QByteArray, expected);
        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::answer("ok\n"));

        WhoisTransport::Options options = quick();
        options.utf8Query = utf8Query;
        QCOMPARE(ask(server, query, options).result, 0);
        // received() is read after the connection has closed, so that bytes sent behind the query
        // line would show up in the comparison too.
        QVERIFY(server.waitForClosed(1));
        // The line and nothing else.
        QCOMPARE(server.received(), QList<QByteArray>{expected});
    }

    // Valid UTF-8 is read as UTF-8 whatever the list says; other bytes as
    // Latin-1, or as UTF-8 where the list says the server speaks it; the
    // flattening to ASCII only where the record asks for it.
    void answerLines_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<QStringList>("expected");
        // Only the line feed separates lines in a WHOIS answer; the carriage returns stay in the
        // text, and the final line feed leaves an empty last entry.
        QTest::newRow("CR LF lines") << QByteArray("first\r\nsecond\r\n") << false << false
                                     << QStringList{"first\r", "second\r", ""};
        QTest::newRow("no final line feed") << QByteArray("one\ntwo") << false << false
                                            << QStringList{"one", "two"};
        QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb\n") << false << false
                                          << QStringList{"a", "", "", "b", ""};
        QTest::newRow("UTF-8 from a server the list does not mark")
            << QByteArray("\xc3\x89vian caf\xc3\xa9\n") << false << false
            << QStringList{QStringLiteral("\u00c9vian caf\u00e9"), ""};
        // E9 followed by a line feed is not valid UTF-8, so the whole answer is read as Latin-1
        // and gives the same text as the row before.
        QTest::newRow("Latin-1 when not UTF-8") << QByteArray("\xc9vian caf\xe9\n") << false << false
                                                << QStringList{QStringLiteral("\u00c9vian caf\u00e9"), ""};
        // With the server marked as UTF-8 there is no fall-back to Latin-1: the stray E9 becomes
        // U+FFFD and the rest of the line survives.
        QTest::newRow("UTF-8 server, a stray byte") << QByteArray("caf\xe9 ok\n") << true << false
                                                    << QStringList{QStringLiteral("caf\ufffd ok"), ""};
        QTest::newRow("UTF-8 server, letter kept") << QByteArray("caf\xc3\xa9 ok\n") << true << false
                                                   << QStringList{QStringLiteral("caf\u00e9 ok"), ""};
        QTest::newRow("UTF-8 server, non-Latin text") << QByteArray("\xd0\xbf\xd1\x80\xd0\xb8\n") << true << false
                                                      << QStringList{QStringLiteral("\u043f\u0440\u0438"), ""};
        // The lone C3 at the end is the first half of a two-byte letter. It is dropped from the
        // text and does not make the answer count as invalid UTF-8; read as Latin-1, the intact
        // letter in the first line would turn into two characters.
        QTest::newRow("cut inside the last letter") << QByteArray("caf\xc3\xa9\nend\xc3") << false << false
                                                    << QStringList{QStringLiteral("caf\u00e9"), "end"};
        // The letter is two bytes but one character, so a single space replaces it; with the space
        // already there, two stand before "ok".
        QTest::newRow("ASCII asked: one space per letter") << QByteArray("caf\xc3\xa9 ok\n") << false << true
                                                           << QStringList{"caf  ok", ""};
    }

    void answerLines()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, utf8);
        QFETCH(bool, ascii);
        QFETCH(QStringList, expected);
        FakeWhoisServer server;
        server.setReply("q", FakeWhoisReply::answer(answer));
        WhoisTransport::Options options = quick();
        options.utf8 = utf8;
        options.asciiOnly = ascii;

        const Exchange e = ask(server, QStringLiteral("q"), options);
        QCOMPARE(e.result, 0);
        QCOMPARE(e.lines, expected);
        // Decoding and flattening touch the text alone. In the cut row the text loses the trailing
        // C3, while the bytes still hold it.
        QCOMPARE(e.bytes, answer);
        QVERIFY(e.errorText.isEmpty());
    }

    void answerInSlowPiecesIsWhole()
    {
        FakeWhoisServer server;
        FakeWhoisReply reply = FakeWhoisReply::answer("Domain: example.com\r\nStatus: active\r\n");
        reply.delayMs = 100;
        // The 37 bytes arrive in six pieces, five of 7 bytes and one of 2, so pieces end inside
        // lines and the last one is just the closing CR LF. With the first delay this takes about
        // 200 ms, well within the 2000 ms allowed.
        reply.dripBytes = 7;
        reply.dripIntervalMs = 20;
        server.setDefaultReply(reply);
        const Exchange e = ask(server, QStringLiteral("x"), quick(2000));
        QCOMPARE(e.result, 0);
        QCOMPARE(e.lines, (QStringList{"Domain: example.com\r", "Status: active\r", ""}));
    }

    void keptOpenAfterAnswerStillSucceeds()
    {
        FakeWhoisServer server;
        FakeWhoisReply reply = FakeWhoisReply::answer("record\n");
        // The server does not close, so nothing marks the end of the answer and the 300 ms
        // time-out ends the reading. Since a record has arrived by then, the result is 0 and not
        // the -3 of a silent server.
        reply.keepOpen = true;
        server.setDefaultReply(reply);
        const Exchange e = ask(server);
        QCOMPARE(e.result, 0);
        QCOMPARE(e.lines, (QStringList{"record", ""}));
    }

    void failures_data()
    {
        // Scenario 0 connects to a closed port, 1 uses an invalid host name, 2 meets a server that
        // stays silent, 3 one that closes without a byte. The first two fail before a connection
        // stands and give -1, the other two after it and give -3; the error code tells the members
        // of each pair apart.
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("refused") << 0 << -1 << int(QAbstractSocket::ConnectionRefusedError);
        // A name that cannot be valid fails without asking any resolver.
        QTest::newRow("unknown host") << 1 << -1 << int(QAbstractSocket::HostNotFoundError);
        QTest::newRow("silent") << 2 << -3 << int(QAbstractSocket::SocketTimeoutError);
        QTest::newRow("closed without answer")
            << 3 << -3 << int(QAbstractSocket::RemoteHostClosedError);
    }

    void failures()
    {
        QFETCH(int, scenario);
        QFETCH(int, result);
        QFETCH(int, errorCode);
        FakeWhoisServer server;
        FakeWhoisReply reply;
        reply.silent = scenario == 2;
        reply.closeWithoutAnswer = scenario == 3;
        server.setDefaultReply(reply);
        const QString host = scenario == 1 ? QStringLiteral("no..such") : server.host();
        const quint16 port = scenario == 0 ? closedPort() : server.port();
        QString errorText;
        int code = 0;
        // Prefilled so that an overwrite would show: a failed request must leave the caller's text
        // as it was. ask() cannot test this, because it makes a new Answer for each call.
        WhoisTransport::Answer answer{QStringLiteral("left alone"), "left alone"};

        QCOMPARE(WhoisTransport::simpleRequest(host, port, QStringLiteral("example.com"),
                                               errorText, code, answer, quick()),
                 result);
        QCOMPARE(code, errorCode);
        QVERIFY(!errorText.isEmpty());
        QCOMPARE(answer.text, QStringLiteral("left alone"));
    }

    void lineBreakOrNulIsNeverSent_data()
    {
        // A line feed inside the query would reach the server as two lines. A line end at the very
        // end is refused as well, although the transport appends the same two characters itself;
        // the query is not trimmed to make it fit.
        QTest::addColumn<QString>("query");
        QTest::newRow("line feed") << QStringLiteral("example.com\nsecond-query");
        QTest::newRow("carriage return") << QStringLiteral("example.com\rx");
        QTest::newRow("CR LF at end") << QStringLiteral("example.com\r\n");
        QTest::newRow("NUL") << QString(QStringLiteral("example.com") + QChar(0) + QStringLiteral("x"));
    }

    void lineBreakOrNulIsNeverSent()
    {
        QFETCH(QString, query);
        FakeWhoisServer server;
        const Exchange e = ask(server, query);
        QCOMPARE(e.result, -2);
        QVERIFY(e.errorText.contains(QLatin1String("refused")));
        // The refusal comes before any connection is opened, so not even the first part of the
        // query reaches the server.
        QCOMPARE(server.connectionCount(), 0);
    }

    void endlessAnswerIsCutAndKept()
    {
        FakeWhoisServer server;
        FakeWhoisReply reply = FakeWhoisReply::answer("0123456789abcde\n");
        // A repeat of -1 sends the 16-byte line again and again without end, so the size limit has
        // to stop the reading.
        reply.repeat = -1;
        server.setDefaultReply(reply);
        WhoisTransport::Options options = quick(2000);
        options.maxAnswerBytes = 64 * 1024;
        const Exchange e = ask(server, QStringLiteral("x"), options);
        QCOMPARE(e.result, 0);
        QVERIFY(e.notes.truncated);
        // 64 KiB is 65536 bytes, exactly 4096 of these lines. Joining undoes the split in ask(),
        // and as the text is ASCII its characters count the same as its bytes. Reaching the limit
        // is a success with a note, not a failure.
        QCOMPARE(e.lines.join(QLatin1Char('\n')).size(), 64 * 1024);
        QCOMPARE(e.lines.first(), QStringLiteral("0123456789abcde"));
    }

    void slowEndlessAnswerIsBoundedInTime()
    {
        FakeWhoisServer server;
        FakeWhoisReply reply = FakeWhoisReply::answer("x");
        reply.repeat = -1;
        reply.dripBytes = 1;
        // One byte every 20 ms would restart a 100 ms wait for more data over and over, so a limit
        // on the whole exchange is needed besides the wait for the next byte.
        reply.dripIntervalMs = 20;
        server.setDefaultReply(reply);
        // Each gap is far below the time-out, yet the exchange must end.
        const Exchange e = ask(server, QStringLiteral("x"), quick(100));
        QCOMPARE(e.result, 0);
        // The note tells this end apart from an ordinary one, since the result is 0 in both cases
        // and the bytes read so far are kept.
        QVERIFY(e.notes.timeLimitHit);
        QVERIFY(e.lines.first().startsWith(QLatin1String("xxx")));
    }

    void rwhoisEndLine_data()
    {
        // The greeting goes out ahead of the reply and counts as part of the answer, which is why
        // each expected list starts with it. Its own leading percent sign does not end the answer.
        QTest::addColumn<bool>("rwhois");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        // The end line itself is kept, while "later" is dropped even though the server sends it in
        // the same reply.
        QTest::newRow("%ok ends the answer")
            << true << QByteArray("network:ID:NET-1\r\n%ok\r\nlater\r\n")
            << QStringList{"%rwhois V-1.5 fake\r", "network:ID:NET-1\r", "%ok\r", ""};
        QTest::newRow("%error ends the answer")
            << true << QByteArray("%error 230 No Objects Found\r\nlater\r\n")
            << QStringList{"%rwhois V-1.5 fake\r", "%error 230 No Objects Found\r", ""};
        QTest::newRow("%ok inside a line does not")
            << true << QByteArray("note: %ok\r\n%ok\r\n")
            << QStringList{"%rwhois V-1.5 fake\r", "note: %ok\r", "%ok\r", ""};
        QTest::newRow("plain WHOIS reads on")
            << false << QByteArray("a\r\n%ok\r\nlater\r\n")
            << QStringList{"%rwhois V-1.5 fake\r", "a\r", "%ok\r", "later\r", ""};
    }

    void rwhoisEndLine()
    {
        QFETCH(bool, rwhois);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        FakeWhoisServer server;
        server.setGreeting("%rwhois V-1.5 fake\r\n");
        FakeWhoisReply reply = FakeWhoisReply::answer(answer);
        reply.keepOpen = true;
        server.setDefaultReply(reply);
        // The server keeps the connection open, so an RWhois answer has to end at its end line,
        // long before 20 seconds. Plain WHOIS knows no such line and reads until the time-out,
        // which is therefore short.
        WhoisTransport::Options options = quick(rwhois ? 20000 : 300);
        options.rwhois = rwhois;
        const Exchange e = ask(server, QStringLiteral("x"), options);
        QCOMPARE(e.result, 0);
        QCOMPARE(e.lines, expected);
    }

    void cancelledExchangeStopsReading()
    {
        FakeWhoisServer server;
        FakeWhoisReply reply = FakeWhoisReply::answer("partial\n");
        reply.keepOpen = true;
        server.setDefaultReply(reply);
        WhoisTransport::Options options = quick(60000);
        QElapsedTimer clock;
        clock.start();
        // Cancelled well after the answer arrived, long before the time-out.
        options.cancelled = [&clock] { return clock.elapsed() > 1000; };
        const Exchange e = ask(server, QStringLiteral("x"), options);
        // A stop after data has arrived keeps that data and counts as success; a stop while still
        // connecting gives -1 instead.
        QCOMPARE(e.result, 0);
        QCOMPARE(e.lines, (QStringList{"partial", ""}));
    }

    // A stop reaches a connection the server never completes, by address or
    // by name, long before the time-out; without a stop the time-out ends it.
    void stopReachesAConnectInProgress_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("stop");
        QTest::newRow("address, stopped") << QStringLiteral("127.0.0.1") << true;
        QTest::newRow("name, stopped") << QStringLiteral("localhost") << true;
        QTest::newRow("address, timed out") << QStringLiteral("127.0.0.1") << false;
    }

    void stopReachesAConnectInProgress()
    {
        QFETCH(QString, host);
        QFETCH(bool, stop);
        StalledListener listener;
        // With a stop the time-out is a minute away and cannot be what ends the attempt. The row
        // without a stop leaves the cancelled function unset and waits out 400 ms.
        WhoisTransport::Options options = quick(stop ? 60000 : 400);
        QElapsedTimer clock;
        clock.start();
        if (stop)
            options.cancelled = [&clock] { return clock.elapsed() > 300; };
        QString errorText;
        int errorCode = 0;
        WhoisTransport::Answer answer;
        QCOMPARE(WhoisTransport::simpleRequest(host, listener.port(), QStringLiteral("x"), errorText,
                                               errorCode, answer, options),
                 -1);
        // The limit lies far above the 300 ms of the stop and far below the 60 seconds of the
        // time-out, so a slow machine passes but an ignored stop does not.
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        if (stop) {
            // The result is -1 for a stop and for a time-out alike; the error code and the text
            // tell them apart.
            QCOMPARE(errorCode, -1);
            QCOMPARE(errorText, QStringLiteral("Stopped while connecting to %1").arg(host));
        } else {
            QCOMPARE(errorCode, int(QAbstractSocket::SocketTimeoutError));
        }
    }

    void httpGetLines_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");
        // HTTP bodies are split differently from WHOIS answers: the carriage returns go, and the
        // final line feed leaves no empty entry.
        QTest::newRow("two lines") << 200 << QByteArray("first\r\nsecond\n")
                                   << QStringList{"first", "second"};
        QTest::newRow("no final line feed") << 200 << QByteArray("a\nb") << QStringList{"a", "b"};
        // Any page the server delivers counts as an answer, so an HTTP error status still gives 0
        // and the page's text.
        QTest::newRow("404 page is an answer") << 404 << QByteArray("<h1>no</h1>\n")
                                               << QStringList{"<h1>no</h1>"};
        QTest::newRow("empty body") << 200 << QByteArray() << QStringList();
    }

    void httpGetLines()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        FakeHttpServer server;
        server.setReply("/cgi/whois?domain=example.com", FakeHttpReply::withStatus(status, "S", body));
        QString errorText;
        int errorCode = 0;
        // The text starts out filled so that the empty body has to replace it; otherwise the
        // caller would take an earlier server's answer for this one.
        WhoisTransport::Answer answer{QStringLiteral("from an earlier server"), {}};
        QCOMPARE(WhoisTransport::httpGetRequest(server.host(), server.port(),
                                                QStringLiteral("/cgi/whois?domain=example.com"),
                                                errorText, errorCode, answer, quick(5000)),
                 0);
        QCOMPARE(answer.text, expected.join(QLatin1Char('\n')));
        QCOMPARE(answer.bytes, body);
        // value(0) gives an empty request when none arrived, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(server.requests().value(0).target, QByteArray("/cgi/whois?domain=example.com"));
    }

    void httpPostSendsLatin1Body()
    {
        FakeHttpServer server;
        server.setReply("/whois.php", FakeHttpReply::ok("Domain: caf\xc3\xa9.fr\n"));
        QString errorText;
        int errorCode = 0;
        WhoisTransport::Answer answer;
        QCOMPARE(WhoisTransport::httpPostRequest(server.host(), server.port(),
                                                 QStringLiteral("/whois.php"),
                                                 QStringLiteral("query=caf\u00e9.fr&x=\u043f"),
                                                 errorText, errorCode, answer, quick(5000)),
                 0);
        const FakeHttpRequest request = server.requests().value(0);
        QCOMPARE(request.method, QByteArray("POST"));
        // The letter U+00E9 becomes the byte E9, while U+043F has no Latin-1 form and becomes a
        // question mark. A WHOIS query would switch to UTF-8 here; the form body does not.
        QCOMPARE(request.body, QByteArray("query=caf\xe9.fr&x=?"));
        QCOMPARE(answer.text, QStringLiteral("Domain: caf\u00e9.fr"));
    }

    void httpFailuresLeaveLinesAlone_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("refused") << 0 << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("unknown host") << 1 << int(QNetworkReply::HostNotFoundError);
        // The time-out is carried out by aborting the request, so it shows as a cancelled
        // operation. The result is -1 like the other rows, not the -3 of a silent WHOIS server.
        QTest::newRow("time-out aborts") << 2 << int(QNetworkReply::OperationCanceledError);
    }

    void httpFailuresLeaveLinesAlone()
    {
        QFETCH(int, scenario);
        QFETCH(int, errorCode);
        FakeHttpServer server;
        FakeHttpReply silent;
        silent.silent = true;
        server.setDefaultReply(silent);
        const QString host = scenario == 1 ? QStringLiteral("no..such") : server.host();
        const quint16 port = scenario == 0 ? closedPort() : server.port();
        QString errorText;
        int code = 0;
        WhoisTransport::Answer answer{QStringLiteral("kept"), "kept"};
        QCOMPARE(WhoisTransport::httpGetRequest(host, port, QStringLiteral("/"), errorText, code,
                                                answer, quick()),
                 -1);
        QCOMPARE(code, errorCode);
        QVERIFY(!errorText.isEmpty());
        QCOMPARE(answer.text, QStringLiteral("kept"));
    }

    // The time-out comes from the settings when a resolution is prepared,
    // within the preferences' range: a stored value outside it would make
    // waits endless or every server too slow.
    void resolutionTimeoutFromSettings_data()
    {
        // An override of 0 means there is none. A stored 0 or -5 is raised to 2000 ms and
        // 999999999 ms, over eleven days, is lowered to 900000. The override of 1200 is taken as
        // it is, although it lies below that lower bound.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("override");
        QTest::addColumn<int>("expected");
        QTest::newRow("stored") << 3000 << 0 << 3000;
        QTest::newRow("override wins") << 3000 << 1200 << 1200;
        QTest::newRow("zero stored") << 0 << 0 << 2000;
        QTest::newRow("negative stored") << -5 << 0 << 2000;
        QTest::newRow("days stored") << 999999999 << 0 << 900000;
    }

    void resolutionTimeoutFromSettings()
    {
        QFETCH(int, stored);
        QFETCH(int, override);
        QFETCH(int, expected);
        AppSettings::setValue(AppSettings::Timeout, stored);
        const ResolutionOptions options = ResolutionOptions::fromSettings(override);
        QCOMPARE(options.timeoutMs, expected);
        // The RDAP client must get the same limit, or the two protocols would wait differently
        // within one resolution.
        QCOMPARE(options.rdap.client.timeoutMs, expected);
        // Stored settings outlast the row, so an ordinary value is put back for whatever reads
        // them next.
        AppSettings::setValue(AppSettings::Timeout, 10000);
    }

    // A direct query through a resolution: a silent server ends in a network
    // failure within the time-out, a cut answer is reported in the log.
    void directQueryOfASilentServerFails()
    {
        FakeWhoisServer server;
        server.setDefaultReply(FakeWhoisReply::silence());
        const ServerList config;
        ResolutionOptions options;
        options.timeoutMs = 300;
        RecordingSink sink;
        QElapsedTimer clock;
        clock.start();
        const ResolutionOutcome outcome = Resolution(config, options, sink).run(QStringLiteral("x"), server.host(), server.port());
        QVERIFY(clock.elapsed() < 8000);
        QVERIFY(outcome.failed());
        // The failure is put down to the server named in the call, and the socket's own error code
        // is passed through.
        QCOMPARE(outcome.failure, ResolutionOutcome::Failure::NamedServer);
        QCOMPARE(outcome.errorCode, int(QAbstractSocket::SocketTimeoutError));
        QVERIFY(sink.logContains(QStringLiteral("> Socket error: ")));
    }

    void directQueryLogsACutAnswer()
    {
        FakeWhoisServer server;
        FakeWhoisReply reply = FakeWhoisReply::answer(QByteArray(64 * 1024, 'z'));
        reply.repeat = -1;
        server.setDefaultReply(reply);
        const ServerList config;
        ResolutionOptions options;
        // The limit is 102400 bytes and a block has 65536, so the cut falls inside the second
        // block, after 36864 of its bytes.
        options.maxAnswerBytes = 100 * 1024;
        RecordingSink sink;
        const ResolutionOutcome outcome = Resolution(config, options, sink).run(QStringLiteral("x"), server.host(), server.port());
        QCOMPARE(outcome.kind, ResolutionOutcome::Kind::Answered);
        QCOMPARE(sink.raws.value(0).size(), 100 * 1024);
        // The raw answer and the chunk are cut at the same place. The filler is one byte per
        // character, so both sizes are the same number.
        QCOMPARE(sink.chunks.value(0).text.size(), 100 * 1024);
        QVERIFY(sink.chunks.value(0).cut);
        // Cut is not completed.
        QCOMPARE(sink.logLines, (QStringList{"> Starting whois request: host=" + server.host() + ", port="
                                                 + QString::number(server.port()) + ", query=x",
                                             "> Answer cut: only the first 102400 bytes were kept"}));
    }
};

KESTOVA_TEST_MAIN(TestTransport)
#include "tst_transport.moc"
