// SPDX-License-Identifier: GPL-3.0-or-later
// One answer, one verdict, whichever front end asked: the window, the
// command line and a batch report the same status for the same answer.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>

#include <thread>

#include "AnswerKinds.h"
#include "CliHome.h"
#include "FakeHttpServer.h"
#include "FakeWhoisServer.h"
#include "FormSynopsisFakes.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "batch/BatchRunner.h"
#include "common/AppSettings.h"
#include "config/ServerList.h"
#include "config/ServerListLocation.h"
#include "engine/ResolutionOptions.h"
#include "batch/BatchInput.h"
#include "batch/BatchRowFormat.h"
#include "batchwindow/BatchTableModel.h"
#include "query/LookupForm.h"

namespace {

// A registry for .test, an RDAP service that knows nothing of .rdap, and a
// registry for .fail that cannot be reached; one list names them all and is
// the window's own.
class Servers
{
public:
    // Members are built in declaration order, so both settings objects and the command line's home
    // exist before the two servers start. The body then sets the replies, writes the server list
    // with the ports the servers got, and settles the settings.
    Servers()
        : registry(loopback(2))
        , rdap(loopback(5))
    {
        registry.setReply("x.test", FakeWhoisReply::answer("Domain Name: x.test\r\nRegistrar: Example\r\n"));
        registry.setReply("busy.test",
                          FakeWhoisReply::answer("Query rate limit exceeded. Please try again later.\r\n"));
        FakeWhoisReply drip = FakeWhoisReply::answer("Domain Name: slow.test\r\nRegistrar: Example\r\n");
        // The reply is 44 bytes long, so at 4 bytes a second it takes around ten seconds to
        // arrive. That leaves room to stop a lookup while its answer is still coming in.
        drip.dripBytes = 4;
        drip.dripIntervalMs = 1000;
        registry.setReply("slow.test", drip);
        // Any name without a reply of its own, such as y.test, gets this text. It has to keep
        // matching the not-found pattern given to the list below, or the "no match" rows lose
        // their verdict.
        registry.setDefaultReply(FakeWhoisReply::answer("NO MATCH\r\n"));
        rdap.setDefaultReply(FakeHttpReply::withStatus(404, "Not Found", R"({"errorCode":404})"));

        ServerListBuilder list;
        // The patterns are anchored at the end of the name, so x.test comes here and gone.rdap
        // goes to the next entry. A name like nosuch.zzzz fits none of the three, which is what
        // the "no server for the zone" row relies on.
        list.exact(registry.host(), registry.port()).domains({QStringLiteral("\\.test$")});
        list.exact(rdap.host(), rdap.port(), QStringLiteral("rdap"))
            .domains({QStringLiteral("\\.rdap$")})
            .text(QStringLiteral("path"), QStringLiteral("http://%1:%2/rdap/").arg(rdap.host()).arg(rdap.port()));
        // The port is only known at run time, so it is kept for the test, which puts it in place
        // of %closed in the expected error text.
        closed = closedPort(loopback(4));
        list.exact(QStringLiteral("127.0.0.4"), closed).domains({QStringLiteral("\\.fail$")});
        list.notFound({QStringLiteral("^NO MATCH")});
        // Writing a file does not create its directory, so the path is made first. The outcome
        // lands in written, which each test checks before it asks anything.
        QDir().mkpath(QFileInfo(ServerListLocation::userListPath()).absolutePath());
        written = list.writeTo(ServerListLocation::userListPath());

        // The command line reads its own settings file, while the window and the batch run in this
        // process. Both stores get the same three RDAP values, so a differing verdict cannot come
        // from differing settings. The local object is destroyed when the constructor ends, which
        // flushes the file before the command line runs.
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        for (QSettings *each : {&settings, &app}) {
            each->setValue(QStringLiteral("rdap/fallback"), 0);
            each->setValue(QStringLiteral("rdap/bootstrapurl"), QString());
            each->setValue(QStringLiteral("rdap/redirector"), QString());
        }
    }

    // The host:port form serves the window's server box and the command line's -s; the batch takes
    // host and port apart.
    QString registryText() const { return QStringLiteral("%1:%2").arg(registry.host()).arg(registry.port()); }
    // Whether the query reached the registry and its first bytes went back.
    bool dripStarted() const { return registry.received().contains("slow.test\r\n"); }

