// SPDX-License-Identifier: GPL-3.0-or-later
// The watch list for monitoring systems, kestova-whois run as a program
// against a loopback registry: --watch check --format nagios (one plugin
// result, the worst state wins) and --watch metrics, read back with
// Prometheus's own parser, written to a file, a FIFO and a full device.

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>

#include "CliHome.h"
#include "TestMain.h"
#include "WatchRegistry.h"

namespace {

// UTC, because metricsParse rebuilds the expiry as 10:00 UTC on a day counted from here, and the
// program's count of days has to start from the same day.
QDate today()
{
    return QDateTime::currentDateTimeUtc().date();
}

// Everything one test needs: the registry gives the answers, and the home holds the server list,
// the settings and the program's database. Each test builds its own, so it starts with an empty
// watch list and no snapshots.
class WatchHome
{
public:
    WatchHome() : registry(72)
    {
        registry.writeTo(home.filePath(QStringLiteral("list.xml")), home.settingsFile());
    }

    CliRun watch(const QStringList &arguments) const
    {
        return home.run(QStringList{QStringLiteral("-c"), home.filePath(QStringLiteral("list.xml")),
                                    QStringLiteral("--interval"), QStringLiteral("0"), QStringLiteral("--watch")}
                        + arguments);
    }
    // This must be the path the program itself uses under the home. SQLite creates a missing
    // database when it is opened, so with another path metricsParse would get an empty one and
    // fail at its INSERT for want of the table.
    QString storePath() const { return home.filePath(QStringLiteral("data/BRONSK/KestovaPro/kestova.sqlite")); }

