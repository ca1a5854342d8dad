// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois --batch as a program against loopback registries and a
// registrar they refer to: rows in the order of the input, invalid lines,
// politeness towards each server, the cache, and a run killed halfway that
// goes on with the same --output.

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <memory>
#include <vector>

#include "AnswerKinds.h"
#include "CliHome.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "TestMain.h"

namespace {

using std::chrono::milliseconds;

// Registries of the zones .b0, .b1 ... that refer every name to one
// registrar; a list naming them; a home whose settings ask nothing of RDAP.
class Network
{
public:
    explicit Network(int zones, int delayMs = 0)
        : registrar(loopback(40))
    {
        for (int i = 0; i < zones; ++i) {
            // The servers are held by pointer, so a growing vector moves only the pointers and the
            // reference taken below stays good.
            registries.push_back(std::make_unique<FakeWhoisServer>(loopback(20 + i)));
            FakeWhoisServer &registry = *registries.back();
            FakeWhoisReply reply;
            reply.delayMs = delayMs;
            registry.setDefaultReply(reply);
            // The pattern is anchored at the end, so zone 1 takes names ending in .b1 and no
            // others. The captured group of the referral pattern is the host that the lookup goes
            // on to.
            list.exact(registry.host(), registry.port())
                .domains({QStringLiteral("\\.b%1$").arg(i)})
                .referrals({QStringLiteral("Registrar WHOIS Server: (\\S+)")});
        }
        // The registrar has no domain pattern, so no name leads to it directly and it is reached
        // through a referral alone. The referral text gives a host without a port, and this entry
        // ties that host to the port the fake listens on.
        list.exact(registrar.host(), registrar.port());
        // Has to match the text that free() sends. If the two drift apart, a free name no longer
        // comes out as available.
        list.notFound({QStringLiteral("^No match for")});
        // QSettings writes its file at the latest when it is destroyed, here at the end of the
        // constructor, so the values are on disk before a test starts the program.
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("rdap/fallback"), 0);
        settings.setValue(QStringLiteral("rdap/bootstrapurl"), QString());
        settings.setValue(QStringLiteral("rdap/redirector"), QString());
    }

    // name is registered: its registry refers it to the registrar.
    void registered(const QString &name, int delayMs = 0)
    {
        const QByteArray upper = name.toUpper().toLatin1();
        // The two answers are split on purpose: the dates come from the registry only, the
        // registrar's name and the name server from the registrar only. A row that has all of
        // them, as registeredRow() expects, shows that the referral was followed and both answers
        // were merged.
        FakeWhoisReply reply = FakeWhoisReply::answer(
            "Domain Name: " + upper + "\r\nRegistrar WHOIS Server: 127.0.0.40\r\n"
            "Creation Date: 2001-02-03T04:05:06Z\r\nRegistry Expiry Date: 2030-01-02T03:04:05Z\r\n");
        // Only the registry's reply is delayed; the registrar answers without a delay.
        reply.delayMs = delayMs;
        registryOf(name).setReply(name.toLatin1(), reply);
        registrar.setReply(name.toLatin1(), FakeWhoisReply::answer("Domain Name: " + upper
                                                                   + "\r\nRegistrar: Example Registrar\r\n"
                                                                     "Name Server: NS1.EXAMPLE.NET\r\n"));
    }
    void free(const QString &name)
    {
        // The text holds no referral, so a free name costs one connection where a registered one
        // costs two.
        registryOf(name).setReply(name.toLatin1(),
                                  FakeWhoisReply::answer("No match for \"" + name.toUpper().toLatin1() + "\".\r\n"));
    }

    // Takes the digits after the last ".b" as the index, so "k5.b1" gives registry 1. A zone
    // beyond those built makes at() throw; a name without ".b" and a number gives index 0.
    FakeWhoisServer &registryOf(const QString &name)
    {
        return *registries.at(name.section(QLatin1String(".b"), -1).toInt());
    }

