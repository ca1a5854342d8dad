// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois run as a program against loopback fakes: what it prints, on
// which stream, and its exit status. Each run gets a private home and config
// folder, so it reads only the settings a test writes for it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include "AnswerKinds.h"
#include "FactsFixture.h"
#include "CliHome.h"
#include "FakeHttpServer.h"
#include "FakeProxyServer.h"
#include "FakeWhoisServer.h"
#include "ServerListBuilder.h"
#include "LoopbackPorts.h"
#include "TestMain.h"

namespace {

using Run = CliRun;

// --explain's lines before the dates of the data, which close every output.
QByteArray withoutDates(const QByteArray &out)
{
    // Cuts at the first "list-date: " and keeps the line end before it, so the remaining lines can
    // be compared or counted exactly. Output without that line is returned whole.
    const qsizetype at = out.indexOf("list-date: ");
    return at < 0 ? out : out.left(at);
}

// A registry that refers x.test to a registrar, both on fakes; a list file
// naming them; a private environment for the program.
class Network
{
public:
    // Sets up both fakes and describes them to the list builder, but writes no file yet; a test
    // can still add servers to the list and replace replies before it calls listFile().
    Network()
        : registry(loopback(2))
        , registrar(loopback(3))
    {
        registry.setReply("x.test", FakeWhoisReply::answer("Domain: x.test\r\nWhois: 127.0.0.3\r\n"));
        // Must match the notFound pattern below, so that any name other than x.test reads as
        // available.
        registry.setDefaultReply(FakeWhoisReply::answer("NO MATCH\r\n"));
        registrar.setDefaultReply(FakeWhoisReply::answer("Registrant: someone\r\n"));
        list.exact(registry.host(), registry.port())
            .domains({QStringLiteral("\\.test")})
            .referrals({QStringLiteral("Whois: (\\S+)")});
        // The referral names only a host. This entry supplies the port the registrar's fake
        // listens on; without it the program could not know the port.
        list.exact(registrar.host(), registrar.port());
        list.notFound({QStringLiteral("^NO MATCH")});
    }

    // Writes the list as it stands at the moment of the call, so it must come after the last
    // change to the list. A failed write gives an empty path.
    QString listFile()
    {
        const QString path = home.filePath(QStringLiteral("list.xml"));
        return list.writeTo(path) ? path : QString();
    }

    QString settingsFile() const { return home.settingsFile(); }

    // Runs the program in this network's private home. The time limit covers the whole run and
    // matters to tests in which a server stays silent.
    Run run(const QStringList &arguments, int timeoutMs = 30000) { return home.run(arguments, {}, timeoutMs); }

    // Declared first and so destroyed last. It also holds the list file, which has to exist as
    // long as the program may be run.
    CliHome home;
    FakeWhoisServer registry;
    FakeWhoisServer registrar;
    ServerListBuilder list;
};

} // namespace

