// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois --check-expiry run as a monitoring system runs it, against a
// loopback registry: the state and exit status at and around the thresholds,
// the first line with its performance data, the detail lines, the answer
// cache, and the time-out.

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "CliHome.h"
#include "TestMain.h"
#include "WatchRegistry.h"

namespace {

// A registry answering for .w0 and a private home that knows it.
class Checks
{
public:
    Checks() : registry(70)
    {
        registry.writeTo(home.filePath(QStringLiteral("list.xml")), home.settingsFile());
    }

    // Uses the long --config because in this mode -c is the number of critical days. Options in
    // arguments come after it, and timeoutMs is the limit of the harness, apart from the program's
    // own -t.
    CliRun check(const QStringList &arguments, int timeoutMs = 30000) const
    {
        return home.run(QStringList{QStringLiteral("--config"), home.filePath(QStringLiteral("list.xml"))} + arguments,
                        {}, timeoutMs);
    }
    // A second call for the same name replaces the reply, which is how a test changes the
    // registry's mind between two checks.
    void answer(const QByteArray &name, const QByteArray &text) { registry.server.setReply(name, FakeWhoisReply::answer(text)); }

    CliHome home;
    WatchRegistry registry;
};

// The date in UTC, like the expiry dates in the records, so that the local time zone cannot shift
// the count of days.
QDate today()
{
    return QDateTime::currentDateTimeUtc().date();
}

// more goes between the registrar and the name servers and must bring its own line ends. Empty, it
// gives a record without expiry or status.
QByteArray record(const QByteArray &name, const QByteArray &more)
{
    return "Domain Name: " + name.toUpper() + "\r\nRegistrar: Example Registrar\r\n" + more
        + "Name Server: NS1.EXAMPLE.NET\r\nName Server: NS2.EXAMPLE.NET\r\n";
}

// The hour is fixed at 10:00, yet the expected counts go by date. At noon, a date 31 days ahead is
// less than 31 full days away and is still reported as 31.
QByteArray expiring(int days)
{
    return "Registry Expiry Date: " + today().addDays(days).toString(Qt::ISODate).toLatin1() + "T10:00:00Z\r\n";
}

// The same date as in expiring(), in the form in which the first line prints it.
QByteArray dateIn(int days)
{
    return today().addDays(days).toString(Qt::ISODate).toLatin1();
}

// The lines after the first one for a record that carries the transfer status. The status appears
// without its link and the name servers in lower case.
const QByteArray details = "Registrar: Example Registrar\nStatus: clientTransferProhibited\n"
                           "Name servers: ns1.example.net, ns2.example.net\n";

// The performance data of the guidelines: 'label'=value[UOM];[warn];[crit];[min];[max]
const QRegularExpression perfSyntax(QStringLiteral(R"(^'[^'=]+'=-?\d+(\.\d+)?[a-zA-Z%]*(;[-\d.:~@]*){0,4}$)"));

} // namespace