    // The file is closed when out goes out of scope, so its content is complete by the time the
    // caller has the path.
    QString file(const QString &name, const QByteArray &content) const
    {
        const QString path = home.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(content);
        return path;
    }
    // Writes the list afresh on each call. A test that adds servers to list must therefore do so
    // before it calls arguments(). An empty path means that the list could not be written.
    QString listFile() const
    {
        const QString path = home.filePath(QStringLiteral("list.xml"));
        return list.writeTo(path) ? path : QString();
    }
    // The extra options go after the input, so every test shares the same beginning of the command
    // line.
    QStringList arguments(const QString &input, const QStringList &more = {}) const
    {
        return QStringList{QStringLiteral("-c"), listFile(), QStringLiteral("--batch"), input} + more;
    }

    // Every query line the fakes received, registrar included.
    QStringList asked() const
    {
        // Lines are grouped by server, not by time. A registry's line is the bare name while the
        // registrar's gets the prefix "registrar ", so counting a bare name counts the questions
        // to its registry alone.
        QStringList lines;
        for (const auto &registry : registries) {
            for (const QByteArray &bytes : registry->received())
                lines << QString::fromLatin1(bytes.trimmed());
        }
        for (const QByteArray &bytes : registrar.received())
            lines << QStringLiteral("registrar ") + QString::fromLatin1(bytes.trimmed());
        return lines;
    }
    // Counts since the servers started, over all runs of the program, so a test compares two
    // readings to learn what one run added.
    int connections() const
    {
        int count = registrar.connectionCount();
        for (const auto &registry : registries)
            count += registry->connectionCount();
        return count;
    }

    CliHome home;
    std::vector<std::unique_ptr<FakeWhoisServer>> registries;
    FakeWhoisServer registrar;
    ServerListBuilder list;
};

// A file that does not exist yet reads as empty, which lets a test poll for output before the
// program has created it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first field of each CSV row after the header.
QStringList queriesOf(const QByteArray &csv)
{
    // Splitting at the first comma is enough because no query in these tests contains one. Empty
    // content gives an empty list, since the loop starts after the header.
    QStringList queries;
    const QList<QByteArray> lines = csv.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            queries << QString::fromUtf8(lines.at(i).split(',').first());
    }
    return queries;
}

// Nine columns, so a row has eight commas even where nothing is known. The rows below depend on
// this order.
const QByteArray header = "query,status,server,registrar,created,updated,expires,nameservers,error\n";

QByteArray registeredRow(const QByteArray &name)
{
    // The server column names the registrar, the last server asked. The field for updated stays
    // empty as neither answer gives such a date, and the name server is expected in lower case
    // although the registrar sends it in capitals.
    return name + ",registered,127.0.0.40,Example Registrar,2001-02-03T04:05:06Z,,2030-01-02T03:04:05Z,"
                  "ns1.example.net,\n";
}

} // namespace