    QSettings app;
    CliHome home;
    FakeWhoisServer registry;
    FakeHttpServer rdap;
    quint16 closed = 0;
    bool written = false;
};

} // namespace

// Qt Test calls init() before each data row as well as each plain test. Every test then builds its
// own Servers, in that order: clearing the settings afterwards would wipe the RDAP values the
// Servers constructor stores.
class TestVerdicts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppSettings::setValue(AppSettings::Timeout, 3000);
        // Rows ask for the same names again and again, and the stopped row waits for its query to
        // show up at the registry, so an answer kept from earlier must not stand in for a lookup.
        AppSettings::setValue(AppSettings::CacheMaxAge, 0);
    }

    // Each row: the status the window reports, the word of a batch row
    // (table, CSV, JSON lines), and the command line's exit status, its
    // plain output and its JSON. "available" is a registry's word alone.
    void sameStatusEverywhere_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("named");  // asked of the registry by name, else smart
        QTest::addColumn<bool>("stopped"); // stopped after the first bytes
        // Travels as a plain int and is cast back to LookupStatus in the test.
        QTest::addColumn<int>("status");  // a LookupStatus
        QTest::addColumn<QString>("word"); // the batch row's status
        // 0 for a record, 1 for no match and for no server, 2 for a failure, 3 for throttling and
        // 64 for an invalid query.
        QTest::addColumn<int>("exit");    // kestova-whois's exit status
        QTest::addColumn<QByteArray>("out"); // its standard output, plain
        // Empty means that standard error must be empty too; anything else need only occur
        // somewhere in it.
        QTest::addColumn<QByteArray>("err"); // on its standard error; %closed: the closed port
        QTest::newRow("answered") << "x.test" << false << false << int(LookupStatus::Answered) << "registered" << 0
                                  << QByteArray("[127.0.0.2]\nDomain Name: x.test\nRegistrar: Example\n\n")
                                  << QByteArray();
        QTest::newRow("no match") << "y.test" << false << false << int(LookupStatus::Available) << "available" << 1
                                  << QByteArray("[127.0.0.2]\nNO MATCH\n\n") << QByteArray();
        QTest::newRow("no match, named server") << "y.test" << true << false << int(LookupStatus::Available)
                                                << "available" << 1 << QByteArray("[127.0.0.2]\nNO MATCH\n\n")
                                                << QByteArray();
        // The refusal is still printed as the registry sent it; the verdict shows in the exit
        // status and on standard error.
        QTest::newRow("throttled") << "busy.test" << false << false << int(LookupStatus::Throttled) << "throttled"
                                   << 3
                                   << QByteArray("[127.0.0.2]\nQuery rate limit exceeded. Please try again later.\n\n")
                                   << QByteArray("refused to answer for now");
        QTest::newRow("throttled, named server") << "busy.test" << true << false << int(LookupStatus::Throttled)
                                                 << "throttled" << 3
                                                 << QByteArray("[127.0.0.2]\nQuery rate limit exceeded. "
                                                               "Please try again later.\n\n")
                                                 << QByteArray("refused to answer for now");
        QTest::newRow("RDAP 404") << "gone.rdap" << false << false << int(LookupStatus::Available) << "available"
                                  << 1 << QByteArray() << QByteArray();
        QTest::newRow("failed") << "x.fail" << false << false << int(LookupStatus::Failed) << "failed" << 2
                                << QByteArray() << QByteArray("kestova-whois: 127.0.0.4:%closed: connection refused\n");
        // Shares exit status 1 with "no match"; the empty output and the message on standard error
        // tell the two apart.
        QTest::newRow("no server for the zone") << "nosuch.zzzz" << false << false << int(LookupStatus::NoService)
                                                << "no_service" << 1 << QByteArray()
                                                << QByteArray("nosuch.zzzz: no server answers for this query");
        // AS numbers have 32 bits and end at 4294967295, so this one is out of range.
        QTest::newRow("invalid query") << "AS99999999999" << false << false << int(LookupStatus::Refused) << "invalid" << 64
                                       << QByteArray() << QByteArray("kestova-whois: ");
        // The exit status and both outputs only fill the columns here, since the command line part
        // is skipped for a stopped row.
        QTest::newRow("stopped, named server") << "slow.test" << true << true << int(LookupStatus::Stopped)
                                               << "stopped" << 0 << QByteArray() << QByteArray();
    }

    void sameStatusEverywhere()
    {
        QFETCH(QString, query);
        QFETCH(bool, named);
        QFETCH(bool, stopped);
        QFETCH(int, status);
        QFETCH(QString, word);
        QFETCH(int, exit);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        Servers servers;
        QVERIFY(servers.written);
        const auto expected = LookupStatus(status);
        const bool available = expected == LookupStatus::Available;

        // The window.
        {
            // Declared ahead of the form so that it is destroyed after it, and applied before the
            // click starts a lookup.
            FormSynopsisFakes synopsis;
            LookupForm form;
            synopsis.apply(form);
            auto *server = form.findChild<QComboBox *>(QStringLiteral("serverCombo"));
            if (named)
                server->setEditText(servers.registryText());
            else
                server->setCurrentIndex(0);
            form.findChild<QComboBox *>(QStringLiteral("queryCombo"))->setEditText(query);
            form.findChild<QPushButton *>(QStringLiteral("pb_Go"))->click();
            if (stopped) {
                // Stopping before the query has gone out would test something else, and would also
                // upset the batch part below, which counts on the window having sent this query
                // once.
                QTRY_VERIFY_WITH_TIMEOUT(servers.dripStarted(), 10000);
                form.stopRequest();
            }
            QTRY_VERIFY_WITH_TIMEOUT(!form.isRequestRunning(), 20000);
            QVERIFY(form.lastResult().has_value());
            QCOMPARE(form.lastResult()->status, expected);
            const QString facts = form.lastResult()->facts.value(QStringLiteral("status")).toString();
            // Compares two yes-or-no answers: the fact must say "available" exactly when the
            // verdict is Available. For a throttled row both sides are false, whatever other word
            // the fact holds.
            QCOMPARE(facts == QLatin1String("available"), available);
        }

        // A batch of one; a stopped lookup ends nowhere, so no row at all.
        {
            const std::shared_ptr<const ServerList> configList = ServerList::read(ServerListLocation::userListPath());
            QVERIFY(configList);
            const ServerList &config = *configList;
            ResolutionOptions resolution = ResolutionOptions::fromSettings(config);
            BatchRunner::Options options;
            options.jobs = 1;
            options.intervalMs = 0;
            // With no retries, a throttled or failed row reports its first and only attempt.
            options.maxRetries = 0;
            options.useStore = false;
            if (named) {
                options.host = servers.registry.host();
                options.port = servers.registry.port();
            }
            BatchRunner runner(configList, resolution, options);
            QList<BatchItemResult> rows;
            const BatchItem item = BatchInput::parse(query.toUtf8()).value(0);
            // run() holds its thread until the batch is done, so it gets one of its own and this
            // one stays free to call stop(). The rows are written over there and read here only
            // after the join.
            std::thread batch([&] {
                runner.run({item}, [&rows](const BatchItemResult &row) { rows << row; });
            });
            if (stopped) {
                // The registry keeps the bytes of both front ends: the window's query is the first
                // occurrence, so the second one shows that the batch's has arrived.
                QTRY_VERIFY_WITH_TIMEOUT(servers.registry.received().count("slow.test\r\n") >= 2, 10000);
                runner.stop();
            }
            batch.join();
            if (stopped) {
                QVERIFY(rows.isEmpty());
            } else {
                QCOMPARE(rows.size(), 1);
                QCOMPARE(rows.first().result.status, expected);
                BatchTableModel table;
                table.reset({item}, rows);
                QCOMPARE(table.data(table.index(0, BatchTableModel::Status)).toString(), word);
                // The status is the second field. A bare split on commas finds it because none of
                // the queries in the table contains one.
                const QList<QByteArray> csv = BatchRowFormat::row(BatchRowFormat::Kind::Csv, rows.first()).split(',');
                QCOMPARE(QString::fromUtf8(csv.value(1)), word);
                const QJsonObject line = QJsonDocument::fromJson(
                    BatchRowFormat::row(BatchRowFormat::Kind::JsonLines, rows.first())).object();
                QCOMPARE(line.value(QStringLiteral("status")).toString(), word);
            }
        }

        // The command line, which nothing stops but a signal.
        if (!stopped) {
            QStringList arguments{QStringLiteral("-c"), ServerListLocation::userListPath()};
            if (named)
                arguments << QStringLiteral("-s") << servers.registryText();
            arguments << query;
            const CliRun plain = servers.home.run(arguments);
            QCOMPARE(plain.status, exit);
            QCOMPARE(plain.out, out);
            err.replace("%closed", QByteArray::number(servers.closed));
            if (err.isEmpty())
                QCOMPARE(plain.err, err);
            else
                QVERIFY2(plain.err.contains(err), plain.err.constData());

            // The same query and server once more, with the two extra options put in front, so
            // plain and JSON output are held to the same exit status.
            const CliRun run = servers.home.run(QStringList{QStringLiteral("--json"), QStringLiteral("--refresh")}
                                                + arguments);
            QCOMPARE(run.status, exit);
            const QJsonObject object = QJsonDocument::fromJson(run.out).object();
            // The name is turned back into a LookupStatus, so an unknown word in the JSON fails
            // here too.
            QCOMPARE(lookupStatusFromName(object.value(QStringLiteral("status")).toString()), expected);
            const QString facts = object.value(QStringLiteral("facts")).toObject().value(QStringLiteral("status")).toString();
            // One status: the facts' is the verdict's, or what the record says.
            if (expected == LookupStatus::Answered)
                QCOMPARE(facts, QStringLiteral("registered"));
            else if (expected != LookupStatus::Refused)
                QCOMPARE(facts, lookupStatusName(expected));
        }
    }

    // The answers of every kind registries give reach the same verdict in
    // the window as in the facts, the command line and a batch.
    void answerKindsInTheWindow_data() { AnswerKinds::addRows(); }
    void answerKindsInTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, answer);
        QFETCH(QString, status);
        Servers servers;
        QVERIFY(servers.written);
        // Replaces the registry's default reply for this one name, and has to be set before the
        // click sends the query.
        servers.registry.setReply(name.toUtf8(), FakeWhoisReply::answer(answer));
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        form.findChild<QComboBox *>(QStringLiteral("serverCombo"))->setCurrentIndex(0);
        form.findChild<QComboBox *>(QStringLiteral("queryCombo"))->setEditText(name);
        form.findChild<QPushButton *>(QStringLiteral("pb_Go"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isRequestRunning(), 20000);
        QVERIFY(form.lastResult().has_value());
        QCOMPARE(form.lastResult()->facts.value(QStringLiteral("status")).toString(), status);
        // A record is "answered" as a lookup, "registered" as a fact.
        const LookupStatus expected = status == QLatin1String("registered") ? LookupStatus::Answered
                                                                            : lookupStatusFromName(status).value_or(LookupStatus::Answered);
        // A fact that is no LookupStatus name counts as an answered lookup, just as "registered"
        // does; "available" or "throttled" must come back as that very status.
        QCOMPARE(form.lastResult()->status, expected);
    }

    // Windows open and close while a batch builds its configuration, and
    // with it a facade of the signal hub, and runs on a thread of its own.
    void windowsOpenWhileABatchRuns()
    {
        Servers servers;
        QVERIFY(servers.written);
        int rows = 0;
        // The list, the options and the runner are all built inside the thread, so that their
        // construction, and not just the lookups, can overlap with the windows opening below.
        std::thread batch([&rows] {
            const std::shared_ptr<const ServerList> configList = ServerList::read(ServerListLocation::userListPath());
            QVERIFY(configList);
            const ServerList &config = *configList;
            BatchRunner::Options options;
            options.jobs = 2;
            options.intervalMs = 0;
            options.maxRetries = 0;
            options.useStore = false;
            BatchRunner runner(configList, ResolutionOptions::fromSettings(config), options);
            runner.run({BatchItem{0, QStringLiteral("x.test"), QString()}, BatchItem{1, QStringLiteral("y.test"), QString()}},
                       [&rows](const BatchItemResult &) { ++rows; });
        });
        for (int i = 0; i < 3; ++i) {
            FormSynopsisFakes synopsis;
            LookupForm form;
            synopsis.apply(form);
            // Lets events already queued for the form be delivered while it still exists; it is
            // destroyed at the end of each round.
            QCoreApplication::processEvents();
        }
        // The join comes before rows is read and before servers goes out of scope, as the batch
        // uses both.
        batch.join();
        // One row for each item: the unmatched y.test counts just as x.test does. The verdicts
        // themselves are not looked at here.
        QCOMPARE(rows, 2);
    }
};

KESTOVA_GUI_TEST_MAIN(TestVerdicts)
#include "tst_verdicts.moc"
