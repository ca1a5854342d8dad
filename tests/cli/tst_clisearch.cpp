// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois --search as a program against loopback registries of com,
// net and org: verdicts in every output format, prefixes and suffixes, the
// exit status, and the options that go with a search only. The DNS
// pre-check is left to the core's tests, with their fake resolver.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <memory>
#include <vector>

#include "CliHome.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "TestMain.h"

namespace {

// One WHOIS registry for each of com, net and org; every name is free
// unless told otherwise.
class Registries
{
public:
    // Each pass gives a registry its own loopback host and ties it to one ending in the server
    // list: i = 1 listens on loopback(51) and serves the pattern \.net$. The tests reach the
    // registries by index, so the order of tlds is fixed: 0 is com, 1 is net, 2 is org.
    Registries()
    {
        const QStringList tlds{QStringLiteral("com"), QStringLiteral("net"), QStringLiteral("org")};
        for (int i = 0; i < tlds.size(); ++i) {
            registries.push_back(std::make_unique<FakeWhoisServer>(loopback(50 + i)));
            FakeWhoisServer &registry = *registries.back();
            registry.setDefaultReply(FakeWhoisReply::answer("No match for this name.\r\n"));
            list.exact(registry.host(), registry.port()).domains({QStringLiteral("\\.%1$").arg(tlds.at(i))});
        }
        // This pattern turns the default reply into the verdict "available"; if the two texts
        // drift apart, a free name no longer reads as free.
        list.notFound({QStringLiteral("^No match for")});
        // The program reads these settings from the file, so they must be on disk before the first
        // run; QSettings writes them at the latest in its destructor, when this constructor ends.
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("rdap/fallback"), 0);
        settings.setValue(QStringLiteral("rdap/bootstrapurl"), QString());
        settings.setValue(QStringLiteral("rdap/redirector"), QString());
    }

    CliRun search(const QStringList &more) const
    {
        // The list is written anew for each search, so an entry added to it between two searches
        // counts in the second. The fixed options come first and the caller's follow, so a test
        // names only the options it is about.
        const QString path = home.filePath(QStringLiteral("list.xml"));
        list.writeTo(path);
        return home.run(QStringList{QStringLiteral("-c"), path, QStringLiteral("--protocol"), QStringLiteral("whois"),
                                    QStringLiteral("--no-dns"), QStringLiteral("--interval"), QStringLiteral("0")}
                        + more);
    }

    // The sum runs over the whole life of the object and is not reset between searches, so a test
    // with two searches must allow for the first one's queries.
    int asked() const
    {
        int count = 0;
        for (const auto &registry : registries)
            count += int(registry->received().size());
        return count;
    }

    CliHome home;
    // Held by pointer, so a server stays at its address while the vector grows.
    std::vector<std::unique_ptr<FakeWhoisServer>> registries;
    ServerListBuilder list;
};

// name -> verdict, read from the output in its format.
QMap<QString, QString> verdictsOf(const QString &format, const QByteArray &out)
{
    // A map sorts its keys, which lets a test compare keys() with a fixed list, and keeps one
    // verdict per name. JSON that does not parse or a wrong CSV heading gives an empty map, so the
    // caller's comparisons fail on it.
    QMap<QString, QString> verdicts;
    const QList<QByteArray> lines = out.split('\n');
    if (format == QLatin1String("json")) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(out, &error);
        if (error.error != QJsonParseError::NoError || !document.isArray())
            return {};
        for (const QJsonValue &value : document.array())
            verdicts.insert(value[QLatin1String("name")].toString(), value[QLatin1String("verdict")].toString());
    } else if (format == QLatin1String("jsonl")) {
        for (const QByteArray &line : lines) {
            // Output ending in a newline leaves an empty last piece after the split.
            if (line.isEmpty())
                continue;
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.isEmpty())
                return {};
            verdicts.insert(object.value(QLatin1String("name")).toString(),
                            object.value(QLatin1String("verdict")).toString());
        }
    } else if (format == QLatin1String("csv")) {
        if (lines.value(0) != "name,tld,verdict,registrar,expires,source,server,time")
            return {};
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // A plain split is enough for columns 0 and 2, name and verdict: a quoted comma in the
            // registrar column only adds pieces after them.
            const QList<QByteArray> fields = lines.at(i).split(',');
            if (fields.size() >= 3)
                verdicts.insert(QString::fromUtf8(fields.at(0)), QString::fromUtf8(fields.at(2)));
        }
    } else {
        for (const QByteArray &line : lines) {
            const QStringList words = QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() >= 2)
                verdicts.insert(words.at(0), words.at(1));
        }
    }
    return verdicts;
}

} // namespace

class TestCliSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "text";
        QTest::newRow("csv") << "csv";
        QTest::newRow("jsonl") << "jsonl";
        QTest::newRow("json") << "json";
    }

    // Each format parses and says the same of every name.
    void formats()
    {
        QFETCH(QString, format);
        Registries network;
        // This reply misses the not-found pattern and carries registration data, and the one for
        // org tells of a reservation, so with com's default reply and the unknown ending the four
        // names get four different verdicts.
        network.registries.at(1)->setReply(
            "kest.net", FakeWhoisReply::answer("Domain Name: KEST.NET\r\nRegistrar: Example Registrar\r\n"));
        network.registries.at(2)->setReply("kest.org",
                                           FakeWhoisReply::answer("Domain kest.org is reserved by the registry.\r\n"));
        const CliRun run = network.search({QStringLiteral("--search"), QStringLiteral("kest"), QStringLiteral("--tlds"),
                                           QStringLiteral("com,net,org,nosuchtld"), QStringLiteral("--format"), format});
        QCOMPARE(run.status, 0);
        const QMap<QString, QString> verdicts = verdictsOf(format, run.out);
        QCOMPARE(verdicts.value(QStringLiteral("kest.com")), QStringLiteral("available"));
        QCOMPARE(verdicts.value(QStringLiteral("kest.net")), QStringLiteral("registered"));
        QCOMPARE(verdicts.value(QStringLiteral("kest.org")), QStringLiteral("reserved"));
        QCOMPARE(verdicts.value(QStringLiteral("kest.nosuchtld")), QStringLiteral("no_service"));
        // The size rules out extra entries, such as a heading line taken for a name.
        QCOMPARE(verdicts.size(), 4);
        // Four names cost three queries, as no list entry matches .nosuchtld.
        QCOMPARE(network.asked(), 3);
        QVERIFY2(!run.err.contains('\r'), run.err.constData()); // no progress line off a terminal
    }

    // Prefixes and suffixes make names; only the available ones are shown,
    // and without one the exit status is 1.
    void onlyAvailableAndPermutations()
    {
        // One prefix and one suffix, each optional, give 2 x 2 names: kest, getkest, kesthub and
        // getkesthub. All four are asked, and getkest.com, the registered one, is left out of the
        // output.
        Registries network;
        network.registries.at(0)->setReply(
            "getkest.com", FakeWhoisReply::answer("Domain Name: GETKEST.COM\r\nRegistrar: Example Registrar\r\n"));
        CliRun run = network.search({QStringLiteral("--search"), QStringLiteral("kest"), QStringLiteral("--tlds"),
                                     QStringLiteral("com"), QStringLiteral("--prefix"), QStringLiteral("get"),
                                     QStringLiteral("--suffix"), QStringLiteral("hub"), QStringLiteral("--only-available"),
                                     QStringLiteral("--format"), QStringLiteral("jsonl")});
        QCOMPARE(run.status, 0);
        QCOMPARE(verdictsOf(QStringLiteral("jsonl"), run.out).keys(),
                 QStringList({"getkesthub.com", "kest.com", "kesthub.com"}));
        QCOMPARE(network.asked(), 4);

        // The same network still answers getkest.com as registered, so nothing is left to show.
        run = network.search({QStringLiteral("--search"), QStringLiteral("getkest"), QStringLiteral("--tlds"),
                              QStringLiteral("com"), QStringLiteral("--only-available")});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--tlds alone") << QStringList{"--tlds", "com", "example.com"};
        QTest::newRow("no label") << QStringList{"--search", ","};
        QTest::newRow("bad format") << QStringList{"--search", "kest", "--format", "xml"};
        QTest::newRow("with a query") << QStringList{"--search", "kest", "example.com"};
        QTest::newRow("with --batch") << QStringList{"--search", "kest", "--batch", "-"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        Registries network;
        // home.run is called directly, as search() would add its own options to the arguments
        // under test.
        const CliRun run = network.home.run(arguments);
        QCOMPARE(run.status, 64);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(network.asked(), 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so moc's output has to be included here, after the
// definition.
KESTOVA_TEST_MAIN(TestCliSearch)
#include "tst_clisearch.moc"