// Each test function that runs the program builds its own Network, so replies, recorded questions
// and connection counts do not carry over from one test to the next.
class TestCliBatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsFollowTheInput()
    {
        Network net(2);
        for (const char *name : {"b.b1", "a.b0", "c.b1"})
            net.registered(QString::fromLatin1(name));
        net.free(QStringLiteral("free.b0"));
        // Eleven lines that give seven rows. The comment, the empty line, "  A.B0" (a.b0 again
        // once trimmed and lower-cased) and the second b.b1 add none. The line with only a
        // no-break space is not taken for an empty one: it gets a row as invalid.
        const QString input = net.file(QStringLiteral("in.txt"),
                                       "# portfolio\nb.b1\na.b0\nfree.b0\n\n  A.B0\nbad\x07.b0\n"
                                       "\xC2\xA0\nc.b1\nb.b1\n" + QByteArray(256, 'x') + "\n");
        const CliRun run = net.home.run(net.arguments(input, {QStringLiteral("--interval"), QStringLiteral("0")}));
        // Short of an answer for each: the counts by status.
        QCOMPARE(run.err, QByteArray("kestova-whois: 7 queries: 1 available, 3 invalid, 3 registered\n"));
        // A repeated name keeps the place and spelling of its first line. Text that cannot be
        // shown as it came is made printable: the control byte appears as the four characters
        // \x07, and the line of 256 characters is cut to 255 with an ellipsis after them.
        QCOMPARE(run.out,
                 header + registeredRow("b.b1") + registeredRow("a.b0")
                     + "free.b0,available,127.0.0.20,,,,,,\n"
                       "bad\\x07.b0,invalid,,,,,,,the line holds control characters\n"
                       "\xC2\xA0,invalid,,,,,,,the line is empty once its spaces are trimmed\n"
                     + registeredRow("c.b1") + QByteArray(255, 'x') + "\xE2\x80\xA6"
                     + ",invalid,,,,,,,the line is longer than 255 characters\n");
        QCOMPARE(run.status, 1); // invalid lines got no answer
        // b.b1 stands twice in the input but its registry was asked once, so duplicates are
        // dropped before the lookup and not just in the output.
        QCOMPARE(net.asked().count(QStringLiteral("b.b1")), 1);

        const QString clean = net.file(QStringLiteral("clean.txt"), "b.b1\nfree.b0\n");
        // The names were answered by the run before in the same home, hence --refresh. With no
        // invalid line left the status is 0, which also shows that an available name counts as
        // answered.
        const CliRun answered = net.home.run(net.arguments(clean, {QStringLiteral("--refresh")}));
        QCOMPARE(answered.status, 0);
        // The header and two rows.
        QCOMPARE(answered.out.count('\n'), 3);
    }

    // A batch where every lookup failed on the network ends as a network
    // failure; one with a name no server knows, with nothing learned of it.
    // Neither is "available".
    void nothingLearned_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        // Status 2 needs every lookup to have failed; the next row swaps one failure for a name
        // without a server and gets 1.
        QTest::newRow("every one failed") << QByteArray("a.dead\nb.dead\n") << 2
                                          << QByteArray("kestova-whois: 2 queries: 2 failed\n");
        QTest::newRow("failed and no service") << QByteArray("a.dead\nnosuch.zzzz\n") << 1
                                               << QByteArray("kestova-whois: 2 queries: 1 failed, 1 no_service\n");
    }

    void nothingLearned()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        Network net(1);
        // Nothing listens on this port, so names under .dead fail at the connection. The entry is
        // added before arguments() writes the list. nosuch.zzzz matches no pattern at all, which
        // makes it no_service instead.
        net.list.exact(QStringLiteral("127.0.0.9"), closedPort(loopback(9))).domains({QStringLiteral("\\.dead$")});
        const QString file = net.file(QStringLiteral("in.txt"), input);
        const CliRun run = net.home.run(net.arguments(file, {QStringLiteral("--format"), QStringLiteral("jsonl")}));
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, err);
        // JSON lines have no header, so each line is a row. Without trimmed() the final newline
        // would add an empty last element.
        for (const QByteArray &line : run.out.trimmed().split('\n')) {
            const QJsonObject row = QJsonDocument::fromJson(line).object();
            const QString query = row.value(QStringLiteral("query")).toString();
            QCOMPARE(row.value(QStringLiteral("status")).toString(),
                     query.endsWith(QLatin1String(".dead")) ? QStringLiteral("failed") : QStringLiteral("no_service"));
        }
    }

    void jsonLines()
    {
        Network net(1);
        net.registered(QStringLiteral("a.b0"));
        // The escape \x01 ends at the y because y is no hexadecimal digit; a letter from a to f
        // there would become part of the escape.
        const QString input = net.file(QStringLiteral("in.txt"), "a.b0\nx\x01y\n");
        const CliRun run = net.home.run(net.arguments(input, {QStringLiteral("--format"), QStringLiteral("jsonl")}));
        // One invalid line is enough for status 1, although the other query was answered.
        QCOMPARE(run.status, 1);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QJsonObject domain = QJsonDocument::fromJson(lines.at(0)).object();
        QCOMPARE(domain.value(QStringLiteral("query")).toString(), QStringLiteral("a.b0"));
        QCOMPARE(domain.value(QStringLiteral("status")).toString(), QStringLiteral("registered"));
        QCOMPARE(domain.value(QStringLiteral("registrar")).toString(), QStringLiteral("Example Registrar"));
        QCOMPARE(domain.value(QStringLiteral("server")).toString(), QStringLiteral("127.0.0.40"));
        // isNull() is false for a key that is absent, so this asks for the key to be present with
        // the value null, not just for an error to be missing.
        QVERIFY(domain.value(QStringLiteral("error")).isNull());
        // A field that the CSV header does not have. The replies give no such number, so only the
        // presence of the key is checked.
        QVERIFY(domain.contains(QStringLiteral("registrar_iana_id")));
        const QJsonObject invalid = QJsonDocument::fromJson(lines.at(1)).object();
        QCOMPARE(invalid.value(QStringLiteral("status")).toString(), QStringLiteral("invalid"));
        // After JSON decoding the query still holds the visible escape of four characters and not
        // the control byte itself.
        QCOMPARE(invalid.value(QStringLiteral("query")).toString(), QStringLiteral("x\\x01y"));
        QVERIFY(invalid.value(QStringLiteral("registrar")).isNull());
    }

    // In a batch each kind of answer gets the verdict it gets alone. A
    // refusal is asked again later, so refusals are left to single lookups;
    // these registries write ASCII.
    void answerKinds()
    {
        Network net(1);
        QByteArray input;
        QHash<QString, QString> wanted;
        for (const AnswerKinds::Kind &kind : AnswerKinds::kinds) {
            const QByteArray text = kind.text();
            // The two decodings differ as soon as the text has a byte above 0x7F, so the
            // comparison drops every answer that is not plain ASCII.
            if (kind.exitStatus == 3 || QString::fromUtf8(text) != QString::fromLatin1(text))
                continue;
            // The table's names end in .test, which no registry here serves. Moving them to .b0
            // sends them all to the one registry of this Network.
            const QString query = QString::fromLatin1(kind.name).replace(QStringLiteral(".test"), QStringLiteral(".b0"));
            // The name inside the answer is changed as well, so that the record still speaks of
            // the name that was asked.
            net.registryOf(query).setReply(query.toLatin1(),
                                           FakeWhoisReply::answer(QByteArray(text).replace(kind.name, query.toLatin1())));
            input += query.toLatin1() + '\n';
            wanted.insert(query, QString::fromLatin1(kind.status));
        }
        // Guards against a filter that skips nearly everything and leaves the loop below with
        // little to check.
        QVERIFY(wanted.size() >= 8);
        const CliRun run = net.home.run(net.arguments(net.file(QStringLiteral("in.txt"), input),
                                                      {QStringLiteral("--interval"), QStringLiteral("0")}));
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        // One row for each query and the header. This comes first because the loop below looks
        // only at the rows that are there.
        QCOMPARE(lines.size(), wanted.size() + 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).split(',');
            const QString query = QString::fromLatin1(fields.value(0));
            // The query is joined to both sides so that a mismatch prints the name it belongs to.
            // A row for a query never asked is caught too, as wanted gives an empty status for it.
            QCOMPARE(QString::fromLatin1(fields.value(1)) + QLatin1Char(' ') + query, wanted.value(query) + QLatin1Char(' ') + query);
        }
    }

    // A name the registry keeps is neither free nor registered in its row.
    void reservedNameHasItsOwnStatus()
    {
        Network net(1);
        net.registryOf(QStringLiteral("kept.b0"))
            .setReply("kept.b0", FakeWhoisReply::answer("Domain kept.b0 is reserved by the registry.\r\n"));
        const QString input = net.file(QStringLiteral("in.txt"), "kept.b0\n");
        const CliRun run = net.home.run(net.arguments(input, {QStringLiteral("--interval"), QStringLiteral("0")}));
        // 17 characters are "kept.b0" (7), "reserved" (8) and the two commas after them. The
        // closing comma makes sure that the status is the whole field.
        QCOMPARE(run.out.split('\n').value(1).left(17), QByteArray("kept.b0,reserved,"));
    }

    // Every server, the registrar that all names are referred to included,
    // sees one connection at a time and 200 ms at least between two.
    void politeToEveryServer()
    {
        Network net(3);
        QByteArray input;
        // Twelve names dealt over three zones give each registry four visits and the registrar all
        // twelve.
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("n%1.b%2").arg(i).arg(i % 3);
            net.registered(name);
            input += name.toLatin1() + '\n';
        }
        // Eight jobs are more than the four servers, so lookups compete for the same server and
        // only the program's own limits keep them apart. The registrar's twelve visits alone need
        // 11 x 200 ms, at least 2.2 s.
        const CliRun run = net.home.run(net.arguments(net.file(QStringLiteral("in.txt"), input),
                                                      {QStringLiteral("--interval"), QStringLiteral("200"),
                                                       QStringLiteral("--jobs"), QStringLiteral("8")}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.count('\n'), 13);
        std::vector<const LoopbackServerThread *> servers{&net.registrar};
        for (const auto &registry : net.registries)
            servers.push_back(registry.get());
        for (const LoopbackServerThread *server : servers) {
            const QList<LoopbackServerThread::Visit> visits = server->visits();
            // The exact number matters: with fewer than two visits the loop below would have
            // nothing to compare.
            QCOMPARE(visits.size(), server == &net.registrar ? 12 : 4);
            for (qsizetype i = 1; i < visits.size(); ++i) {
                // The next connection opens only once the one before has closed, so no two
                // overlap. The gap in the check after this is measured from opening to opening.
                QVERIFY2(visits.at(i).opened >= visits.at(i - 1).closed, qPrintable(server->host()));
                QVERIFY2(visits.at(i).opened - visits.at(i - 1).opened >= milliseconds(200),
                         qPrintable(server->host()));
            }
        }
    }

    void secondBatchWithinTheCacheAgeSendsNothing()
    {
        Network net(2);
        QByteArray input;
        for (const char *name : {"a.b0", "b.b1", "c.b0"}) {
            net.registered(QString::fromLatin1(name));
            input += QByteArray(name) + '\n';
        }
        net.free(QStringLiteral("free.b1"));
        input += "free.b1\n";
        const QStringList arguments = net.arguments(net.file(QStringLiteral("in.txt"), input),
                                                    {QStringLiteral("--interval"), QStringLiteral("0")});
        const CliRun first = net.home.run(arguments);
        QCOMPARE(first.status, 0);
        const int connections = net.connections();
        // Three registered names at two connections each, registry and registrar, and one for the
        // free name: 3 x 2 + 1 = 7.
        QCOMPARE(connections, 7);
        const CliRun second = net.home.run(arguments);
        QCOMPARE(second.status, 0);
        // The whole output is compared, so a row made from the cache must equal the one made from
        // fresh answers, its server column included.
        QCOMPARE(second.out, first.out);
        QCOMPARE(net.connections(), connections);
    }

    // Killed halfway and run again with the same --output: one row per
    // query in the end, and nothing answered before the kill is asked again.
    // The cache is off, so only the file and the run's records carry it on.
    void killedRunGoesOn()
    {
        Network net(4);
        QByteArray input;
        QStringList names;
        for (int i = 0; i < 24; ++i) {
            const QString name = QStringLiteral("k%1.b%2").arg(i).arg(i % 4);
            // The delay stretches the run so that the kill can land in the middle: 24 names at 60
            // ms over two jobs take at least 720 ms.
            net.registered(name, 60);
            names << name;
            input += name.toLatin1() + '\n';
        }
        // The temporary is destroyed at the end of the statement, which writes the value before
        // the program starts. The keys set by Network stay as they are.
        QSettings(net.home.settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("store/cachemaxage"), 0);
        const QString output = net.home.filePath(QStringLiteral("out.csv"));
        const QStringList arguments = net.arguments(net.file(QStringLiteral("in.txt"), input),
                                                    {QStringLiteral("--output"), output, QStringLiteral("--jobs"),
                                                     QStringLiteral("2"), QStringLiteral("--interval"),
                                                     QStringLiteral("0")});
        // The process is started by hand because the test has to act while it is still running.
        QProcess process;
        net.home.prepare(process);
        process.start(QStringLiteral(KESTOVA_WHOIS_PATH), arguments);
        QVERIFY(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Waits for rows in the file and not for a fixed time, so slow machines still get a kill
        // in mid-run. After 20 s it gives up, and the check on the number of rows fails.
        while (queriesOf(readFile(output)).size() < 8 && waited.elapsed() < 20000)
            QThread::msleep(5);
        process.kill(); // SIGKILL
        QVERIFY(process.waitForFinished());
        // Read again after the process has ended, since rows may have been added between the last
        // poll and the kill.
        const QStringList written = queriesOf(readFile(output));
        // With all 24 rows written there would be nothing left to resume, and the checks below
        // would pass without proving anything.
        QVERIFY2(written.size() >= 8 && written.size() < 24, qPrintable(QString::number(written.size())));
        // Taken before the second run, because the servers go on adding to the same record.
        const QStringList askedBefore = net.asked();

        const CliRun run = net.home.run(arguments);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray());
        const QByteArray result = readFile(output);
        QVERIFY(result.startsWith(header));
        // Comparing with names checks three things at once: no query is missing, none has two
        // rows, and the order is that of the input across both runs.
        QCOMPARE(queriesOf(result), names);

        const QStringList askedAfter = net.asked().mid(0);
        QStringList askedAgain = askedAfter;
        // Removes one occurrence for each earlier question, which leaves those of the second run.
        // A name asked in both runs is listed twice in askedAfter, so it is still there once after
        // this.
        for (const QString &line : askedBefore)
            askedAgain.removeOne(line);
        for (const QString &line : std::as_const(askedAgain)) {
            // 10 is the length of "registrar ", the prefix that asked() adds, so a repeated
            // question to the registrar counts against a name just as one to its registry does.
            const QString query = line.startsWith(QLatin1String("registrar ")) ? line.mid(10) : line;
            QVERIFY2(!written.contains(query), qPrintable(query));
        }
        // Every query not written before the kill was asked after it.
        for (const QString &name : std::as_const(names)) {
            if (!written.contains(name))
                QVERIFY2(askedAgain.contains(name), qPrintable(name));
        }
    }

    // A file that holds rows of another input is not the output of this one.
    void outputOfAnotherInputIsLeftAlone()
    {
        Network net(1);
        net.registered(QStringLiteral("a.b0"));
        const QString output = net.file(QStringLiteral("out.csv"), header + registeredRow("other.b0"));
        const CliRun run = net.home.run(net.arguments(net.file(QStringLiteral("in.txt"), "a.b0\n"),
                                                      {QStringLiteral("--output"), output}));
        QCOMPARE(run.status, 64);
        QVERIFY2(run.err.contains("is no row of a query of this input"), run.err.constData());
        // The old rows must survive unchanged, and the next check shows that the refusal comes
        // before any server is contacted.
        QCOMPARE(readFile(output), header + registeredRow("other.b0"));
        QCOMPARE(net.connections(), 0);
    }

    // On a terminal, standard error shows the progress; elsewhere (every
    // other test here) it stays empty.
    void progressOnATerminal()
    {
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("no script(1) to give the program a terminal");
        Network net(1);
        net.registered(QStringLiteral("a.b0"));
        net.registered(QStringLiteral("b.b0"));
        QStringList command{QStringLiteral(KESTOVA_WHOIS_PATH)};
        command << net.arguments(net.file(QStringLiteral("in.txt"), "a.b0\nb.b0\n"),
                                 {QStringLiteral("--interval"), QStringLiteral("0"), QStringLiteral("--output"),
                                  net.home.filePath(QStringLiteral("out.csv"))});
        // script takes the command as one string and hands it to a shell, so each word is quoted.
        // This holds as long as no word contains a single quote itself.
        for (QString &word : command)
            word = QLatin1Char('\'') + word + QLatin1Char('\'');
        QProcess process;
        net.home.prepare(process);
        // The option e makes script return the program's own exit status, which the check below
        // needs; f flushes its output as it comes, and q leaves out its own messages. The
        // recording goes to /dev/null as the same text is read from standard output.
        process.start(script, {QStringLiteral("-qfec"), command.join(QLatin1Char(' ')), QStringLiteral("/dev/null")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray terminal = process.readAllStandardOutput();
        // The carriage return shows that the progress line is redrawn in place. The rows go to a
        // file through --output, so they do not mix with it.
        QVERIFY2(terminal.contains("\r2/2 items, ") && terminal.contains(" left"), terminal.constData());
        QCOMPARE(queriesOf(readFile(net.home.filePath(QStringLiteral("out.csv")))),
                 (QStringList{QStringLiteral("a.b0"), QStringLiteral("b.b0")}));
    }

    void standardInput()
    {
        Network net(1);
        net.registered(QStringLiteral("a.b0"));
        // "-" stands for standard input, and the second argument of run() is what the program
        // reads there.
        const CliRun run = net.home.run(net.arguments(QStringLiteral("-")), "a.b0\n");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, header + registeredRow("a.b0"));
    }
};

KESTOVA_TEST_MAIN(TestCliBatch)
#include "tst_clibatch.moc"
