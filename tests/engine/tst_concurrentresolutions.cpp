// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "RecordingSink.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "config/ServerList.h"
#include "engine/Resolution.h"

namespace {

// Runs eight WHOIS lookups on eight threads against local fake servers and checks that none picks
// up another's data. Each index gets its own registry, registrar, name, sink and outcome slot, so
// a mix-up shows as a wrong number in the compared text. The two answer builders serve both as
// server replies and as expected values. Servers and configuration are set up before the threads
// start, and results are read only after all have been joined.
constexpr int lookups = 8;

// Registry i holds ".zoneI" and refers every name to registrar i, so each
// lookup makes two exchanges of its own.
QByteArray registryAnswer(int i, const QString &name)
{
    return QStringLiteral("Domain Name: %1\r\nRegistrar WHOIS Server: 127.0.0.%2\r\n")
        .arg(name)
        .arg(40 + i)
        .toLatin1();
}

QByteArray registrarAnswer(int i, const QString &name)
{
    return QStringLiteral("Domain Name: %1\r\nRegistrant: holder %2\r\nTERMS: removed\r\n")
        .arg(name)
        .arg(i)
        .toLatin1();
}

} // namespace

// Resolutions on different threads share only the configuration, which none
// of them changes: each one's exchanges and chunks are its own.
class TestConcurrentResolutions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eightLookupsAtOnce()
    {
        std::vector<std::unique_ptr<FakeWhoisServer>> registries;
        std::vector<std::unique_ptr<FakeWhoisServer>> registrars;
        ServerListBuilder list;
        for (int i = 0; i < lookups; ++i) {
            const QString name = QStringLiteral("name%1.zone%1").arg(i);
            // Registries take 30 to 37 and registrars 40 to 47; more than ten lookups would make
            // the two ranges overlap.
            registries.push_back(std::make_unique<FakeWhoisServer>(loopback(30 + i)));
            registrars.push_back(std::make_unique<FakeWhoisServer>(loopback(40 + i)));
            FakeWhoisReply slow = FakeWhoisReply::answer(registryAnswer(i, name));
            slow.delayMs = 100; // keeps the lookups in flight together
            registries[i]->setReply(name.toLatin1(), slow);
            registrars[i]->setReply(name.toLatin1(), FakeWhoisReply::answer(registrarAnswer(i, name)));
            list.exact(registries[i]->host(), registries[i]->port())
                .domains({QStringLiteral("\\.zone%1").arg(i)})
                .referrals({QStringLiteral("Registrar WHOIS Server: (\\S+)")});
            // With (?m), ^ matches at each line start, so the whole TERMS line goes, along with
            // its line feed.
            list.exact(registrars[i]->host(), registrars[i]->port())
                .trash({QStringLiteral("(?m)^TERMS:[^\\n]*\\n?")});
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("serverslist.xml"));
        QVERIFY(list.writeTo(path));
        const std::shared_ptr<const ServerList> configList = ServerList::read(path);
        QVERIFY(configList);
        // configList owns the object and must outlive the threads, which use it by reference.
        const ServerList &config = *configList;
        const ServerList &shared = config;
        ResolutionOptions options;
        options.timeoutMs = 5000;
        options.rdapFallback = false;

        // Both vectors get their full size up front: each thread touches only its own element, and
        // no growth can move one in use.
        std::vector<RecordingSink> sinks(lookups);
        std::vector<ResolutionOutcome> outcomes(lookups);
        std::vector<std::thread> threads;
        for (int i = 0; i < lookups; ++i) {
            // i is captured by value because the loop goes on changing it while threads run.
            threads.emplace_back([&, i] {
                outcomes[i] = Resolution(shared, options, sinks[i]).run(QStringLiteral("name%1.zone%1").arg(i));
            });
        }
        // Joining comes before any check, since a failed QCOMPARE returns at once and destroying a
        // joinable std::thread terminates the program.
        for (std::thread &thread : threads)
            thread.join();

        for (int i = 0; i < lookups; ++i) {
            const QString name = QStringLiteral("name%1.zone%1").arg(i);
            const RecordingSink &sink = sinks[i];
            QCOMPARE(outcomes[i].kind, ResolutionOutcome::Kind::Answered);
            // Raw answers keep their CRLF line ends and the TERMS line; trash removal shows only
            // in the chunks.
            QCOMPARE(sink.raws, (QStringList{QString::fromLatin1(registryAnswer(i, name)),
                                             QString::fromLatin1(registrarAnswer(i, name))}));
            QCOMPARE(sink.chunks.size(), 2);
            QCOMPARE(sink.chunks[0].server, registries[i]->host());
            QCOMPARE(sink.chunks[0].text, QString::fromLatin1(registryAnswer(i, name)));
            QCOMPARE(sink.chunks[1].server, registrars[i]->host());
            // The registrar's trash patterns read LF line ends.
            QCOMPARE(sink.chunks[1].text,
                     QStringLiteral("Domain Name: %1\nRegistrant: holder %2\n").arg(name).arg(i));
            for (const AnswerChunk &chunk : sink.chunks)
                QCOMPARE(chunk.verdict, AnswerVerdict::Answer);
            QVERIFY(sink.logContains(QStringLiteral("Referral found: 127.0.0.%1").arg(40 + i)));
        }
    }
};

KESTOVA_TEST_MAIN(TestConcurrentResolutions)
#include "tst_concurrentresolutions.moc"