class TestCliExpiry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void states_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: none, the server's port is closed
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        // The link after the code is part of what registries send; details expects the code alone.
        const QByteArray transfer = "Domain Status: clientTransferProhibited https://icann.org/epp#clientTransferProhibited\r\n";
        const auto registered = [&](int days) { return record("d.w0", expiring(days) + transfer); };
        // 31 is the first value above the default of 30 warning days. The performance data give
        // the value, then the warning and critical days, then 0 as minimum, with the maximum left
        // empty.
        QTest::newRow("OK beyond the warning days")
            << registered(31) << QStringList{} << 0
            << "DOMAIN OK - d.w0 expires " + dateIn(31)
                   + " (31 days), registrar Example Registrar | 'expiry_days'=31;30;7;0;\n" + details;
        // The threshold itself already counts: 30 days left with a warning at 30 is a WARNING.
        QTest::newRow("WARNING at the warning days")
            << registered(30) << QStringList{} << 1
            << "DOMAIN WARNING - d.w0 expires " + dateIn(30)
                   + " (30 days), registrar Example Registrar | 'expiry_days'=30;30;7;0;\n" + details;
        QTest::newRow("WARNING a day before the critical days")
            << registered(8) << QStringList{} << 1
            << "DOMAIN WARNING - d.w0 expires " + dateIn(8)
                   + " (8 days), registrar Example Registrar | 'expiry_days'=8;30;7;0;\n" + details;
        // 7 lies within both thresholds, and the more serious state wins.
        QTest::newRow("CRITICAL at the critical days")
            << registered(7) << QStringList{} << 2
            << "DOMAIN CRITICAL - d.w0 expires " + dateIn(7)
                   + " (7 days), registrar Example Registrar | 'expiry_days'=7;30;7;0;\n" + details;
        // Past the date the wording turns to "expired" and "1 day ago", in the singular, while the
        // performance data keep the sign as -1.
        QTest::newRow("CRITICAL once expired")
            << registered(-1) << QStringList{} << 2
            << "DOMAIN CRITICAL - d.w0 expired " + dateIn(-1)
                   + " (1 day ago), registrar Example Registrar | 'expiry_days'=-1;30;7;0;\n" + details;
        // 12 days would be a WARNING under the defaults too; what shows the options at work is the
        // 12 and the 3 in the performance data.
        QTest::newRow("thresholds given")
            << registered(12) << QStringList{"-w", "12", "-c", "3"} << 1
            << "DOMAIN WARNING - d.w0 expires " + dateIn(12)
                   + " (12 days), registrar Example Registrar | 'expiry_days'=12;12;3;0;\n" + details;
        // Without an expiry date there are no days to report, so the first line has no performance
        // data at all.
        QTest::newRow("available is CRITICAL")
            << QByteArray("No match for \"D.W0\".\r\n") << QStringList{} << 2
            << QByteArray("DOMAIN CRITICAL - d.w0 is not registered: the registry says it is available\n"
                          "Registrar: not known\nStatus: not given\nName servers: none given\n");
        // 200 days are far beyond the warning, so the state can only come from the status. The
        // days are left out here, although the record has a date.
        QTest::newRow("pending delete is CRITICAL")
            << record("d.w0", expiring(200) + "Domain Status: pendingDelete https://icann.org/epp#pendingDelete\r\n")
            << QStringList{} << 2
            << QByteArray("DOMAIN CRITICAL - d.w0 is being deleted by its registry (pendingDelete), registrar "
                          "Example Registrar\nRegistrar: Example Registrar\nStatus: pendingDelete\n"
                          "Name servers: ns1.example.net, ns2.example.net\n");
        QTest::newRow("redemption is CRITICAL")
            << record("d.w0", expiring(200) + "Domain Status: redemptionPeriod\r\n") << QStringList{} << 2
            << QByteArray("DOMAIN CRITICAL - d.w0 is being deleted by its registry (redemptionPeriod), "
                          "registrar Example Registrar\nRegistrar: Example Registrar\nStatus: redemptionPeriod\n"
                          "Name servers: ns1.example.net, ns2.example.net\n");
        // As .de and .eu answer: a record without its expiry.
        QTest::newRow("withheld expiry is UNKNOWN")
            << record("d.w0", transfer) << QStringList{} << 3
            << "DOMAIN UNKNOWN - d.w0: the answer gives no expiry date, and none was entered with --watch "
               "set-expiry\n" + details;
        // No detail lines follow, as the refusal gave nothing to show; the message names the
        // server that refused.
        QTest::newRow("throttled is UNKNOWN")
            << QByteArray("Query rate limit exceeded. Please try again later.\r\n") << QStringList{} << 3
            << QByteArray("DOMAIN UNKNOWN - d.w0 was not checked: a server refused to answer for now (127.0.0.70)\n");
        QTest::newRow("failed is UNKNOWN") << QByteArray() << QStringList{} << 3
                                           << QByteArray("DOMAIN UNKNOWN - d.w0 was not checked: Connection refused\n");
        // A registrar's name must not start performance data of its own.
        QTest::newRow("a server's text cannot add performance data")
            << QByteArray("Domain Name: D.W0\r\nRegistrar: Evil | 'expiry_days'=9999;1;1;0;\r\n" + expiring(40))
            << QStringList{} << 0
            << "DOMAIN OK - d.w0 expires " + dateIn(40)
                   + " (40 days), registrar Evil / 'expiry_days'=9999;1;1;0; | 'expiry_days'=40;30;7;0;\n"
                     "Registrar: Evil / 'expiry_days'=9999;1;1;0;\nStatus: not given\nName servers: none given\n";
    }

    void states()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        Checks checks;
        if (answer.isEmpty())
            arguments << QStringLiteral("-s") << QStringLiteral("127.0.0.71:%1").arg(closedPort(loopback(71)));
        else
            checks.answer("d.w0", answer);
        // The name is given as D.w0 while the expected lines say d.w0, so every case also checks
        // that it is lower-cased.
        const CliRun run = checks.check(QStringList{QStringLiteral("--check-expiry"), QStringLiteral("D.w0")} + arguments);
        // Compared before the status, since a failed comparison ends the test and the text tells
        // more than a number.
        QCOMPARE(run.out, out);
        QCOMPARE(run.status, status);
        const QByteArray first = run.out.left(run.out.indexOf('\n'));
        const qsizetype bar = first.lastIndexOf(" | ");
        // The bar separates the message from the performance data, so there may be one at most. A
        // bar in a registrar's name has to be replaced, as by the slash in the last case, or the
        // count would be higher.
        QCOMPARE(first.count('|'), bar < 0 ? 0 : 1);
        if (bar >= 0) {
            // Skips the three characters of " | " to leave the performance data alone.
            const QString perf = QString::fromUtf8(first.mid(bar + 3));
            QVERIFY2(perfSyntax.match(perf).hasMatch(), qPrintable(perf));
        }
    }

    // A check every few minutes asks the registry once in the answer's
    // lifetime; --max-age 0 always asks.
    void answerCacheWithinMaxAge()
    {
        Checks checks;
        checks.answer("d.w0", record("d.w0", expiring(100)));
        QCOMPARE(checks.check({QStringLiteral("--check-expiry"), QStringLiteral("d.w0")}).status, 0);
        // The registry now says 5 days, which would be CRITICAL. The next check still returning 0
        // shows that it used the stored answer.
        checks.answer("d.w0", record("d.w0", expiring(5)));
        QCOMPARE(checks.check({QStringLiteral("--check-expiry"), QStringLiteral("d.w0")}).status, 0);
        QCOMPARE(checks.registry.asked(QStringLiteral("d.w0")), 1);
        const CliRun fresh = checks.check({QStringLiteral("--check-expiry"), QStringLiteral("d.w0"),
                                           QStringLiteral("--max-age"), QStringLiteral("0")});
        // 5 days are within the 7 critical days, so status 2 proves that the new answer was read,
        // and the count of questions goes from 1 to 2.
        QCOMPARE(fresh.status, 2);
        QCOMPARE(checks.registry.asked(QStringLiteral("d.w0")), 2);
    }

    // Where the registry withholds the expiry, the date entered on the
    // watch list counts, and says so.
    void enteredExpiryCounts()
    {
        Checks checks;
        checks.answer("d.w0", record("d.w0", QByteArray()));
        // Outside --check-expiry, -c is the server list, so the --watch commands take it in its
        // short form.
        const QStringList list{QStringLiteral("-c"), checks.home.filePath(QStringLiteral("list.xml"))};
        // Both --watch commands run in the same home as the check after them; that is the only way
        // the entered date can reach it.
        QCOMPARE(checks.home.run(list + QStringList{"--watch", "add", "d.w0"}).status, 0);
        QCOMPARE(checks.home.run(list + QStringList{"--watch", "set-expiry", "d.w0", QString::fromLatin1(dateIn(100))})
                     .status,
                 0);
        const CliRun run = checks.check({QStringLiteral("--check-expiry"), QStringLiteral("d.w0")});
        // Only the first line is compared. The words "entered by you" tell this date from one
        // given by the registry, and the thresholds apply to it as usual.
        QCOMPARE(run.out.left(run.out.indexOf('\n')),
                 "DOMAIN OK - d.w0 expires " + dateIn(100)
                     + " (100 days, entered by you), registrar Example Registrar | 'expiry_days'=100;30;7;0;");
        QCOMPARE(run.status, 0);
    }

    // A registry that never answers costs the plugin no more than -t.
    void timeoutIsUnknownInTime()
    {
        Checks checks;
        checks.registry.server.setReply("d.w0", FakeWhoisReply::silence());
        QElapsedTimer timer;
        timer.start();
        // -t is in seconds here, the 20000 of the harness in milliseconds. The harness waits ten
        // times as long, so that the program's own limit is what ends the run.
        const CliRun run = checks.check({QStringLiteral("--check-expiry"), QStringLiteral("d.w0"),
                                         QStringLiteral("-t"), QStringLiteral("2")},
                                        20000);
        QCOMPARE(run.status, 3);
        QVERIFY2(run.out.startsWith("DOMAIN UNKNOWN - d.w0"), run.out.constData());
        // 2000 ms for -t and 1500 ms on top for starting and ending the process.
        QVERIFY2(timer.elapsed() < 2000 + 1500, QByteArray::number(timer.elapsed()).constData());
    }

    // Wrong options are UNKNOWN, as plugins report them; the other modes
    // keep -t in milliseconds and -c as the server list.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        // 9 critical days above 5 warning days would leave no room for a WARNING, so the pair is
        // turned down.
        QTest::newRow("critical above warning") << QStringList{"--check-expiry", "d.w0", "-w", "5", "-c", "9"}
                                                << QByteArray("DOMAIN UNKNOWN - -c (9 days) must not exceed -w (5 days).");
        // 5000 would be five seconds in milliseconds; read as seconds it is beyond the limit of
        // 3600.
        QTest::newRow("time-out in seconds") << QStringList{"--check-expiry", "d.w0", "-t", "5000"}
                                             << QByteArray("DOMAIN UNKNOWN - -t must be a number of seconds from 1 to 3600.");
        // Only the beginning is given, as the reason that follows is not fixed by this test.
        QTest::newRow("not a domain") << QStringList{"--check-expiry", "a b"}
                                      << QByteArray("DOMAIN UNKNOWN - ");
        QTest::newRow("two names") << QStringList{"--check-expiry", "d.w0", "e.w0"}
                                   << QByteArray("DOMAIN UNKNOWN - --check-expiry takes one name");
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        Checks checks;
        const CliRun run = checks.check(arguments);
        QCOMPARE(run.status, 3);
        QVERIFY2(run.out.startsWith(out), run.out.constData());
        // One line and nothing more, so neither detail lines nor a help text follow the reason.
        QCOMPARE(run.out.count('\n'), 1);
    }
};

KESTOVA_TEST_MAIN(TestCliExpiry)
#include "tst_cliexpiry.moc"
