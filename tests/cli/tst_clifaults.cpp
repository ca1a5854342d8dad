// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois under bad conditions, run as a program against loopback
// fakes: output that cannot be written, a damaged user list, special files
// for --output, a time-out out of range, a server that trickles, control
// characters in answers, list ports that are no ports, CR LF answers under
// the list's trash patterns, and named servers as IPv6 addresses.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <sys/stat.h>

#include "CliHome.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "common/ServerAddress.h"
#include "config/ServerListCache.h"
#include "config/ServerListLocation.h"
#include "config/ServerListRecords.h"

namespace {

using Run = CliRun;

// A registry for .test on a fake, a list naming it, and a home whose
// settings ask nothing of RDAP.
class Network
{
public:
    // The fake stands on loopback address 2, and its host and port are read back from it for the
    // list, so the program is sent to the port the fake really has.
    Network()
        : registry(loopback(2))
    {
        registry.setReply("x.test", FakeWhoisReply::answer("Domain Name: x.test\r\nRegistrar: Example\r\n"));
        // A query with no reply of its own gets this line, and the list's notFound pattern below
        // matches it. In the batch rows y.test is therefore a free name unless a test sets a reply
        // for it.
        registry.setDefaultReply(FakeWhoisReply::answer("NO MATCH\r\n"));
        list.exact(registry.host(), registry.port()).domains({QStringLiteral("\\.test$")});
        list.notFound({QStringLiteral("^NO MATCH")});
        // The destructor of this local object writes the setting to the file as the constructor
        // ends, before a test can start the program.
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("rdap/fallback"), 0);
    }

    // Writes the list as it stands at the moment of the call, so a test adds its own records to
    // list first. A failed write gives an empty path.
    QString listFile()
    {
        const QString path = home.filePath(QStringLiteral("list.xml"));
        return list.writeTo(path) ? path : QString();
    }
    QString registryArgument() const { return QStringLiteral("%1:%2").arg(registry.host()).arg(registry.port()); }
    // Gives the path once all bytes are accepted, else an empty string; && binds tighter than ?:.
    // The file is closed as the function returns, before the program reads it. The name is fixed,
    // so a second call in one test replaces the first input.
    QString inputFile(const QByteArray &lines)
    {
        const QString path = home.filePath(QStringLiteral("in.txt"));
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size() ? path : QString();
    }
    // The temporary QSettings is destroyed at the end of the statement, which stores the value on
    // disk. Call this before run(), as the program is a separate process that reads the file.
    void setSetting(const QString &key, const QVariant &value)
    {
        QSettings(home.settingsFile(), QSettings::IniFormat).setValue(key, value);
    }

    Run run(const QStringList &arguments, int timeoutMs = 30000) { return home.run(arguments, {}, timeoutMs); }

    // A run whose standard output goes to path.
    Run runTo(const QString &path, const QStringList &arguments)
    {
        // The child writes straight to path, so out of the result stays empty here and tests judge
        // by status and err. A path such as /dev/full can thus stand in for standard output
        // itself.
        QProcess process;
        home.prepare(process);
        process.setStandardOutputFile(path);
        process.start(QStringLiteral(KESTOVA_WHOIS_PATH), arguments);
        // Closing the write end gives the child end of file on its standard input, so it cannot
        // sit waiting for input.
        process.closeWriteChannel();
        Run result;
        // A crash gives -2, which no expected exit status equals. When the 30 seconds run out,
        // status keeps its initial value and the child is killed.
        if (process.waitForFinished(30000))
            result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        else
            process.kill();
        // After a kill this waits until the child is really gone, so that its error output is
        // complete and no running process is destroyed. For a child that has already ended it
        // returns at once.
        process.waitForFinished();
        result.err = process.readAllStandardError();
        return result;
    }

    // Public, so that a test can change replies, records and settings between construction and the
    // run.
    CliHome home;
    FakeWhoisServer registry;
    ServerListBuilder list;
};