// A test usually builds a Network, changes its replies or its list, runs the program once or more
// and compares exit status, standard output and standard error. Connection counts of the fakes
// show what was or was not asked. Across the tests the exit status is 0 for an answer, 1 for an
// available name or a query no server is known for, 2 for a failed connection or time-out, 3 for a
// server that will not answer for now, 4 for a malformed answer and 64 for wrong usage.
class TestCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fixes the plain text form: for each server its address in brackets, the answer with CRLF
    // turned into LF, then an empty line. The registry comes before the registrar it refers to.
    void answerWithReferral()
    {
        Network net;
        const Run run = net.run({QStringLiteral("-c"), net.listFile(), QStringLiteral("x.test")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("[127.0.0.2]\nDomain: x.test\nWhois: 127.0.0.3\n\n"
                                     "[127.0.0.3]\nRegistrant: someone\n\n"));
        QCOMPARE(run.err, QByteArray());
    }

    // Without a GUI the page of a web gateway becomes text without a
    // document: tags go, and character references decode as one would.
    void gatewayPageAsText()
    {
        Network net;
        FakeHttpServer gateway(loopback(4));
        gateway.setDefaultReply(FakeHttpReply::ok(
            "<html><body><p>Tom &amp; Jerry&nbsp;&#x41;&#66; &lt;b&gt; &amp;lt; &bogus; &#0;</p></body></html>\n"));
        // The list entry turns on the removal of markup and builds the request from the path and
        // the query pattern, with %1 replaced by the name.
        net.list.exact(gateway.host(), gateway.port(), QStringLiteral("httpget"))
            .attribute(QStringLiteral("stripHtml"), QStringLiteral("true"))
            .domains({QStringLiteral("\\.web")})
            .text(QStringLiteral("path"), QStringLiteral("/w"))
            .text(QStringLiteral("domquery"), QStringLiteral("q=%1"));
        const Run run = net.run({QStringLiteral("-c"), net.listFile(), QStringLiteral("x.web")});
        QCOMPARE(run.status, 0);
        // Tags go before references are decoded, so &lt;b&gt; survives as <b>. Decoding is done
        // once: &amp;lt; becomes &lt; and no further. &#x41; and &#66; give A and B, while the
        // unknown &bogus; and the null character &#0; stay as written.
        QVERIFY2(run.out.contains("Tom & Jerry AB <b> &lt; &bogus; &#0;"), run.out.constData());
    }

    // The log is plain text from the start: what the user typed stays as typed.
    void verboseLogKeepsTextAsTyped()
    {
        Network net;
        // The text holds a valid reference, something like a tag and an unknown reference, so
        // decoding, stripping or escaping would each change it visibly.
        const QString typed = QStringLiteral("a&amp;b<c>&bogus;");
        const Run run = net.run({QStringLiteral("-v"), QStringLiteral("-s"),
                                 QStringLiteral("%1:%2").arg(net.registrar.host()).arg(net.registrar.port()),
                                 typed});
        QCOMPARE(run.status, 0);
        // Only the first line is compared, since it is the one that repeats the typed text.
        QCOMPARE(QString::fromUtf8(run.err).split(QLatin1Char('\n')).value(0),
                 QStringLiteral("> Starting whois request: host=127.0.0.3, port=%1, query=%2")
                     .arg(net.registrar.port())
                     .arg(typed));
    }

    // Each run leaves its store connection open at exit: what it wrote is
    // there for the next run, whose answer comes from the cache.
    void repeatedDirectQueryComesFromTheCache()
    {
        Network net;
        // Each connection gets the next answer. A repeated query that reached the server would
        // therefore print "Second answer", which makes the source of the text visible.
        net.registrar.setReplies("y.test", {FakeWhoisReply::answer("First answer\r\n"),
                                            FakeWhoisReply::answer("Second answer\r\n")});
        const QStringList direct{QStringLiteral("-s"),
                                 QStringLiteral("%1:%2").arg(net.registrar.host()).arg(net.registrar.port()),
                                 QStringLiteral("y.test")};
        const Run first = net.run(direct);
        QCOMPARE(first.status, 0);
        QCOMPARE(first.out, QByteArray("[127.0.0.3]\nFirst answer\n\n"));
        // The same query again, with -v added only to get the log line that names the cache.
        const Run again = net.run(QStringList{QStringLiteral("-v")} + direct);
        QCOMPARE(again.status, 0);
        QCOMPARE(again.out, first.out);
        QVERIFY2(again.err.contains("taken from the cache"), again.err.constData());
        // --refresh has to pass over the stored answer and ask the server, which now gives its
        // second reply.
        const Run refreshed = net.run(QStringList{QStringLiteral("--refresh")} + direct);
        QCOMPARE(refreshed.status, 0);
        QCOMPARE(refreshed.out, QByteArray("[127.0.0.3]\nSecond answer\n\n"));
    }

    void verboseLogOnStandardError()
    {
        Network net;
        // The query is given as a web address to show that it is reduced to its host name before
        // anything is asked.
        const Run run = net.run({QStringLiteral("-v"), QStringLiteral("-c"), net.listFile(),
                                 QStringLiteral("http://x.test/")});
        QCOMPARE(run.status, 0);
        const QString p2 = QString::number(net.registry.port());
        const QString p3 = QString::number(net.registrar.port());
        // The whole log is compared word for word, spelling included, so a reworded message has to
        // be changed in both places. The empty last element comes from the line end that closes
        // the log.
        QCOMPARE(QString::fromUtf8(run.err).split(QLatin1Char('\n')),
                 (QStringList{"> Query http://x.test/ was changed to x.test",
                              "> Starting smart whois request: query=x.test",
                              "> Starting WHOIS request: host=127.0.0.2, port=" + p2 + ", query=x.test",
                              "> Request completed succesfully",
                              "> Referral found: 127.0.0.3",
                              "> Starting WHOIS request: host=127.0.0.3, port=" + p3 + ", query=x.test",
                              "> Request completed succesfully",
                              ""}));
        // The log stays out of standard output, which begins with the answer as usual.
        QVERIFY(run.out.startsWith("[127.0.0.2]\n"));
    }

    // With --raw the answers of both servers follow each other directly: no bracketed address, no
    // empty line between them, and CRLF kept.
    void rawAnswers()
    {
        Network net;
        const Run run = net.run({QStringLiteral("--raw"), QStringLiteral("-c"), net.listFile(),
                                 QStringLiteral("x.test")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("Domain: x.test\r\nWhois: 127.0.0.3\r\nRegistrant: someone\r\n"));
    }

    // --raw writes the bytes as they came; the text (and so the facts) is
    // UTF-8 when the bytes are, else Latin-1, and flattened to ASCII only
    // for a server whose record asks for it.
    void rawBytesAndTheirText_data()
    {
        QTest::addColumn<QByteArray>("registrar"); // the registrar line as sent
        QTest::addColumn<QString>("record");       // attribute of the server's list record; "" for none
        QTest::addColumn<QByteArray>("facts");
        // The bytes c3 89 are one letter in UTF-8, a capital E with acute accent, and pass through
        // unchanged.
        QTest::newRow("UTF-8, unlisted server") << QByteArray("Registrar: \xc3\x89vian Registrar") << ""
                                                << QByteArray("registrar: \xc3\x89vian Registrar\n");
        // A single c9 followed by "v" is not valid UTF-8, so the line is read as Latin-1. The
        // facts are printed in UTF-8, which turns c9 into c3 89.
        QTest::newRow("Latin-1, unlisted server") << QByteArray("Registrar: \xc9vian Registrar") << ""
                                                  << QByteArray("registrar: \xc3\x89vian Registrar\n");
        QTest::newRow("UTF-8, listed server") << QByteArray("Registrar: \xc3\x89vian Registrar") << "listed"
                                              << QByteArray("registrar: \xc3\x89vian Registrar\n");
        // Flattening drops the accented letter instead of replacing it, so "vian" is what remains.
        QTest::newRow("record asks for ASCII") << QByteArray("Registrar: \xc3\x89vian Registrar") << "ascii"
                                               << QByteArray("registrar: vian Registrar\n");
    }
    void rawBytesAndTheirText()
    {
        QFETCH(QByteArray, registrar);
        QFETCH(QString, record);
        QFETCH(QByteArray, facts);
        Network net;
        FakeWhoisServer server(loopback(5));
        const QByteArray answer = "Domain Name: EVIAN.TEST\r\n" + registrar + "\r\n";
        server.setDefaultReply(FakeWhoisReply::answer(answer));
        // Three cases: an empty record leaves the server out of the list, "listed" adds it without
        // attributes, and "ascii" adds it with the attribute set.
        if (!record.isEmpty()) {
            ServerListBuilder::Server &listed = net.list.exact(server.host(), server.port());
            if (record == QLatin1String("ascii"))
                listed.attribute(QStringLiteral("ascii"), QStringLiteral("true"));
        }
        // Built after the list is complete, because listFile() writes the file here.
        const QStringList asked{"-c", net.listFile(), "-s", QStringLiteral("%1:%2").arg(server.host()).arg(server.port()),
                                "evian.test"};
        // Compared with the answer byte for byte, before any decoding can have touched it.
        const Run raw = net.run(QStringList{"--raw"} + asked);
        QCOMPARE(raw.status, 0);
        QCOMPARE(raw.out, answer);
        // The first run may have stored its answer; --refresh makes this one ask the server again.
        const Run read = net.run(QStringList{"--facts", "--refresh"} + asked);
        QCOMPARE(read.status, 0);
        QVERIFY2(read.out.contains(facts), read.out.constData());
    }

    // The JSON form carries the answers, the verdict and the log in one object, so standard error
    // has to stay empty even though a log was made.
    void json()
    {
        Network net;
        const Run run = net.run({QStringLiteral("--json"), QStringLiteral("-c"), net.listFile(),
                                 QStringLiteral("x.test")});
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value("query").toString(), QStringLiteral("x.test"));
        // The default of -1 keeps a missing "result" from passing as 0.
        QCOMPARE(object.value("result").toInt(-1), 0);
        // One chunk for each server that answered, in the order they were asked.
        const QJsonArray chunks = object.value("chunks").toArray();
        QCOMPARE(chunks.size(), 2);
        QCOMPARE(chunks.at(0).toObject().value("server").toString(), QStringLiteral("127.0.0.2"));
        // The empty last line comes from the line end that closes the answer.
        QCOMPARE(chunks.at(1).toObject().value("lines").toArray(),
                 QJsonArray({"Registrant: someone", ""}));
        // The log is part of the object without -v being given.
        const QJsonArray log = object.value("log").toArray();
        QCOMPARE(log.first().toString(), QStringLiteral("> Starting smart whois request: query=x.test"));
        QCOMPARE(log.last().toString(), QStringLiteral("> Request completed succesfully"));
        QCOMPARE(run.err, QByteArray());
    }

    // --facts prints what was read from every answer, shown or not; an
    // available name ends with 1 whether smart resolution passed over the
    // "not found" or a named server showed it.
    void factsLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        // The facts of both answers are merged. Both servers give a creation date and the
        // registry's, 2001-02-03, is the one printed; the abuse address and the registrant come
        // from the registrar alone.
        QTest::newRow("registry and registrar")
            << QStringList{"rich.test"} << 0
            << QByteArray("domain: rich.test\nstatus: registered\nregistrar: Example Registrar\n"
                          "registrar_iana_id: 292\ncreated: 2001-02-03T04:05:06Z\nexpires: 2031-02-03\n"
                          "nameservers: ns1.example.net, ns2.example.net\nabuse_email: abuse@registrar.example\n"
                          "registrant_org: Example Holdings\n");
        // The name is typed with a capital and reported in lower case.
        QTest::newRow("available, passed over") << QStringList{"Free.test"} << 1
                                                << QByteArray("domain: free.test\nstatus: available\n");
        // %registry is filled in by the test itself, because the port is known only once its
        // Network exists.
        QTest::newRow("available, named server") << QStringList{"-s", "127.0.0.2:%registry", "free.test"} << 1
                                                 << QByteArray("domain: free.test\nstatus: available\n");
        QTest::newRow("throttled") << QStringList{"busy.test"} << 3
                                   << QByteArray("domain: busy.test\nstatus: throttled\n");
    }

    void factsLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        Network net;
        net.registry.setReply("rich.test", FakeWhoisReply::answer(
            "Domain Name: RICH.TEST\r\nCreation Date: 2001-02-03T04:05:06Z\r\n"
            "Registry Expiry Date: 2031-02-03\r\nRegistrar: Example Registrar\r\nRegistrar IANA ID: 292\r\n"
            "Name Server: NS1.EXAMPLE.NET\r\nName Server: NS2.EXAMPLE.NET\r\nWhois: 127.0.0.3\r\n"));
        net.registry.setReply("busy.test", FakeWhoisReply::answer("Query rate limit exceeded. Try again later.\r\n"));
        // Replaces the default answer from the Network. Its creation date is one day later than
        // the registry's on purpose, so that the expected output shows which of the two wins.
        net.registrar.setDefaultReply(FakeWhoisReply::answer(
            "Domain Name: rich.test\r\nCreation Date: 2001-02-04T00:00:00Z\r\n"
            "Registrar Abuse Contact Email: abuse@registrar.example\r\nRegistrant Organization: Example Holdings\r\n"));
        // Puts the real port in place of the placeholder; rows without one pass through unchanged.
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("%registry"), QString::number(net.registry.port()));
        const Run run = net.run(QStringList{"--facts", "-c", net.listFile()} + arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, out);
    }

    // A reserved, blocked or premium name reads as reserved in both forms.
    void reservedInFactsAndJson()
    {
        Network net;
        // The name is described as premium, and the expected status is still "reserved".
        net.registry.setReply("kept.test", FakeWhoisReply::answer("kept.test is a premium domain.\r\n"));
        const Run facts = net.run({QStringLiteral("--facts"), QStringLiteral("-c"), net.listFile(),
                                   QStringLiteral("kept.test")});
        QCOMPARE(facts.out, QByteArray("domain: kept.test\nstatus: reserved\n"));
        const Run json = net.run({QStringLiteral("--json"), QStringLiteral("-c"), net.listFile(),
                                  QStringLiteral("kept.test")});
        const QJsonObject object = QJsonDocument::fromJson(json.out).object().value("facts").toObject();
        QCOMPARE(object.value("status").toString(), QStringLiteral("reserved"));
    }

    // free.test gets the registry's default "NO MATCH", so this checks the shape of the facts when
    // nothing but the name and the status is known.
    void factsInJson()
    {
        Network net;
        const Run run = net.run({QStringLiteral("--json"), QStringLiteral("-c"), net.listFile(),
                                 QStringLiteral("free.test")});
        QCOMPARE(run.status, 1);
        const QJsonObject facts = QJsonDocument::fromJson(run.out).object().value("facts").toObject();
        QCOMPARE(facts.value("domain").toString(), QStringLiteral("free.test"));
        QCOMPARE(facts.value("status").toString(), QStringLiteral("available"));
        QCOMPARE(facts.value("nameservers").toArray(), QJsonArray());
        // Unknown facts must be present with the value null. Both conditions are needed to tell
        // that from a key that was left out.
        for (const char *key : {"registrar", "registrar_iana_id", "created", "updated", "expires", "dnssec",
                                "abuse_email", "registrant_org", "registrant_country"})
            QVERIFY2(facts.contains(key) && facts.value(key).isNull(), key);
    }

    // What the server withheld is null in the facts and named in "redacted".
    void withheldFactsInJson()
    {
        Network net;
        // One registrant field is withheld and the other is given, so the test can tell a null
        // that was redacted from a value that was not.
        net.registry.setReply("private.test", FakeWhoisReply::answer(
            "Domain Name: private.test\r\nCreation Date: 2001-02-03T00:00:00Z\r\nRegistrar: R\r\n"
            "Registrant Organization: REDACTED FOR PRIVACY\r\nRegistrant Country: DE\r\n"));
        const Run run = net.run({QStringLiteral("--json"), QStringLiteral("-c"), net.listFile(),
                                 QStringLiteral("private.test")});
        QCOMPARE(run.status, 0);
        const QJsonObject facts = QJsonDocument::fromJson(run.out).object().value("facts").toObject();
        QVERIFY(facts.contains("registrant_org") && facts.value("registrant_org").isNull());
        QCOMPARE(facts.value("registrant_country").toString(), QStringLiteral("DE"));
        // The whole array is compared: only the withheld field may be listed.
        QCOMPARE(facts.value("redacted").toArray(), QJsonArray{QStringLiteral("registrant_org")});
    }

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %closed is a closed port of 127.0.0.4
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        // A "not found" is shown as the registry said it, as any WHOIS client does.
        QTest::newRow("no records") << QStringList{"y.test"} << 1 << QByteArray("[127.0.0.2]\nNO MATCH\n\n");
        // The list has no rule for handles, so no server can be chosen. Nothing is printed on
        // standard output, and the reason goes to standard error.
        QTest::newRow("ambiguous") << QStringList{"NOBODY-X"} << 1 << QByteArray();
        // With -s the list's rules are passed over: the registrar answers a query that belongs to
        // no listed domain.
        QTest::newRow("named server") << QStringList{"-s", "127.0.0.3:%registrar", "anything"} << 0
                                      << QByteArray("[127.0.0.3]\nRegistrant: someone\n\n");
        QTest::newRow("named server unreachable") << QStringList{"-s", "127.0.0.4:%closed", "x.test"} << 2
                                                  << QByteArray();
    }

    void exitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        Network net;
        // A port nobody listens on refuses the connection at once, which tests a network failure
        // without waiting for a time-out.
        const quint16 closed = closedPort(loopback(4));
        for (QString &argument : arguments) {
            // The ports of the fakes differ from run to run, so the rows carry placeholders that
            // are resolved here.
            argument.replace(QStringLiteral("%registrar"), QString::number(net.registrar.port()));
            argument.replace(QStringLiteral("%closed"), QString::number(closed));
        }
        const Run run = net.run(QStringList{"-c", net.listFile()} + arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, out);
        // Not a terminal: the verdict is the exit status; a failure names the server and the step.
        if (status == 2)
            QCOMPARE(run.err, QByteArray("kestova-whois: 127.0.0.4:" + QByteArray::number(closed) + ": connection refused\n"));
        else if (QTest::currentDataTag() == QLatin1String("ambiguous"))
            QCOMPARE(run.err, QByteArray("kestova-whois: NOBODY-X: no server answers for this query; name one with -s\n"));
        else
            QCOMPARE(run.err, QByteArray());
    }

    // At a terminal a person is told the verdict beside the registry's own
    // words (a script, as above, has the exit status). util-linux's script
    // gives the program a terminal; where it is missing, the test is skipped.
    void verdictLineAtATerminal()
    {
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("no script(1) to give the program a terminal");
        Network net;
        // Has no -s, so y.test goes to the registry through the list and comes back as "NO MATCH".
        QStringList command{QStringLiteral(KESTOVA_WHOIS_PATH), QStringLiteral("-c"), net.listFile(),
                            QStringLiteral("y.test")};
        // script hands its command to a shell as one string. The quotes keep a path with spaces
        // together; a word that itself held a single quote would break them.
        for (QString &word : command)
            word = QLatin1Char('\'') + word + QLatin1Char('\'');
        QProcess process;
        // Gives the process the same private environment that home.run() uses, which is needed
        // here because script is started directly.
        net.home.prepare(process);
        // -q silences script's own messages, -e passes on the exit status of the program and -c
        // names the command. The recording goes to /dev/null.
        process.start(script, {QStringLiteral("-qec"), command.join(QLatin1Char(' ')), QStringLiteral("/dev/null")});
        // Closes standard input so that script does not wait for typing.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        // This is the program's status for an available name, handed through by -e.
        QCOMPARE(process.exitCode(), 1);
        // At the terminal standard output and standard error become one stream, so the registry's
        // words and the verdict line are both found here. Line ends may differ as well, hence the
        // checks for parts of the text.
        const QByteArray seen = process.readAllStandardOutput();
        QVERIFY2(seen.contains("NO MATCH"), seen.constData());
        QVERIFY2(seen.contains("kestova-whois: y.test: available: the registry holds no such name"), seen.constData());
    }

    // Each kind of answer gets the verdict its facts give, in the exit
    // status and in --json alike.
    void answerKinds_data() { AnswerKinds::addRows(); }

    void answerKinds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, answer);
        QFETCH(QString, status);
        QFETCH(int, exitStatus);
        QFETCH(QByteArray, facts);
        // A registry of its own that the list says writes UTF-8.
        Network net;
        FakeWhoisServer registry(loopback(6));
        // The shared rows use names in .test, which the Network already routes to its own
        // registry. Moving them to .kind sends them to the fake of this test.
        const QString query = QString(name).replace(QStringLiteral(".test"), QStringLiteral(".kind"));
        // The name is exchanged inside the answer too, since a record for another name would no
        // longer fit the query.
        registry.setReply(query.toUtf8(), FakeWhoisReply::answer(answer.replace(name.toUtf8(), query.toUtf8())));
        net.list.exact(registry.host(), registry.port())
            .domains({QStringLiteral("\\.kind")})
            .attribute(QStringLiteral("utf8"), QStringLiteral("true"));
        const Run run = net.run({QStringLiteral("--json"), QStringLiteral("-c"), net.listFile(), query});
        QCOMPARE(run.status, exitStatus);
        const QJsonObject object = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(object.value("facts").toObject().value("status").toString(), status);
        // The number in the JSON has to agree with the exit status of the same run.
        QCOMPARE(object.value("result").toInt(-1), exitStatus);
        FactsFixture::verifySubset(object.value("facts").toObject(), facts.constData());
    }

    // One verdict per lookup, the same in the exit status and in --json,
    // whether smart resolution or a named server was asked.
    void verdict_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %registry: the registry's port
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("word");
        QTest::newRow("answered") << QStringList{"x.test"} << 0 << "answered";
        QTest::newRow("no match") << QStringList{"y.test"} << 1 << "available";
        QTest::newRow("no match, named server") << QStringList{"-s", "127.0.0.2:%registry", "y.test"} << 1
                                                << "available";
        QTest::newRow("throttled") << QStringList{"busy.test"} << 3 << "throttled";
        QTest::newRow("throttled, named server") << QStringList{"-s", "127.0.0.2:%registry", "busy.test"} << 3
                                                 << "throttled";
        // A 404 from an RDAP service means that it has no such object, so it counts as available
        // like a "NO MATCH" over WHOIS.
        QTest::newRow("RDAP 404") << QStringList{"gone.rdap"} << 1 << "available";
        QTest::newRow("failed") << QStringList{"-s", "127.0.0.4:%closed", "x.test"} << 2 << "failed";
        // The query contains a line feed and is refused before it is sent. The JSON object is
        // still printed, with "refused" and 64.
        QTest::newRow("refused") << QStringList{"-s", "127.0.0.2:%registry", "a\nb"} << 64 << "refused";
    }

    void verdict()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, word);
        Network net;
        net.registry.setReply("busy.test", FakeWhoisReply::answer("Query rate limit exceeded. Please try again later.\r\n"));
        // Every request to this service gets the 404, so no record has to be prepared for
        // gone.rdap.
        FakeHttpServer rdap(loopback(5));
        rdap.setDefaultReply(FakeHttpReply::withStatus(404, "Not Found", R"({"errorCode":404})"));
        // For an entry of type rdap the path is the base address of the service, here the fake
        // itself.
        net.list.exact(rdap.host(), rdap.port(), QStringLiteral("rdap"))
            .domains({QStringLiteral("\\.rdap")})
            .text(QStringLiteral("path"), QStringLiteral("http://%1:%2/rdap/").arg(rdap.host()).arg(rdap.port()));
        for (QString &argument : arguments) {
            argument.replace(QStringLiteral("%registry"), QString::number(net.registry.port()));
            // A fresh closed port is picked for the replacement; only the "failed" row makes use
            // of it.
            argument.replace(QStringLiteral("%closed"), QString::number(closedPort(loopback(4))));
            argument.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        }
        // Each row is run twice, first as text and then as JSON, and both runs must end with the
        // same status.
        const Run text = net.run(QStringList{"-c", net.listFile()} + arguments);
        QCOMPARE(text.status, status);
        if (status == 3)
            QVERIFY2(text.err.contains("refused to answer for now"), text.err.constData());
        // --refresh keeps the second run from being served by what the first one stored, so the
        // verdict is reached anew.
        const Run json = net.run(QStringList{"--refresh", "--json", "-c", net.listFile()} + arguments);
        QCOMPARE(json.status, status);
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(object.value("status").toString(), word);
        QCOMPARE(object.value("result").toInt(-1), status);
    }

    // An RDAP service that answers but says nothing usable: a malformed
    // answer is a failure of its own (exit 4, not a network failure), and a
    // 503 is an unavailable service, not a rate limit.
    void rdapAnswersWithoutRecord_data()
    {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<QByteArray>("notSaid");
        // The body breaks off where the value of "ldhName" should stand. The service was reached
        // and replied with 200, so the message must not mention the network.
        QTest::newRow("malformed JSON") << 200 << QByteArray(R"({"objectClassName":"domain","ldhName":)") << 4
                                        << QByteArray("malformed RDAP answer")
                                        << QByteArray("network");
        // The reply also asks to come back after 3600 seconds. That could be mistaken for a rate
        // limit, so the message is checked for not saying so.
        QTest::newRow("503 asking for an hour") << 503 << QByteArray() << 3
                                                << QByteArray("the service is unavailable for now")
                                                << QByteArray("rate limit");
    }
    void rdapAnswersWithoutRecord()
    {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, said);
        QFETCH(QByteArray, notSaid);
        Network net;
        FakeHttpServer rdap(loopback(5));
        FakeHttpReply reply = FakeHttpReply::withStatus(httpStatus, httpStatus == 200 ? "OK" : "Service Unavailable", body);
        // Sent as RDAP's own content type, so a refusal can only come from the body or the status.
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/rdap+json"));
        if (httpStatus == 503)
            reply.headers << qMakePair(QByteArray("Retry-After"), QByteArray("3600"));
        // Handed over after the headers are complete, as the reply is built up in a local variable
        // first.
        rdap.setDefaultReply(reply);
        net.list.exact(rdap.host(), rdap.port(), QStringLiteral("rdap"))
            .domains({QStringLiteral("\\.rdap")})
            .text(QStringLiteral("path"), QStringLiteral("http://%1:%2/rdap/").arg(rdap.host()).arg(rdap.port()));
        const Run run = net.run({"-c", net.listFile(), "x.rdap"});
        // 4 for the malformed body and 3 for the unavailable service, so a script can tell the two
        // apart.
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(said), run.err.constData());
        QVERIFY2(!run.err.contains(notSaid), run.err.constData());
    }

    // A named server gets a domain name in its ASCII form, and other text in
    // UTF-8 unless the list says it reads Latin-1; never a '?'.
    void queryBytesOfANamedServer_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("expected");
        const QString cyrillic = QStringLiteral("\u043f\u0440\u0438.\u0440\u0444");
        const QString mueller = QStringLiteral("M\u00fcller");
        // A name outside ASCII is sent label by label in its xn-- form, whether or not the server
        // is known to the list.
        QTest::newRow("domain outside ASCII") << cyrillic << false << false << QByteArray("xn--h1and.xn--p1ai\r\n");
        // The u with umlaut is the two bytes c3 bc in UTF-8 and the single byte fc in Latin-1, as
        // the last row expects.
        QTest::newRow("text, server not in the list") << mueller << false << false << QByteArray("M\xc3\xbcller\r\n");
        QTest::newRow("text, list server marked utf8") << mueller << true << true << QByteArray("M\xc3\xbcller\r\n");
        // Being in the list without UTF-8 is what selects Latin-1; a server missing from the list
        // gets UTF-8.
        QTest::newRow("text, list server in Latin-1") << mueller << true << false << QByteArray("M\xfcller\r\n");
    }

    void queryBytesOfANamedServer()
    {
        QFETCH(QString, query);
        QFETCH(bool, listed);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, expected);
        Network net;
        FakeWhoisServer named(loopback(7));
        named.setDefaultReply(FakeWhoisReply::answer("ok\r\n"));
        // The attribute is written out even when it is false, so the row does not depend on the
        // default of the list.
        if (listed) {
            net.list.exact(named.host(), named.port())
                .attribute(QStringLiteral("utf8"), utf8 ? QStringLiteral("true") : QStringLiteral("false"));
        }
        // The first run parses the list; the second reads only the named
        // server's part of it from the disk cache. Both send the same bytes.
        const QStringList arguments{QStringLiteral("--refresh"), QStringLiteral("-c"), net.listFile(),
                                    QStringLiteral("-s"), QStringLiteral("%1:%2").arg(named.host()).arg(named.port()),
                                    query};
        // Both runs carry --refresh, otherwise the second could be answered from the store and
        // send nothing.
        QCOMPARE(net.run(arguments).status, 0);
        QCOMPARE(net.run(arguments).status, 0);
        // The program may exit before the fake has dealt with the end of the connection. Waiting
        // for both connections to close makes the received bytes complete.
        QVERIFY(named.waitForClosed(2));
        QCOMPARE(named.received(), (QList<QByteArray>{expected, expected}));
    }

    // A named server may answer "Foo" and "foo" differently: the second is
    // no stored answer to the first.
    void namedServerQueryKeepsItsCase()
    {
        Network net;
        // The two answers differ only to reveal which spelling of the query reached the server.
        net.registrar.setReply("Foo", FakeWhoisReply::answer("upper\r\n"));
        net.registrar.setReply("foo", FakeWhoisReply::answer("lower\r\n"));
        const QString server = QStringLiteral("127.0.0.3:%1").arg(net.registrar.port());
        QCOMPARE(net.run({QStringLiteral("-s"), server, QStringLiteral("Foo")}).out, QByteArray("[127.0.0.3]\nupper\n\n"));
        QCOMPARE(net.run({QStringLiteral("-s"), server, QStringLiteral("foo")}).out, QByteArray("[127.0.0.3]\nlower\n\n"));
        // Two connections show that the second query was asked and not taken from what the first
        // one stored.
        QCOMPARE(net.registrar.connectionCount(), 2);
    }

    // The first step of a lookup succeeds and the second fails: what the registry said is still
    // printed, while the exit status and the message tell of the failure.
    void failureAtTheReferralTarget()
    {
        Network net;
        const quint16 closed = closedPort(loopback(3));
        // Adds a second entry for the registrar's address. The fake registrar keeps running on its
        // own port but is not the one asked.
        net.list.exact(QStringLiteral("127.0.0.3"), closed);
        // The later entry of the same name is the one found.
        const Run run = net.run({QStringLiteral("-c"), net.listFile(), QStringLiteral("x.test")});
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.startsWith("[127.0.0.2]\n"));
        // The message names the server that failed, the referral target, and not the registry that
        // answered.
        QCOMPARE(run.err, QByteArray("kestova-whois: 127.0.0.3:" + QByteArray::number(closed) + ": connection refused\n"));
    }

    // A store of answers that cannot be read is moved aside with one line
    // on standard error, and the lookup goes on.
    void unreadableStoreIsMovedAside()
    {
        Network net;
        const QString store = net.home.filePath(QStringLiteral("data/BRONSK/KestovaPro/kestova.sqlite"));
        // The program has not run in this home yet, so the folder for the store has to be made by
        // the test.
        QVERIFY(QDir().mkpath(QFileInfo(store).absolutePath()));
        {
            // The inner scope closes the file, so its content is on disk before the program
            // starts.
            QFile file(store);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 100 times 15 bytes gives a file of 1500 bytes that does not begin with the header of
            // an SQLite database.
            file.write(QByteArray("not a database\n").repeated(100));
        }
        const Run run = net.run({QStringLiteral("-c"), net.listFile(), QStringLiteral("x.test")});
        QCOMPARE(run.status, 0);
        // The line names the full path of the store, so a user knows which file was concerned.
        QVERIFY2(run.err.startsWith("kestova-whois: The database of answers and history " + store.toUtf8()),
                 run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        // The old file is kept under a new name in the same folder, exactly once.
        const QStringList aside = QDir(QFileInfo(store).absolutePath()).entryList({QStringLiteral("kestova.sqlite.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        // The first run left a usable store behind, so the second has nothing to report.
        const Run again = net.run({QStringLiteral("-c"), net.listFile(), QStringLiteral("x.test")});
        QCOMPARE(again.err, QByteArray());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no query") << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--frobnicate", "x.test"};
        QTest::newRow("two queries") << QStringList{"x.test", "y.test"};
        QTest::newRow("time-out not a number") << QStringList{"-t", "soon", "x.test"};
        QTest::newRow("time-out zero") << QStringList{"-t", "0", "x.test"};
        // Ports end at 65535, so 70000 cannot be one.
        QTest::newRow("port out of range") << QStringList{"-s", "127.0.0.2:70000", "x.test"};
        // There is a port but no host in front of the colon.
        QTest::newRow("empty server") << QStringList{"-s", ":43", "x.test"};
        QTest::newRow("missing list file") << QStringList{"-c", "/nonexistent/list.xml", "x.test"};
        // The output forms exclude each other; this row and the next two kinds of combination are
        // refused rather than settled by order.
        QTest::newRow("explain with json") << QStringList{"--explain", "--json", "x.test"};
        QTest::newRow("facts with json") << QStringList{"--facts", "--json", "x.test"};
        QTest::newRow("batch with a query") << QStringList{"--batch", "in.txt", "x.test"};
        QTest::newRow("batch with json") << QStringList{"--batch", "in.txt", "--json"};
        QTest::newRow("missing batch file") << QStringList{"--batch", "/nonexistent/in.txt"};
        // The batch options have no meaning for a single query and are refused instead of ignored.
        QTest::newRow("jobs without batch") << QStringList{"--jobs", "2", "x.test"};
        QTest::newRow("jobs zero") << QStringList{"--batch", "in.txt", "--jobs", "0"};
        QTest::newRow("negative interval") << QStringList{"--batch", "in.txt", "--interval", "-1"};
        QTest::newRow("unknown format") << QStringList{"--batch", "in.txt", "--format", "xml"};
        QTest::newRow("unknown protocol") << QStringList{"--protocol", "gopher", "x.test"};
        // A well-formed address is not enough: the scheme has to be one the program can use as a
        // proxy.
        QTest::newRow("proxy of another scheme") << QStringList{"--proxy", "ftp://p.example:21", "x.test"};
        QTest::newRow("empty proxy") << QStringList{"--proxy", "", "x.test"};
    }

    // Each error gives status 64, the usual code for wrong usage, with a single line on standard
    // error that starts with the program's name and nothing on standard output.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        Network net;
        const Run run = net.run(arguments);
        QCOMPARE(run.status, 64);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("kestova-whois: "), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        QCOMPARE(net.registry.connectionCount(), 0);
    }

    // Queries that cannot be right: refused as a usage error, by --explain
    // and by a lookup alike, with nothing sent to a server that takes anything.
    void refusedQueries_data()
    {
        QTest::addColumn<bool>("explain");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("says");
        // Far beyond the 63 octets DNS allows for one label; the message is expected to state the
        // actual length.
        const QString longLabel = QString(5000, QLatin1Char('a')) + QStringLiteral(".com");
        // Each query is entered twice, so --explain and a real lookup are held to the same
        // refusals.
        for (const bool explain : {true, false}) {
            const char *mode = explain ? "explain, " : "lookup, ";
            // The return type is spelled out because the row must be returned by reference: the
            // values are streamed into it afterwards, and QTestData cannot be copied.
            auto row = [mode](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QLatin1String(mode) + QLatin1String(name))); };
            row("only spaces") << explain << "   " << QByteArray("empty");
            // The line feed is named by its code point, since printing it would split the message
            // over two lines.
            row("line feed") << explain << "a\nb.test" << QByteArray("U+000A");
            row("5,000-letter label") << explain << longLabel << QByteArray("5000 octets");
            row("octet above 255") << explain << "256.1.1.1" << QByteArray("256 is above 255");
            row("prefix beyond 32 bits") << explain << "1.2.3.4/33" << QByteArray("/33");
            // AS numbers have 32 bits, so 4294967295 is the highest; the message quotes this
            // limit.
            row("AS number beyond 32 bits") << explain << "AS99999999999" << QByteArray("4294967295");
        }
    }

    void refusedQueries()
    {
        QFETCH(bool, explain);
        QFETCH(QString, query);
        QFETCH(QByteArray, says);
        Network net;
        // This server takes every domain, handle and address by default. A query that slipped past
        // the checks would find a server here and show up in its connection count.
        FakeWhoisServer anything(loopback(5));
        anything.setDefaultReply(FakeWhoisReply::answer("Record: anything\r\n"));
        net.list.exact(anything.host(), anything.port())
            .domains({QStringLiteral("default")})
            .handles({QStringLiteral("default")})
            .ipBlocks({QStringLiteral("default")});
        QStringList arguments{QStringLiteral("-c"), net.listFile(), query};
        if (explain)
            arguments.prepend(QStringLiteral("--explain"));
        const Run run = net.run(arguments);
        QCOMPARE(run.status, 64);
        QCOMPARE(run.out, QByteArray());
        // The reason has to name what is wrong with this very query, not only that it was refused.
        QVERIFY2(run.err.startsWith("kestova-whois: ") && run.err.contains(says), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QCOMPARE(anything.connectionCount(), 0);
        QCOMPARE(net.registry.connectionCount(), 0);
    }

    // Space no registry holds is answered by the program; --explain names no server.
    void localAnswers_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("rfc");
        QTest::newRow("private IPv4") << "10.1.2.3" << QByteArray("RFC 1918");
        // fd00::1 lies in fc00::/7, the range for unique local addresses.
        QTest::newRow("unique local IPv6") << "fd00::1" << QByteArray("RFC 4193");
        // 64512 is the first of the 16-bit AS numbers set aside for private use, so this row tests
        // the lower edge.
        QTest::newRow("private AS number") << "AS64512" << QByteArray("RFC 6996");
    }

    void localAnswers()
    {
        QFETCH(QString, query);
        QFETCH(QByteArray, rfc);
        Network net;
        // Gives the registry defaults for handles and addresses. Without them the queries would
        // have no server anyway, and the count of zero connections would prove nothing.
        net.list.exact(QStringLiteral("127.0.0.2"), net.registry.port())
            .domains({QStringLiteral("\\.test")})
            .handles({QStringLiteral("default")})
            .ipBlocks({QStringLiteral("default")});
        const Run explained = net.run({QStringLiteral("--explain"), QStringLiteral("-c"), net.listFile(), query});
        QCOMPARE(explained.status, 0);
        // The space after the query makes sure it stands there whole and is followed by an
        // explanation.
        QVERIFY2(explained.out.startsWith("server: none\nlocal: " + query.toUtf8() + " "), explained.out.constData());
        QVERIFY(explained.out.contains(rfc));
        // Before the dates there are just the "server" and the "local" line.
        QCOMPARE(withoutDates(explained.out).count('\n'), 2);

        const Run looked = net.run({QStringLiteral("-c"), net.listFile(), query});
        QCOMPARE(looked.status, 0);
        // The heading takes the place of a server's address, since no server was asked.
        QVERIFY2(looked.out.startsWith("[local answer]\n" + query.toUtf8() + " "), looked.out.constData());
        QVERIFY(looked.out.contains(rfc));
        QCOMPARE(net.registry.connectionCount(), 0);
    }

    // --explain says which protocol comes first and why, and the RDAP address
    // asked first; a host name is asked as its registered domain.
    void explainProtocolOrder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("auto, gTLD") << QStringList{"www.example.dev"}
            << QByteArray("query: example.dev\norder: rdap, whois\nreason: RDAP first: .dev is a generic top-level "
                          "domain with an RDAP service\nurl: https://pubapi.registry.google/rdap/domain/example.dev\n");
        // Choosing WHOIS puts it first but keeps RDAP as the second way, and no address or reason
        // is expected after the order.
        QTest::newRow("whois") << QStringList{"--protocol", "whois", "www.example.dev"}
            << QByteArray("query: example.dev\norder: whois, rdap\n");
        // The protocol is given in capitals and still accepted. Unlike the choice of WHOIS, this
        // one leaves no second protocol.
        QTest::newRow("rdap") << QStringList{"--protocol", "RDAP", "example.dev"}
            << QByteArray("order: rdap\nreason: RDAP only, as chosen\n"
                          "url: https://pubapi.registry.google/rdap/domain/example.dev\n");
    }
    void explainProtocolOrder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        Network net;
        // Gives .dev a WHOIS server, so that "whois" has its place in the order.
        net.list.exact(QStringLiteral("127.0.0.2"), net.registry.port()).domains({QStringLiteral("\\.dev")});
        const Run explained = net.run(QStringList{QStringLiteral("--explain"), QStringLiteral("-c"), net.listFile()}
                                      + arguments);
        QCOMPARE(explained.status, 0);
        // The dates of the data come last.
        QVERIFY2(withoutDates(explained.out).endsWith(expected),
                 explained.out.constData());
        // Explaining the route must not contact the server it names.
        QCOMPARE(net.registry.connectionCount(), 0);
    }

    // --explain names the dates of the data it routes by; a bootstrap older
    // than six months is said on standard error, once a day.
    void dataDates_data()
    {
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("outdated");
        QTest::newRow("recent") << 10 << false;
        // 400 days is well past six months, so the row does not depend on how long the months are.
        QTest::newRow("outdated") << 400 << true;
    }
    void dataDates()
    {
        QFETCH(int, ageDays);
        QFETCH(bool, outdated);
        Network net;
        // Counted back from today, so the two rows keep their ages whenever the test runs.
        const QDateTime published = QDateTime(QDate::currentDate().addDays(-ageDays), QTime(2, 0), Qt::UTC);
        const QString stamp = published.toString(Qt::ISODate);
        // This folder is inside the private home, so the data applies to the runs of this test
        // only.
        const QString folder = net.home.filePath(QStringLiteral("config/BRONSK/KestovaPro/rdap"));
        QVERIFY(QDir().mkpath(folder));
        QFile refreshed(folder + QStringLiteral("/dns.json"));
        QVERIFY(refreshed.open(QIODevice::WriteOnly));
        // The smallest useful bootstrap: a publication date and one service for .test.
        refreshed.write(QStringLiteral("{\"version\":\"1.0\",\"publication\":\"%1\",\"services\":"
                                       "[[[\"test\"],[\"https://rdap.example.net/\"]]]}").arg(stamp).toUtf8());
        // Closed before the first run, so the program reads the complete file.
        refreshed.close();

        const QStringList arguments{QStringLiteral("--explain"), QStringLiteral("-c"), net.listFile(),
                                    QStringLiteral("example.test")};
        const Run first = net.run(arguments);
        QCOMPARE(first.status, 0);
        QVERIFY2(first.out.contains("list-date: "), first.out.constData());
        // The date is repeated as it stands in the file, together with the file's name, which
        // proves that this file is the one in use.
        QVERIFY2(first.out.contains(QStringLiteral("bootstrap-date: %1 (dns.json)").arg(stamp).toUtf8()),
                 first.out.constData());
        QCOMPARE(first.err.contains("more than six months ago"), outdated);
        // The second run follows on the same day, so the warning must stay away even for the
        // outdated data.
        const Run second = net.run(arguments);
        QVERIFY2(!second.err.contains("more than six months ago"), second.err.constData());
    }

    // The run's connections go through the proxy of --proxy, else of
    // ALL_PROXY; the proxy resolves the server's name.
    void proxyOfTheRun_data()
    {
        QTest::addColumn<bool>("fromEnvironment");
        QTest::newRow("--proxy") << false;
        QTest::newRow("ALL_PROXY") << true;
    }
    void proxyOfTheRun()
    {
        QFETCH(bool, fromEnvironment);
        Network net;
        FakeProxyServer proxy(loopback(4));
        // Names under .invalid do not exist in DNS. If the program tried to resolve the name
        // itself instead of leaving that to the proxy, the lookup would fail.
        const QString name = QStringLiteral("registry.through-proxy.invalid");
        // The proxy alone knows that this name stands for the registry's address.
        proxy.setRoute(name, net.registry.address());
        const QString url = QStringLiteral("socks5://%1:%2").arg(proxy.host()).arg(proxy.port());
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("%1:%2").arg(name).arg(net.registry.port()),
                              QStringLiteral("x.test")};
        // The variable is set in the test's own environment, from which the started program gets
        // it.
        if (fromEnvironment)
            qputenv("ALL_PROXY", url.toUtf8());
        else
            arguments = QStringList{QStringLiteral("--proxy"), url} + arguments;
        const Run run = net.run(arguments);
        // Removed right after the run and before the checks, because a failed check leaves the
        // function and the variable would then reach the tests that follow.
        qunsetenv("ALL_PROXY");
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains("Domain: x.test"), run.out.constData());
        // The proxy must have been asked once, by SOCKS5, and for the name rather than an address.
        QCOMPARE(proxy.targets(), QStringList{QStringLiteral("socks5 %1:%2").arg(name).arg(net.registry.port())});
    }

    void helpAndVersion()
    {
        Network net;
        const Run help = net.run({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("--explain"));
        const Run version = net.run({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        // The full text is compared, so this line changes with each new version or build number.
        QCOMPARE(version.out, QByteArray("kestova-whois 2.0 (build 317)\n"));
    }

    void explainMakesNoTraffic_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("out");
        const QString get = QStringLiteral("httpget");
        // Special-use names and handles are never asked of RDAP.
        QTest::newRow("domain") << "www.x.test" << get << "/w" << QByteArray("server: 127.0.0.2:%port\nquery: www.x.test\norder: whois\n");
        // The name is shown in the ASCII form in which it would be sent.
        QTest::newRow("international name")
            << QString::fromUtf8("bücher.test") << get << "/w" << QByteArray("server: 127.0.0.2:%port\nquery: xn--bcher-kva.test\norder: whois\n");
        // A handle goes to the gateway. The "query" line shows it in plain form, and the "target"
        // line as it would be sent, with the space as %20.
        QTest::newRow("gateway") << "a b" << get << "/w" << QByteArray("server: 127.0.0.5:80\nquery: h=a b\ntarget: /w?h=a%20b\norder: whois\n");
        // A gateway named by a whole URL is asked there, not at the record's host.
        QTest::newRow("gateway at a URL")
            << "a b" << get << "https://gw.example:8443/cgi?src=k"
            << QByteArray("server: gw.example:8443\nquery: h=a b\ntarget: /cgi?src=k?h=a%20b\norder: whois\n");
        // For a form the query moves from the address into the body, where a space is written as a
        // plus sign. Without a port in the URL the 80 of http applies.
        QTest::newRow("form gateway") << "a b" << "httppost" << "http://gw.example/post"
                                      << QByteArray("server: gw.example:80\nquery: h=a b\ntarget: /post\nbody: h=a+b\norder: whois\n");
    }

    void explainMakesNoTraffic()
    {
        QFETCH(QString, query);
        QFETCH(QString, type);
        QFETCH(QString, path);
        QFETCH(QByteArray, out);
        Network net;
        // No fake listens at this address and none is needed, since --explain only works out the
        // request.
        net.list.exact(QStringLiteral("127.0.0.5"), 80, type)
            .handles({QStringLiteral("default")})
            .text(QStringLiteral("path"), path)
            .text(QStringLiteral("handlequery"), QStringLiteral("h=%1"));
        const Run run = net.run({QStringLiteral("--explain"), QStringLiteral("-c"), net.listFile(), query});
        QCOMPARE(run.status, 0);
        // The whole text before the dates is compared, so an additional line would fail the row
        // too.
        QCOMPARE(withoutDates(run.out), out.replace("%port", QByteArray::number(net.registry.port())));
        QCOMPARE(net.registry.connectionCount(), 0);
    }

    void synopsisFollowsTheAnswers()
    {
        // 127.0.0.1 reverse-resolves through the hosts file, so no DNS query
        // leaves the machine; the routing service is a loopback fake.
        Network net;
        FakeWhoisServer routing(loopback(4));
        // The organisation holds markup on purpose, for the check near the end of the test.
        routing.setDefaultReply(FakeWhoisReply::answer(
            "Origin-AS: 64500\nPrefix: 127.0.0.0/8\nOrg-Name: <b>Loopback</b> Org\n"
            "City: Testville\nCountry: ZZ\nLatitude: 1.5\nLongitude: 2.5\n"));
        // The temporary QSettings writes the file when it is destroyed at the end of this
        // statement, in time for the run.
        QSettings(net.settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("synopsis/routingserver"),
                      QStringLiteral("%1:%2").arg(routing.host()).arg(routing.port()));

        const Run run = net.run({QStringLiteral("--synopsis"), QStringLiteral("-s"),
                                 QStringLiteral("%1:%2").arg(net.registrar.host()).arg(net.registrar.port()),
                                 QStringLiteral("-c"), net.listFile(), QStringLiteral("127.0.0.1")});
        QCOMPARE(run.status, 0);
        const QString out = QString::fromUtf8(run.out);
        // The answer first, then the sections in order, as text.
        QVERIFY2(out.startsWith(QStringLiteral("[%1]\nRegistrant: someone\n").arg(net.registrar.host())),
                 qPrintable(out));
        // A missing title gives -1, so the check below covers presence and order: DNS after the
        // answer, ROUTING after DNS.
        const qsizetype dns = out.indexOf(QStringLiteral("DNS"));
        const qsizetype routingTitle = out.indexOf(QStringLiteral("ROUTING"));
        QVERIFY2(dns > 0 && routingTitle > dns, qPrintable(out));
        // The name comes from the reverse lookup of 127.0.0.1.
        QVERIFY2(out.contains(QStringLiteral("localhost")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("64500")), qPrintable(out));
        // Markup from the routing service is text, never markup.
        QVERIFY2(out.contains(QStringLiteral("<b>Loopback</b> Org")), qPrintable(out));
        // One run needs the routing service once, however many lines use its answer.
        QCOMPARE(routing.connectionCount(), 1);
    }

    void synopsisInJson()
    {
        Network net;
        FakeWhoisServer routing(loopback(4));
        // Only the origin is given, so this also shows that the section gets by without the other
        // fields.
        routing.setDefaultReply(FakeWhoisReply::answer("Origin-AS: 64501\n"));
        QSettings(net.settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("synopsis/routingserver"),
                      QStringLiteral("%1:%2").arg(routing.host()).arg(routing.port()));
        const Run run = net.run({QStringLiteral("--json"), QStringLiteral("--synopsis"),
                                 QStringLiteral("-c"), net.listFile(), QStringLiteral("127.0.0.1")});
        const QJsonObject object = QJsonDocument::fromJson(run.out).object();
        // In JSON the synopsis is a single string beside the answers. The AS number in it can only
        // have come from the routing fake.
        QVERIFY2(object.value(QStringLiteral("synopsis")).toString().contains(QStringLiteral("64501")),
                 run.out.constData());
    }

    void settingsOfTheWindowApply_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<int>("registryConnections");
        // The registry is asked first and has no match, and only then the fallback server: one
        // connection to the registry. In the exclusive row below the fallback is asked instead of
        // it, which gives none.
        QTest::newRow("fallback server") << false << 1;
        QTest::newRow("exclusive fallback server") << true << 0;
    }

    void settingsOfTheWindowApply()
    {
        QFETCH(bool, exclusive);
        QFETCH(int, registryConnections);
        Network net;
        FakeWhoisServer fallback(loopback(6));
        fallback.setDefaultReply(FakeWhoisReply::answer("from the fallback\n"));
        {
            // The inner scope ends the QSettings object, which writes the file before the program
            // is started.
            QSettings settings(net.settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("whois/fallbackserver"),
                              QStringLiteral("%1:%2").arg(fallback.host()).arg(fallback.port()));
            settings.setValue(QStringLiteral("whois/fallbackexclusive"), exclusive ? 1 : 0);
        }
        const Run run = net.run({QStringLiteral("-c"), net.listFile(), QStringLiteral("y.test")});
        QCOMPARE(run.status, 0);
        // The output is the same in both rows: the registry's "NO MATCH" is not shown once the
        // fallback has answered.
        QCOMPARE(run.out, QByteArray("[127.0.0.6]\nfrom the fallback\n\n"));
        QCOMPARE(net.registry.connectionCount(), registryConnections);
        // Waits until the fake has seen the connection close, so that the received query is
        // complete.
        QVERIFY(fallback.waitForClosed(1));
        QCOMPARE(fallback.received(), QList<QByteArray>{"y.test\r\n"});
    }

    void timeoutOptionOverridesTheStoredOne()
    {
        Network net;
        // The server accepts the query and never answers, so the time-out alone ends the lookup.
        net.registry.setReply("slow.test", FakeWhoisReply::silence());
        // Two minutes are stored, far more than the 20 seconds the run may take. Only the 2000 ms
        // of -t can end it in time.
        QSettings(net.settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("General/timeout"), 120000);
        // With the stored time-out the run would outlast the wait below.
        const Run run = net.run({QStringLiteral("-t"), QStringLiteral("2000"), QStringLiteral("-c"),
                                 net.listFile(), QStringLiteral("slow.test")},
                                20000);
        // A time-out counts as a failed lookup, with the same status as a refused connection.
        QCOMPARE(run.status, 2);
    }
};

KESTOVA_TEST_MAIN(TestCli)
#include "tst_cli.moc"