    WatchRegistry registry;
    CliHome home;
};

// What prometheus_client's parser read from path; empty when it rejected it.
QJsonObject parsed(const QString &path, QByteArray *why)
{
    // The interpreter runs the script on the file. Standard error goes to *why before the result
    // is judged, so the caller can show the parser's complaint when the object is empty; why must
    // not be null. A process that hangs is killed after 30 s and then counts as a crash, which
    // gives an empty object too.
    QProcess python;
    // Debian's interpreter, which python3-prometheus-client installs for.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KESTOVA_PARSE_METRICS), path});
    if (!python.waitForFinished(30000)) {
        python.kill();
        python.waitForFinished();
    }
    *why = python.readAllStandardError();
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The value of the family's sample whose labels are these; NaN when none.
double sample(const QJsonObject &families, const QString &family, const QJsonObject &labels)
{
    // The labels have to match as a whole: a.w0 as the domain alone does not find a sample that
    // carries a status label as well. A family that is absent ends in the same NaN, which equals
    // no number, so a test for a value fails on it and a test for absence asks qIsNaN.
    for (const QJsonValue &value : families.value(family).toObject().value(QStringLiteral("samples")).toArray()) {
        if (value.toObject().value(QStringLiteral("labels")).toObject() == labels)
            return value.toObject().value(QStringLiteral("value")).toDouble();
    }
    return qQNaN();
}

} // namespace

class TestCliWatchMonitoring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Names given as "name:days" (registered, expiring in days), "name:free"
    // or "name:broken" (no answer).
    void nagios_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("first");
        const auto date = [](int days) { return today().addDays(days).toString(Qt::ISODate).toLatin1(); };
        // The limits are 30 and 7 days: 40 is OK, 10 a warning, 3 critical, and the broken name
        // unknown. Critical, status 2, wins over unknown, status 3, so the worst state is not the
        // highest number. The part after the bar gives a name's days, warning limit, critical
        // limit and minimum, and leaves out d.w0, which has no expiry.
        QTest::newRow("the worst wins")
            << QStringList{"a.w0:40", "b.w0:10", "c.w0:3", "d.w0:broken"} << 2
            << "DOMAINS CRITICAL - 4 names: 1 critical, 1 warning, 1 unknown, 1 OK; c.w0 expires " + date(3)
                   + " (3 days), registrar R | 'a.w0'=40;30;7;0; 'b.w0'=10;30;7;0; 'c.w0'=3;30;7;0;";
        // With nothing wrong, no name is singled out between the counts and the bar.
        QTest::newRow("all OK") << QStringList{"a.w0:40", "b.w0:400"} << 0
                                << QByteArray("DOMAINS OK - 2 names: 0 critical, 0 warning, 0 unknown, 2 OK | "
                                              "'a.w0'=40;30;7;0; 'b.w0'=400;30;7;0;");
        QTest::newRow("a name not checked is UNKNOWN")
            << QStringList{"a.w0:40", "d.w0:broken"} << 3
            << QByteArray("DOMAINS UNKNOWN - 2 names: 0 critical, 0 warning, 1 unknown, 1 OK; d.w0: not checked: "
                          "no answer came | 'a.w0'=40;30;7;0;");
        // A free name has no days to count, so it is critical by its status alone and absent from
        // the figures after the bar.
        QTest::newRow("a free name is CRITICAL")
            << QStringList{"a.w0:40", "f.w0:free"} << 2
            << QByteArray("DOMAINS CRITICAL - 2 names: 1 critical, 0 warning, 0 unknown, 1 OK; f.w0 is not "
                          "registered: the registry says it is available | 'a.w0'=40;30;7;0;");
    }

    void nagios()
    {
        QFETCH(QStringList, names);
        QFETCH(int, status);
        QFETCH(QByteArray, first);
        WatchHome home;
        QStringList added;
        for (const QString &spec : names) {
            // "a.w0:40" gives the name a.w0 and the text 40. What is neither free nor broken goes
            // through toInt(), which makes 0 of text that is no number, so a mistyped word would
            // mean an expiry today.
            const QString name = spec.section(QLatin1Char(':'), 0, 0);
            const QString what = spec.section(QLatin1Char(':'), 1);
            if (what == QLatin1String("free"))
                home.registry.free(name);
            else if (what == QLatin1String("broken"))
                home.registry.broken(name);
            else
                home.registry.registered(name, QStringLiteral("R"), today().addDays(what.toInt()));
            added << name;
        }
        QCOMPARE(home.watch(QStringList{QStringLiteral("add")} + added).status, 0);
        const CliRun run = home.watch({QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("nagios")});
        QCOMPARE(run.out.left(run.out.indexOf('\n')), first);
        QCOMPARE(run.status, status);
        // A line per name after the summary.
        QCOMPARE(run.out.count('\n'), names.size() + 1);
    }

    void emptyListIsUnknown()
    {
        WatchHome home;
        // In this format the message goes to standard output and the status is 3, where a plain
        // check of an empty list writes to standard error and ends with 0; a plugin's result is
        // read from its output.
        const CliRun run = home.watch({QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("nagios")});
        QCOMPARE(run.status, 3);
        QCOMPARE(run.out, QByteArray("DOMAINS UNKNOWN - the watch list is empty\n"));
    }

    // An expiry entered by hand stands in the summary and the metrics until
    // the registry gives its own date, which replaces it as a change.
    void enteredExpiry()
    {
        WatchHome home;
        // The reply has neither expiry nor name servers, so the date entered below is the only one
        // there is.
        home.registry.server.setReply("d.w0", FakeWhoisReply::answer("Domain Name: D.W0\r\nRegistrar: R\r\n"));
        QCOMPARE(home.watch({QStringLiteral("add"), QStringLiteral("d.w0")}).status, 0);
        const QString entered = today().addDays(20).toString(Qt::ISODate);
        const CliRun set = home.watch({QStringLiteral("set-expiry"), QStringLiteral("D.w0"), entered});
        QCOMPARE(set.out, "d.w0: expires " + entered.toLatin1() + ", entered by you\n");
        QCOMPARE(set.status, 0);

        // This is the first check of d.w0. It takes in an answer without a date and must leave the
        // entered one in place, which the list, the summary and the metrics then show.
        const CliRun nagios = home.watch({QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("nagios")});
        const CliRun listed = home.watch({QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("jsonl")});
        // An entered expiry is a plain date, while one from the registry carries a time, as the
        // change further down shows.
        QCOMPARE(QJsonDocument::fromJson(listed.out).object().value("expires").toString(), entered);
        QVERIFY(QJsonDocument::fromJson(listed.out).object().value("expires_entered_by_you").toBool());
        QVERIFY2(home.watch({QStringLiteral("list")}).out.endsWith("  (expiry entered by you)\n"), "text list");
        QVERIFY2(nagios.out.startsWith("DOMAINS WARNING - 1 names: 0 critical, 1 warning, 0 unknown, 0 OK; d.w0 expires "
                                       + entered.toLatin1() + " (20 days, entered by you), registrar R | 'd.w0'=20;30;7;0;\n"),
                 nagios.out.constData());
        QCOMPARE(nagios.status, 1);
        const CliRun metrics = home.watch({QStringLiteral("metrics")});
        QVERIFY2(metrics.out.contains("kestova_domain_days_until_expiry{domain=\"d.w0\"} 20\n"), metrics.out.constData());

        // registered() also sends a name server, which the earlier reply did not, hence the second
        // change expected below. At 400 days the new date adds no expiry report.
        home.registry.registered(QStringLiteral("d.w0"), QStringLiteral("R"), today().addDays(400));
        const CliRun check = home.watch({QStringLiteral("check"), QStringLiteral("--refresh")});
        QCOMPARE(check.out, "d.w0: expires: " + entered.toLatin1() + " (entered by you) -> "
                                + today().addDays(400).toString(Qt::ISODate).toLatin1()
                                + "T10:00:00Z\nd.w0: nameservers: - -> ns1.example.net\n");
        QCOMPARE(check.status, 1);
        // Replaced for good: the registry withholding it again leaves no date.
        home.registry.server.setReply("d.w0", FakeWhoisReply::answer("Domain Name: D.W0\r\nRegistrar: R\r\n"));
        home.watch({QStringLiteral("check"), QStringLiteral("--refresh")});
        // The brace belongs to a sample line. The HELP line that introduces a family holds its
        // name as well, so the bare name could match without a sample.
        QVERIFY(!home.watch({QStringLiteral("metrics")}).out.contains("kestova_domain_days_until_expiry{"));
    }

    void setExpiryErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // A date that is not in the ISO form or is left out is a usage error, 64; a well-formed
        // request for a name not on the list gets 2.
        QTest::newRow("not a date") << QStringList{"set-expiry", "d.w0", "13/01/2027"} << 64;
        QTest::newRow("not watched") << QStringList{"set-expiry", "e.w0", "2027-01-13"} << 2;
        QTest::newRow("no date") << QStringList{"set-expiry", "d.w0"} << 64;
    }

    void setExpiryErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        WatchHome home;
        QCOMPARE(home.watch({QStringLiteral("add"), QStringLiteral("d.w0")}).status, 0);
        const CliRun run = home.watch(arguments);
        QCOMPARE(run.status, status);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }

    // --on-report: one run per check with reports, the reports as JSON on its
    // input, none for a quiet check; a command that fails or hangs is
    // reported and bounded, and the check's snapshots stay.
    void onReport_data()
    {
        QTest::addColumn<int>("days");        // a.w0 expires in
        QTest::addColumn<QString>("command"); // %file: where tee writes
        QTest::addColumn<bool>("reported");   // the file holds the reports
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("reports") << 10 << "/usr/bin/tee %file" << true << QByteArray();
        QTest::newRow("quiet check") << 400 << "/usr/bin/tee %file" << false << QByteArray();
        QTest::newRow("fails") << 10 << "/bin/false" << false
                               << QByteArray("kestova-whois: the report command failed: /bin/false exited with status 1\n");
        QTest::newRow("hangs") << 10 << "/bin/sleep 30" << false
                               << QByteArray("kestova-whois: the report command failed: /bin/sleep did not end within 1 s "
                                             "and was stopped\n");
        QTest::newRow("no such program") << 10 << "/no/such/program" << false
                                         << QByteArray("kestova-whois: the report command failed: /no/such/program could "
                                                       "not be started");
    }

    void onReport()
    {
        QFETCH(int, days);
        QFETCH(QString, command);
        QFETCH(bool, reported);
        QFETCH(QByteArray, err);
        WatchHome home;
        home.registry.registered(QStringLiteral("a.w0"), QStringLiteral("R"), today().addDays(days));
        QCOMPARE(home.watch({QStringLiteral("add"), QStringLiteral("a.w0")}).status, 0);
        const QString file = home.home.filePath(QStringLiteral("reports.json"));
        command.replace(QStringLiteral("%file"), file);
        QElapsedTimer timer;
        timer.start();
        const CliRun run = home.watch({QStringLiteral("check"), QStringLiteral("--on-report"), command,
                                       QStringLiteral("--on-report-timeout"), QStringLiteral("1")});
        // 20 s is far above the limit of 1 s yet under the 30 s of sleep, so waiting for the
        // command to end by itself would fail here.
        QVERIFY(timer.elapsed() < 20000);
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        // The status speaks of the check, not of the command: an expiry in 10 days gives 1 even
        // when /bin/false fails, and 400 days gives 0.
        QCOMPARE(run.status, days < 30 ? 1 : 0);
        QFile written(file);
        // tee creates the file as soon as it runs, so a missing file after the quiet check shows
        // that no command was started.
        QCOMPARE(written.exists(), reported);
        if (reported) {
            QVERIFY(written.open(QIODevice::ReadOnly));
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(written.readAll(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            const QJsonArray reports = object.value("reports").toArray();
            QCOMPARE(reports.size(), 1);
            QCOMPARE(reports.first().toObject().value("name").toString(), QStringLiteral("a.w0"));
            QCOMPARE(reports.first().toObject().value("event").toString(), QStringLiteral("expiry"));
            QCOMPARE(reports.first().toObject().value("days").toInt(), days);
        }
        // The snapshot stays whatever the command did.
        const CliRun listed = home.watch({QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("jsonl")});
        QCOMPARE(QJsonDocument::fromJson(listed.out).object().value("status").toString(), QStringLiteral("registered"));
    }

    // The whole exposition as Prometheus reads it, a name that needs
    // escaping included.
    void metricsParse()
    {
        WatchHome home;
        home.registry.registered(QStringLiteral("a.w0"), QStringLiteral("R"), today().addDays(10));
        home.registry.free(QStringLiteral("b.w0"));
        home.registry.broken(QStringLiteral("c.w0"));
        QCOMPARE(home.watch({QStringLiteral("add"), QStringLiteral("a.w0"), QStringLiteral("b.w0"),
                             QStringLiteral("c.w0")}).status, 0);
        // This check leaves the three names in three states: a.w0 registered, b.w0 available and
        // c.w0 without an answer.
        home.watch({QStringLiteral("check")});
        // No name a user can add needs escaping; the store may still hold one.
        const QString odd = QStringLiteral("q\"u\\o\nte.w0");
        {
            // The braces end the life of db and insert before removeDatabase(), which warns that
            // the connection is still in use while a QSqlDatabase or a query on it is alive. The
            // row sets name and added alone, so it stands for a name never checked.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("odd"));
            db.setDatabaseName(home.storePath());
            QVERIFY(db.open());
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO watched (name, added) VALUES (?, 1)"));
            insert.addBindValue(odd);
            QVERIFY(insert.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("odd"));

        const QString path = home.home.filePath(QStringLiteral("metrics.prom"));
        const CliRun run = home.watch({QStringLiteral("metrics"), QStringLiteral("--output"), path});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        QByteArray why;
        const QJsonObject families = parsed(path, &why);
        QVERIFY2(!families.isEmpty(), why.constData());
        for (const char *family : {"kestova_domain_expiry_timestamp_seconds", "kestova_domain_days_until_expiry",
                                   "kestova_domain_last_check_timestamp_seconds", "kestova_domain_check_success",
                                   "kestova_domain_status"}) {
            // A missing family yields an empty object and so an empty type, which fails here
            // before the samples are looked up.
            QCOMPARE(families.value(family).toObject().value("type").toString(), QStringLiteral("gauge"));
            QVERIFY(!families.value(family).toObject().value("help").toString().isEmpty());
        }
        const QJsonObject a{{"domain", "a.w0"}};
        QCOMPARE(sample(families, "kestova_domain_days_until_expiry", a), 10.0);
        // The registry gives its expiries as 10:00 UTC, so the timestamp is that of the tenth day
        // at 10:00 and not of midnight.
        QCOMPARE(sample(families, "kestova_domain_expiry_timestamp_seconds", a),
                 double(QDateTime(today().addDays(10), QTime(10, 0), Qt::UTC).toSecsSinceEpoch()));
        QCOMPARE(sample(families, "kestova_domain_check_success", a), 1.0);
        // The status is a label, and the sample of the status that holds has the value 1.
        QCOMPARE(sample(families, "kestova_domain_status", {{"domain", "a.w0"}, {"status", "registered"}}), 1.0);
        QCOMPARE(sample(families, "kestova_domain_status", {{"domain", "b.w0"}, {"status", "available"}}), 1.0);
        // A free name has no expiry; one never answered no check time and no success.
        QVERIFY(qIsNaN(sample(families, "kestova_domain_days_until_expiry", {{"domain", "b.w0"}})));
        QVERIFY(qIsNaN(sample(families, "kestova_domain_last_check_timestamp_seconds", {{"domain", "c.w0"}})));
        QCOMPARE(sample(families, "kestova_domain_check_success", {{"domain", "c.w0"}}), 0.0);
        // The parser undoes the escaping, so finding the raw name shows that quote, backslash and
        // newline each came through.
        QCOMPARE(sample(families, "kestova_domain_status", {{"domain", odd}, {"status", "unknown"}}), 1.0);
    }

    // A FIFO is written in place and stays a FIFO; a full device is an
    // output error, as for a batch's --output.
    void metricsToSpecialFiles()
    {
        WatchHome home;
        home.registry.registered(QStringLiteral("a.w0"), QStringLiteral("R"), today().addDays(10));
        QCOMPARE(home.watch({QStringLiteral("add"), QStringLiteral("a.w0")}).status, 0);
        const QString fifo = home.home.filePath(QStringLiteral("metrics.fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess reader;
        reader.start(QStringLiteral("cat"), {fifo});
        QVERIFY(reader.waitForStarted());
        const CliRun run = home.watch({QStringLiteral("metrics"), QStringLiteral("--output"), fifo});
        QCOMPARE(run.status, 0);
        QVERIFY(reader.waitForFinished(10000));
        const QByteArray read = reader.readAllStandardOutput();
        // No check has been run here, so a.w0 is listed as unknown although the registry would
        // answer for it.
        QVERIFY2(read.contains("kestova_domain_status{domain=\"a.w0\",status=\"unknown\"} 1\n"), read.constData());
        QVERIFY(!QFileInfo(fifo).isFile());

        // Opening /dev/full works and writing to it fails for lack of space, so this tests the
        // error that comes with the data, not with the open.
        const CliRun full = home.watch({QStringLiteral("metrics"), QStringLiteral("--output"), QStringLiteral("/dev/full")});
        QCOMPARE(full.status, 74);
        QVERIFY2(full.err.startsWith("kestova-whois: /dev/full cannot be written"), full.err.constData());
    }

    // Replaced in one step: an earlier file is never seen half written, and
    // a directory in the way is an output error that leaves it alone.
    void metricsReplaceTheFile()
    {
        WatchHome home;
        const QString path = home.home.filePath(QStringLiteral("metrics.prom"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("stale\n");
        old.close();
        QCOMPARE(home.watch({QStringLiteral("metrics"), QStringLiteral("--output"), path}).status, 0);
        QFile now(path);
        QVERIFY(now.open(QIODevice::ReadOnly));
        // The new file begins with the HELP line, so nothing of the stale text is left in front of
        // it; with an empty watch list this family is still introduced.
        QVERIFY(now.readAll().startsWith("# HELP kestova_domain_expiry_timestamp_seconds "));
        // The directories above this file do not exist, so it cannot be created; this ends with
        // the same 74 as a full device.
        const CliRun missing = home.watch({QStringLiteral("metrics"), QStringLiteral("--output"),
                                           home.home.filePath(QStringLiteral("no/such/dir/m.prom"))});
        QCOMPARE(missing.status, 74);
    }
};

KESTOVA_TEST_MAIN(TestCliWatchMonitoring)
#include "tst_cliwatchmonitoring.moc"
