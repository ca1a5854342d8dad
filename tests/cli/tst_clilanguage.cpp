// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois in the user's language: its messages and --help follow the
// environment as other command-line tools do, while what it writes as data
// (JSON, CSV) and what it sends to servers stay the same in every language.

#include <QRegularExpression>

#include "CliHome.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "common/Translations.h"

namespace {

using Environment = QHash<QString, QString>;

CliRun runIn(const Environment &environment, const QStringList &arguments)
{
    CliHome home;
    home.environment = environment;
    return home.run(arguments);
}

// The lines that hold words (not only option names, markers or rules).
QStringList wordLines(const QByteArray &text)
{
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z]{4,}\\b"));
    static const QRegularExpression optionsOnly(QStringLiteral("^\\s*(-\\S+,?\\s*)+(<[^>]+>)?\\s*$"));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.contains(word) && !line.contains(optionsOnly))
            lines << line.trimmed();
    }
    return lines;
}

// A registry on a fake that refers x.test to a registrar on another; the
// list names both.
struct Registries
{
    FakeWhoisServer registry{loopback(2)};
    FakeWhoisServer registrar{loopback(3)};
    CliHome listHome;
    QString listFile;

    Registries()
    {
        registry.setReply("x.test", FakeWhoisReply::answer(
                                        "Domain Name: X.TEST\r\nRegistrar WHOIS Server: 127.0.0.3\r\n"
                                        "Creation Date: 2001-02-03T04:05:06Z\r\n"
                                        "Registry Expiry Date: 2030-01-02T03:04:05Z\r\n"));
        registry.setReply("free.test", FakeWhoisReply::answer("No match for \"FREE.TEST\".\r\n"));
        registrar.setDefaultReply(FakeWhoisReply::answer(
            "Domain Name: X.TEST\r\nRegistrar: Example Registrar\r\nName Server: NS1.EXAMPLE.NET\r\n"
            "Registrant Name: REDACTED FOR PRIVACY\r\n"));
        ServerListBuilder list;
        list.exact(registry.host(), registry.port())
            .domains({QStringLiteral("\\.test")})
            .referrals({QStringLiteral("Registrar WHOIS Server: (\\S+)")});
        list.exact(registrar.host(), registrar.port());
        list.notFound({QStringLiteral("^No match for")});
        listFile = listHome.filePath(QStringLiteral("list.xml"));
        list.writeTo(listFile);
    }

    // What the fakes received since the counts of an earlier call.
    QList<QByteArray> receivedSince(std::pair<qsizetype, qsizetype> *counts) const
    {
        const QList<QByteArray> atRegistry = registry.received();
        const QList<QByteArray> atRegistrar = registrar.received();
        const QList<QByteArray> since = atRegistry.mid(counts->first) + atRegistrar.mid(counts->second);
        *counts = {atRegistry.size(), atRegistrar.size()};
        return since;
    }
};

} // namespace

class TestCliLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void helpInUserLanguage_data()
    {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("LANG German") << Environment{{"LANG", "de_DE.UTF-8"}} << "de";
        QTest::newRow("LC_MESSAGES over LANG") << Environment{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}
                                               << "ru";
        QTest::newRow("LANGUAGE list first")
            << Environment{{"LANGUAGE", "it:zh_CN"}, {"LANG", "de_DE.UTF-8"}} << "zh_CN";
    }
    // No line of words in the English help is left in the translated one,
    // and Qt's own words (the help option's) come in the same language.
    void helpInUserLanguage()
    {
        QFETCH(Environment, environment);
        QFETCH(QString, language);
        const CliRun english = runIn({}, {QStringLiteral("--help")});
        const CliRun translated = runIn(environment, {QStringLiteral("--help")});
        QCOMPARE(english.status, 0);
        QCOMPARE(translated.status, 0);

        Translations::install(language);
        const QString qtHelp = QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options.");
        Translations::install(QString());
        // Help lines wrap at the terminal's width.
        QVERIFY2(QString::fromUtf8(translated.out).simplified().contains(qtHelp.simplified()), translated.out.constData());

        const QStringList englishLines = wordLines(english.out);
        QVERIFY(englishLines.size() > 20);
        QStringList untranslated;
        for (const QString &line : wordLines(translated.out)) {
            if (englishLines.contains(line))
                untranslated << line;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 English lines:\n%2")
                                                        .arg(QString::number(untranslated.size()),
                                                             untranslated.mid(0, 20).join(QLatin1Char('\n')))));
    }

    void dataAndWireAlike_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("lookup as JSON") << QStringList{"--json", "x.test"} << QByteArray();
        QTest::newRow("lookup of a free name as JSON") << QStringList{"--json", "free.test"} << QByteArray();
        QTest::newRow("batch as CSV") << QStringList{"--batch", "-"} << QByteArray("x.test\nfree.test\nbad..name\n");
        QTest::newRow("batch as JSON lines")
            << QStringList{"--batch", "-", "--format", "jsonl"} << QByteArray("x.test\nfree.test\n");
    }
    // The same run under C and under German writes the same bytes and
    // sends the same bytes.
    void dataAndWireAlike()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        // One pair of fakes for both runs: their ports show in the output.
        Registries registries;
        QList<CliRun> runs;
        QList<QList<QByteArray>> wires;
        std::pair<qsizetype, qsizetype> counts{0, 0};
        for (const char *lang : {"C.UTF-8", "de_DE.UTF-8"}) {
            CliHome home;
            home.environment = {{QStringLiteral("LANG"), QString::fromLatin1(lang)}};
            runs << home.run(QStringList{QStringLiteral("-c"), registries.listFile} + arguments, input);
            // A batch runs lookups side by side: their order is not the language's.
            QList<QByteArray> received = registries.receivedSince(&counts);
            std::sort(received.begin(), received.end());
            wires << received;
        }
        QCOMPARE(runs.at(1).status, runs.at(0).status);
        QVERIFY(!runs.at(0).out.isEmpty());
        QCOMPARE(runs.at(1).out, runs.at(0).out);
        QVERIFY(!wires.at(0).isEmpty());
        QCOMPARE(wires.at(1), wires.at(0));
    }
};

KESTOVA_TEST_MAIN(TestCliLanguage)
#include "tst_clilanguage.moc"