// A file that cannot be opened and an empty file look alike here, so callers compare the result
// with known content or check that it is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool holdsControl(const QByteArray &bytes, const QByteArray &allowed)
{
    for (const char c : bytes) {
        // Plain char may be signed. Without the cast the byte 0xEF of a UTF-8 sequence would be
        // -17, less than 0x20, and would count as a control character.
        const auto u = uchar(c);
        if ((u < 0x20 || u == 0x7f) && !allowed.contains(c))
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs a slot once for each row of its _data partner. Each run builds its own Network, so
// settings, lists and fakes do not carry over from one row to the next.
class TestCliFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows lost on a full disk are said, with the status of an I/O error.
    void standardOutputThatCannotBeWritten_data()
    {
        // REGISTRY and INPUT are placeholders. The fake's port and the path of the input file are
        // known once the test has its Network, after these rows are built.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("answer") << QStringList{"-s", "REGISTRY", "x.test"};
        QTest::newRow("json") << QStringList{"--json", "-s", "REGISTRY", "x.test"};
        QTest::newRow("batch") << QStringList{"--batch", "INPUT", "-s", "REGISTRY"};
        QTest::newRow("help") << QStringList{"--help"};
    }

    void standardOutputThatCannotBeWritten()
    {
        QFETCH(QStringList, arguments);
        // Every write to /dev/full fails with "no space left on device", which gives a full disk
        // without filling one. The device is not found on every platform.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("This system has no /dev/full.");
        Network net;
        // The replacement works inside each argument and leaves the others as they are, so the
        // help row passes through unchanged.
        arguments.replaceInStrings(QStringLiteral("REGISTRY"), net.registryArgument());
        arguments.replaceInStrings(QStringLiteral("INPUT"), net.inputFile("x.test\ny.test\n"));
        const Run run = net.runTo(QStringLiteral("/dev/full"), arguments);
        // 74 is EX_IOERR of sysexits.h.
        QCOMPARE(run.status, 74);
        QVERIFY2(run.err.contains("cannot write to standard output"), run.err.constData());
    }

    void outputFileThatCannotBeWritten()
    {
        Network net;
        // None of these folders is created beforehand, so the output file has no place to go.
        const QString output = net.home.filePath(QStringLiteral("no/such/folder/rows.csv"));
        const Run run = net.run({QStringLiteral("--batch"), net.inputFile("x.test\n"), QStringLiteral("--output"),
                                 output, QStringLiteral("-s"), net.registryArgument()});
        QCOMPARE(run.status, 74);
        QVERIFY2(run.err.contains("Cannot write"), run.err.constData());
    }

    // A FIFO stays a FIFO, and its reader gets every row once, in order.
    void fifoForOutputIsWrittenInPlace()
    {
        Network net;
        net.registry.setReply("y.test", FakeWhoisReply::answer("Domain Name: y.test\r\n"));
        const QString fifo = net.home.filePath(QStringLiteral("rows.fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess reader;
        // Opening a FIFO blocks until its other end is opened too, so cat must be running before
        // the program writes. It ends by itself when the last writer closes the FIFO.
        reader.start(QStringLiteral("cat"), {fifo});
        QVERIFY(reader.waitForStarted());
        const Run run = net.run({QStringLiteral("--batch"), net.inputFile("x.test\ny.test\n"), QStringLiteral("--output"),
                                 fifo, QStringLiteral("-s"), net.registryArgument()});
        // If the program failed before it opened the FIFO, cat would still be blocked in its own
        // open. Killing it lets the wait below end, and the status check then reports the real
        // failure.
        if (run.status != 0)
            reader.kill();
        QVERIFY(reader.waitForFinished(10000));
        QCOMPARE(run.status, 0);
        const QList<QByteArray> rows = reader.readAllStandardOutput().split('\n');
        // Header, x.test, y.test, and the empty piece that split() leaves after the last newline.
        // A row written twice would make five.
        QCOMPARE(rows.size(), 4);
        QVERIFY(rows.at(0).startsWith("query,status"));
        QVERIFY2(rows.at(1).startsWith("x.test,") && rows.at(2).startsWith("y.test,"), rows.at(1).constData());
        // The rows alone would not show whether the path had been replaced by a regular file, so
        // its type is looked up again after the run.
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // A list cut short by a crash is moved aside; the machine-wide list
    // takes its place, and the lookup is answered.
    void truncatedUserListIsMovedAside()
    {
        Network net;
        // Both places lie inside the test's home. The run below gets no -c, so the program has to
        // find the lists by itself.
        const QString user = net.home.filePath(QStringLiteral("config/BRONSK/KestovaPro/serverslist.xml"));
        const QString machine = net.home.filePath(QStringLiteral("etc/BRONSK/KestovaPro/serverslist.xml"));
        QVERIFY(net.list.writeTo(machine));
        const QByteArray whole = net.list.xml();
        QDir().mkpath(QFileInfo(user).absolutePath());
        QFile cut(user);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // Half of the XML ends in the middle of the document. The close() below puts the bytes on
        // disk before the program starts.
        cut.write(whole.left(whole.size() / 2));
        cut.close();

        const Run run = net.run({QStringLiteral("x.test")});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains("could not be read") && run.err.contains("corrupt-"), run.err.constData());
        QVERIFY(run.out.contains("Domain Name: x.test"));
        const QStringList aside = QDir(QFileInfo(user).absolutePath()).entryList({QStringLiteral("serverslist.xml.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        // The damaged file was moved, not just skipped: its old path now holds a byte-for-byte
        // copy of the machine-wide list.
        QCOMPARE(readFile(user), whole);

        // The second run finds a sound user list, so it must have nothing to say. A message here
        // would mean that the repair did not last.
        const Run again = net.run({QStringLiteral("x.test")});
        QCOMPARE(again.status, 0);
        QCOMPARE(again.err, QByteArray());
    }

    // The stored time-out outside the preferences' range is said once and
    // the nearest bound used; -t refuses such a value.
    void timeoutOutOfRange_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("used");
        QTest::newRow("days") << 999999999 << "900000";
        QTest::newRow("too short") << 5 << "2000";
        QTest::newRow("zero") << 0 << "2000";
    }

    void timeoutOutOfRange()
    {
        QFETCH(int, stored);
        QFETCH(QString, used);
        Network net;
        net.setSetting(AppSettings::keyName(AppSettings::Timeout), stored);
        const Run run = net.run({QStringLiteral("-c"), net.listFile(), QStringLiteral("x.test")});
        QCOMPARE(run.status, 0);
        // For the row "too short" this is the setting's key followed by =5, and the message must
        // go on to say that 2000 ms is used. Counting the text catches a warning that is given
        // twice.
        const QByteArray said = QStringLiteral("%1=%2").arg(AppSettings::keyName(AppSettings::Timeout)).arg(stored).toUtf8();
        QCOMPARE(run.err.count(said), 1);
        QVERIFY2(run.err.contains(QStringLiteral("%1 ms is used").arg(used).toUtf8()), run.err.constData());
    }

    void timeoutOptionOutOfRange_data()
    {
        QTest::addColumn<QString>("value");
        // Each value is one step outside the range of 2000 to 900000, so an off-by-one in either
        // bound shows.
        QTest::newRow("below") << "1999";
        QTest::newRow("above") << "900001";
    }

    void timeoutOptionOutOfRange()
    {
        QFETCH(QString, value);
        Network net;
        const Run run = net.run({QStringLiteral("-t"), value, QStringLiteral("-s"), net.registryArgument(),
                                 QStringLiteral("x.test")});
        // 64 is EX_USAGE of sysexits.h. The stored setting is corrected and the lookup goes on,
        // but a bad option ends the run, and the connection count shows that this happens before
        // any server is asked.
        QCOMPARE(run.status, 64);
        QVERIFY2(run.err.contains("from 2000 to 900000"), run.err.constData());
        QCOMPARE(net.registry.connectionCount(), 0);
    }

    // A line every 250 ms would hold the exchange for ever; -t 2000, the
    // shortest time-out, bounds all of it, and every form says the answer
    // was cut.
    void tricklingServerIsCutAtTheTimeout_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("text") << QStringList{"-s", "REGISTRY", "slow.test"} << QByteArray("[the answer was cut");
        QTest::newRow("json") << QStringList{"--json", "-s", "REGISTRY", "slow.test"} << QByteArray("\"cut\":true");
        QTest::newRow("batch") << QStringList{"--batch", "INPUT", "-s", "REGISTRY"}
                               << QByteArray("The answer was cut before its end");
    }

    void tricklingServerIsCutAtTheTimeout()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        Network net;
        // The line is 24 bytes long with its CR LF, so each drip is one whole line and about eight
        // arrive in 2000 ms. A time-out that started anew with each received byte would not fire
        // at gaps of 250 ms.
        FakeWhoisReply trickle = FakeWhoisReply::answer("Domain Name: slow.test\r\n");
        trickle.repeat = -1;
        trickle.dripBytes = 24;
        trickle.dripIntervalMs = 250;
        net.registry.setReply("slow.test", trickle);
        arguments.replaceInStrings(QStringLiteral("REGISTRY"), net.registryArgument());
        arguments.replaceInStrings(QStringLiteral("INPUT"), net.inputFile("slow.test\n"));
        // Without the bound the exchange would go on past this wait.
        const Run run = net.run(QStringList{QStringLiteral("-t"), QStringLiteral("2000")} + arguments, 15000);
        // A cut answer still counts as an answer: the status is 0, and the cut is told in the
        // output.
        QCOMPARE(run.status, 0);
        // The batch form is left out of this check and is judged by its message about the cut
        // alone.
        if (!arguments.contains(QStringLiteral("--batch")))
            QVERIFY2(run.out.contains("Domain Name: slow.test"), run.out.left(300).constData());
        QVERIFY2(run.out.contains(said), run.out.right(300).constData());
        QVERIFY(!run.out.contains("succesfully"));
    }

    // Control characters of an answer reach neither the terminal nor a
    // value; the raw answer stays exact.
    void controlCharactersInAnAnswer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QByteArray>("allowed"); // control characters the form may hold
        // EF BF BD is U+FFFD in UTF-8. The shown text puts this mark where the escape character
        // stood, while the facts, JSON and CSV rows expect the control characters dropped from the
        // value: Fake, NUL, Reg, 0x01, istrar becomes FakeRegistrar.
        QTest::newRow("shown") << QStringList{"-s", "REGISTRY", "x.test"} << QByteArray("\xEF\xBF\xBD]0;title") << QByteArray("\n");
        QTest::newRow("facts") << QStringList{"--facts", "-s", "REGISTRY", "x.test"}
                               << QByteArray("registrar: FakeRegistrar") << QByteArray("\n");
        QTest::newRow("json") << QStringList{"--json", "-s", "REGISTRY", "x.test"}
                              << QByteArray("\"registrar\":\"FakeRegistrar\"") << QByteArray("\n");
        QTest::newRow("csv") << QStringList{"--batch", "INPUT", "-s", "REGISTRY"} << QByteArray(",FakeRegistrar,")
                             << QByteArray("\n");
        // The length of 15 is given because the NUL would otherwise end the literal after "Fake".
        // The empty last column turns the control character check off, as raw output has to keep
        // them.
        QTest::newRow("raw") << QStringList{"--raw", "-s", "REGISTRY", "x.test"}
                             << QByteArray("Fake\0Reg\1istrar", 15) + "\r\nNote: \x1b]0;title\x07" << QByteArray();
    }

    void controlCharactersInAnAnswer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        QFETCH(QByteArray, allowed);
        Network net;
        // The NUL is added as a single char, since a string literal would be read up to it and no
        // further. The Note line holds the terminal sequences for setting the window title and for
        // red text.
        const QByteArray answer = QByteArray("Domain Name: x.test\r\nRegistrar: Fake") + '\0'
            + "Reg\1istrar\r\nNote: \x1b]0;title\x07\x1b[31mred\r\n";
        net.registry.setReply("x.test", FakeWhoisReply::answer(answer));
        arguments.replaceInStrings(QStringLiteral("REGISTRY"), net.registryArgument());
        arguments.replaceInStrings(QStringLiteral("INPUT"), net.inputFile("x.test\n"));
        const Run run = net.run(arguments);
        QCOMPARE(run.status, 0);
        // Percent-encoding keeps control bytes visible in a failure message and stops a NUL from
        // cutting it short.
        QVERIFY2(run.out.contains(expected), run.out.toPercentEncoding(" :,\"\n").constData());
        if (!allowed.isEmpty()) {
            QVERIFY2(!holdsControl(run.out, allowed), run.out.toPercentEncoding(" :,\"\n").constData());
            QVERIFY(!run.out.contains("\\u0000") && !run.out.contains("\\u001b"));
        }
    }

    // A port in the list that is no TCP port leaves its record out, said with
    // the server and the value in the words -s uses.
    void listPortOutOfRange_data()
    {
        QTest::addColumn<int>("port");
        // Cut down to 16 bits, 70000 would become 4464, a port that looks valid. The value has to
        // be checked before it is narrowed.
        QTest::newRow("beyond 16 bits") << 70000;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
    }

    void listPortOutOfRange()
    {
        QFETCH(int, port);
        Network net;
        // Added before listFile() writes the list. The record for .test stays beside it, so the
        // list as a whole is still usable.
        net.list.exact(QStringLiteral("whois.bad.example"), port).domains({QStringLiteral("\\.bad$")});
        const Run run = net.run({QStringLiteral("--explain"), QStringLiteral("-c"), net.listFile(), QStringLiteral("y.bad")});
        QString why;
        // The expected words come from the parser itself, so the test follows a change of wording
        // and still requires the list and -s to say the same.
        QVERIFY(!ServerAddress::parsePort(QString::number(port), &why));
        QVERIFY2(run.err.contains("whois.bad.example") && run.err.contains(why.toUtf8()), run.err.constData());
        QVERIFY2(!run.out.contains("whois.bad.example"), run.out.constData());

        const Run named = net.run({QStringLiteral("-s"), QStringLiteral("whois.bad.example:%1").arg(port),
                                   QStringLiteral("y.bad")});
        QCOMPARE(named.status, 64);
        QVERIFY2(named.err.contains(why.toUtf8()), named.err.constData());
    }

    // The .org answer as the registry sends it, CR LF and all, through the
    // shipped list's .org trash patterns: the notice goes, the record stays.
    // A pattern that would take every record line is not applied.
    void trashPatternsKeepTheRecord_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("trash"); // empty: the shipped .org server's
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QByteArray>("removed");
        QTest::addColumn<bool>("unfiltered");
        // A missing corpus file gives an empty answer, which the test refuses at its start instead
        // of passing on nothing.
        QTest::newRow(".org with CR LF") << readFile(QStringLiteral(KESTOVA_SOURCE_DIR "/tests/fuzz/corpus/facts/slashdot.org"))
                                         << QStringList() << QByteArray("Domain Name:SLASHDOT.ORG")
                                         << QByteArray("Access to .ORG WHOIS information") << false;
        // With (?s) the dot also matches line ends, so this pattern runs from the notice to the
        // end of the answer and takes both record lines with it. The record must survive and the
        // message must be given.
        QTest::newRow("greedy pattern")
            << QByteArray("TERMS OF USE: read them\r\n\r\nDomain Name: x.test\r\nRegistrar: Example\r\n")
            << QStringList{"(?s)TERMS OF USE.*"} << QByteArray("Domain Name: x.test") << QByteArray() << true;
    }

    void trashPatternsKeepTheRecord()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, trash);
        QFETCH(QByteArray, kept);
        QFETCH(QByteArray, removed);
        QFETCH(bool, unfiltered);
        QVERIFY(!answer.isEmpty());
        if (trash.isEmpty()) {
            QString why;
            const auto shipped = ServerListCache::read(ServerListLocation::shippedListPath(), &why);
            QVERIFY2(shipped, qPrintable(why));
            for (const ServerRecord &server : shipped->exact) {
                if (server.name == QLatin1String("whois.publicinterestregistry.org"))
                    trash = server.trashMasks;
            }
            // If the shipped list no longer held this server, the test would go on with no
            // patterns at all, so that is made a failure here.
            QVERIFY(!trash.isEmpty());
        }
        Network net;
        // A second fake on its own address, so that the .org record does not share a server with
        // the .test record. Its default reply answers whatever form the query takes.
        FakeWhoisServer org(loopback(5));
        org.setDefaultReply(FakeWhoisReply::answer(answer));
        net.list.exact(org.host(), org.port()).domains({QStringLiteral("\\.org$")}).trash(trash);
        const Run run = net.run({QStringLiteral("-v"), QStringLiteral("-c"), net.listFile(), QStringLiteral("slashdot.org")});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(kept), run.out.constData());
        if (!removed.isEmpty())
            QVERIFY2(!run.out.contains(removed), run.out.constData());
        // Compared in both directions: the greedy pattern must bring the message, and the shipped
        // patterns must not.
        QCOMPARE(run.err.contains("would remove every record line"), unfiltered);
    }

    // A bracketed IPv6 address with its port names the server.
    void namedServerByIpv6Address()
    {
        FakeWhoisServer v6{QHostAddress(QHostAddress::LocalHostIPv6)};
        // Port 0 is taken to mean that the fake could not listen on ::1.
        if (v6.port() == 0)
            QSKIP("This machine has no IPv6 loopback.");
        v6.setDefaultReply(FakeWhoisReply::answer("Domain Name: x.test\r\n"));
        Network net;
        // The brackets part the colons of the address from the colon before the port.
        const Run run = net.run({QStringLiteral("-s"), QStringLiteral("[::1]:%1").arg(v6.port()), QStringLiteral("x.test")});
        QCOMPARE(run.status, 0);
        // The whole output is fixed: the server without its port, the answer with CR LF turned
        // into LF, and an empty line at the end.
        QCOMPARE(run.out, QByteArray("[::1]\nDomain Name: x.test\n\n"));
        // Exactly one query reached the server: the bare name, ended by CR LF as the WHOIS
        // protocol asks.
        QCOMPARE(v6.received(), QList<QByteArray>{"x.test\r\n"});
    }

    // A fallback server in the settings is read as -s reads a server, and
    // one that names none is said in the same words.
    void fallbackSettingWithABadPort()
    {
        Network net;
        net.setSetting(AppSettings::keyName(AppSettings::FallbackServer), QStringLiteral("127.0.0.9:70000"));
        const Run run = net.run({QStringLiteral("-c"), net.listFile(), QStringLiteral("x.test")});
        // The list already names a server for x.test, so the lookup succeeds though the fallback
        // is unusable. The bad setting is a message, not a failure.
        QCOMPARE(run.status, 0);
        QString why;
        // 43, the standard WHOIS port, is passed beside the text, but the text names a port of its
        // own, and 70000 is what gets refused.
        QVERIFY(!ServerAddress::parse(QStringLiteral("127.0.0.9:70000"), 43, &why));
        QVERIFY2(run.err.contains(why.toUtf8()), run.err.constData());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// below, after the definition it needs.
KESTOVA_TEST_MAIN(TestCliFaults)
#include "tst_clifaults.moc"
