// SPDX-License-Identifier: GPL-3.0-or-later
// kestova-whois --watch as a program against a loopback registry whose
// answers change between checks: adding, listing and removing names, changes
// and near expiries each reported once, names that could not be checked, the
// calendar, and a check killed halfway that the next one completes.

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "CliHome.h"
#include "TestMain.h"
#include "WatchRegistry.h"

namespace {

// UTC, because the expiries come back as 10:00 UTC on their day; a local date could be one day
// off, as at 23:30 UTC, when a clock two hours ahead already shows tomorrow.
QDate today()
{
    return QDateTime::currentDateTimeUtc().date();
}

// A home whose runs ask the registry.
class WatchHome
{
public:
    // The body runs when both members exist, so the registry can write the server list and the
    // settings into the home before the first run. Tests then change the registry's answers
    // between runs; the home keeps the watch list from one run to the next.
    explicit WatchHome(int lastOctet = 60) : registry(lastOctet)
    {
        registry.writeTo(home.filePath(QStringLiteral("list.xml")), home.settingsFile());
    }

    // --watch comes last of the fixed options, so the first of the arguments is its action, such
    // as add, list or check. Each call is a new process on the same home, so what it sees is what
    // earlier ones stored.
    CliRun watch(const QStringList &arguments, int timeoutMs = 30000) const
    {
        return home.run(QStringList{QStringLiteral("-c"), home.filePath(QStringLiteral("list.xml")),
                                    QStringLiteral("--interval"), QStringLiteral("0"), QStringLiteral("--watch")}
                            + arguments,
                        QByteArray(), timeoutMs);
    }
    CliRun check(const QStringList &more = {}) const { return watch(QStringList{QStringLiteral("check")} + more); }

    // The names of list --format jsonl, with their objects.
    QHash<QString, QJsonObject> listed() const
    {
        // Each call starts the program again and reads the store as it is then. The exit status is
        // not looked at: a run that prints no objects gives an empty hash. Lines that are not
        // objects, such as the empty piece after the last newline, are skipped.
        QHash<QString, QJsonObject> names;
        const CliRun run = watch({QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("jsonl")});
        for (const QByteArray &line : run.out.split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (!object.isEmpty())
                names.insert(object.value(QStringLiteral("name")).toString(), object);
        }
        return names;
    }

    WatchRegistry registry;
    CliHome home;
};

QStringList sortedLines(const QByteArray &out)
{
    QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

} // namespace

class TestCliWatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addListRemove()
    {
        WatchHome net;
        // The registered domain of each, as the lookups ask it.
        CliRun run = net.watch({QStringLiteral("add"), QStringLiteral("www.Alpha.co.uk"), QStringLiteral("beta.w0."),
                                QStringLiteral("alpha.w0"), QStringLiteral("alpha.co.uk")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("alpha.co.uk: added\nbeta.w0: added\nalpha.w0: added\n"));
        run = net.watch({QStringLiteral("add"), QStringLiteral("beta.w0"), QStringLiteral("gamma.w0")});
        QCOMPARE(run.status, 0);
        // The new name is reported before the one already watched, though beta.w0 was given first.
        // A name already on the list is no error.
        QCOMPARE(run.out, QByteArray("gamma.w0: added\nbeta.w0: already watched\n"));
        QCOMPARE(net.watch({QStringLiteral("remove"), QStringLiteral("gamma.w0")}).status, 0);

        run = net.watch({QStringLiteral("list")});
        QCOMPARE(run.status, 0);
        QCOMPARE(sortedLines(run.out).size(), 3);
        QVERIFY(run.out.startsWith("alpha.co.uk  -"));
        QCOMPARE(net.listed().keys().size(), 3);

        run = net.watch({QStringLiteral("remove"), QStringLiteral("alpha.w0"), QStringLiteral("www.alpha.co.uk"),
                         QStringLiteral("gamma.w0")});
        QCOMPARE(run.out, QByteArray("alpha.w0: removed\nalpha.co.uk: removed\n"));
        QCOMPARE(net.listed().keys(), QStringList{QStringLiteral("beta.w0")});

        // Bad input is a usage error and changes nothing.
        for (const QStringList &bad : {QStringList{QStringLiteral("add"), QStringLiteral("192.0.2.1")},
                                       QStringList{QStringLiteral("add"), QStringLiteral("x:beta.w0")},
                                       QStringList{QStringLiteral("add")},
                                       QStringList{QStringLiteral("list"), QStringLiteral("x.w0")},
                                       QStringList{QStringLiteral("watch")}}) {
            run = net.watch(bad);
            QCOMPARE(run.status, 64);
            QVERIFY(!run.err.isEmpty());
        }
        QCOMPARE(net.listed().size(), 1);
    }

    // An empty list says so, and how to fill it, where a script reads nothing.
    void emptyListSaysSo()
    {
        WatchHome net;
        for (const QString &action : {QStringLiteral("list"), QStringLiteral("check")}) {
            const CliRun run = net.watch({action});
            QCOMPARE(run.status, 0);
            QCOMPARE(run.out, QByteArray());
            QCOMPARE(run.err, QByteArray("kestova-whois: the watch list is empty; add a name with "
                                         "\"kestova-whois --watch add NAME\"\n"));
        }
    }

    // The whole life of three names: a baseline that reports only the near
    // expiry, a renewal, a registrar change and a deletion each reported once
    // with old and new values, and checks with nothing new.
    void changesAreReportedOnce()
    {
        WatchHome net;
        // soon lies inside the default expiry window and later far outside it, so near.w0 alone
        // can raise an expiry report.
        const QDate soon = today().addDays(10);
        const QDate later = today().addYears(2);
        net.registry.registered(QStringLiteral("near.w0"), QStringLiteral("Old Registrar"), soon);
        net.registry.registered(QStringLiteral("moved.w0"), QStringLiteral("Old Registrar"), later,
                                "NS1.EXAMPLE.NET NS2.EXAMPLE.NET");
        net.registry.registered(QStringLiteral("gone.w0"), QStringLiteral("Old Registrar"), later);
        QCOMPARE(net.watch({QStringLiteral("add"), QStringLiteral("near.w0"), QStringLiteral("moved.w0"),
                            QStringLiteral("gone.w0")}).status, 0);

        // The first check has no earlier snapshot to compare with, so it reports no changes.
        // Status 1 means that something was reported, here the expiry; 0 means that nothing was.
        CliRun run = net.check();
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, QStringLiteral("near.w0: expires in 10 days (%1)\n").arg(soon.toString(Qt::ISODate)).toUtf8());
        QCOMPARE(run.status, 1);
        QCOMPARE(net.listed().value(QStringLiteral("moved.w0")).value(QStringLiteral("registrar")).toString(),
                 QStringLiteral("Old Registrar"));

        // Checked within the interval: nothing is asked again.
        run = net.check();
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(net.registry.asked(QStringLiteral("near.w0")), 1);

        // A year more takes near.w0 out of the window, so the next check reports the new date as a
        // change and adds no expiry line.
        const QDate renewed = soon.addYears(1);
        net.registry.registered(QStringLiteral("near.w0"), QStringLiteral("Old Registrar"), renewed);
        // Name servers in another order are the same set.
        net.registry.registered(QStringLiteral("moved.w0"), QStringLiteral("New Registrar"), later,
                                "ns2.example.net NS1.EXAMPLE.NET");
        net.registry.free(QStringLiteral("gone.w0"));
        // Without --refresh the names would be skipped, as they were checked a moment ago.
        run = net.check({QStringLiteral("--refresh")});
        QCOMPARE(run.err, QByteArray());
        // One line per name: gone.w0 is reported by its status alone, with no lines for the
        // registrar and expiry it had, and moved.w0 gets no line for its reordered name servers.
        QCOMPARE(sortedLines(run.out),
                 QStringList({QStringLiteral("gone.w0: status: registered -> available"),
                              QStringLiteral("moved.w0: registrar: Old Registrar -> New Registrar"),
                              QStringLiteral("near.w0: expires: %1T10:00:00Z -> %2T10:00:00Z")
                                  .arg(soon.toString(Qt::ISODate), renewed.toString(Qt::ISODate))}));
        QCOMPARE(run.status, 1);

        run = net.check({QStringLiteral("--refresh")});
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.status, 0);
        // Three queries for four checks: the baseline and the two refreshes; the check within the
        // interval sent none.
        QCOMPARE(net.registry.asked(QStringLiteral("gone.w0")), 3);

        // The same as objects; a wider window reports the renewed name too.
        net.registry.registered(QStringLiteral("gone.w0"), QStringLiteral("Other Registrar"), later);
        // near.w0 now expires in 375 or 376 days, depending on a leap day, which is inside 400;
        // the others expire in about 730 and stay outside.
        run = net.check({QStringLiteral("--refresh"), QStringLiteral("--format"), QStringLiteral("jsonl"),
                         QStringLiteral("--expiry-days"), QStringLiteral("400")});
        QCOMPARE(run.status, 1);
        QHash<QString, QJsonObject> events;
        // trimmed() drops the final newline; the empty piece after it would otherwise enter the
        // hash under an empty name and make the size 3.
        for (const QByteArray &line : run.out.trimmed().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            events.insert(object.value(QStringLiteral("name")).toString(), object);
        }
        QCOMPARE(events.size(), 2);
        const QJsonObject back = events.value(QStringLiteral("gone.w0"));
        QCOMPARE(back.value(QStringLiteral("event")).toString(), QStringLiteral("change"));
        QCOMPARE(back.value(QStringLiteral("field")).toString(), QStringLiteral("status"));
        QCOMPARE(back.value(QStringLiteral("old")).toString(), QStringLiteral("available"));
        QCOMPARE(back.value(QStringLiteral("new")).toString(), QStringLiteral("registered"));
        const QJsonObject expiring = events.value(QStringLiteral("near.w0"));
        QCOMPARE(expiring.value(QStringLiteral("event")).toString(), QStringLiteral("expiry"));
        QCOMPARE(expiring.value(QStringLiteral("expires")).toString(), renewed.toString(Qt::ISODate));
        QCOMPARE(expiring.value(QStringLiteral("days")).toInt(), int(today().daysTo(renewed)));
    }

    // A name whose server fails is not checked: its last good snapshot stands
    // and the check says so with status 2, unless it reports something else.
    void failedCheckKeepsTheLastSnapshot()
    {
        WatchHome net;
        const QDate later = today().addYears(2);
        net.registry.registered(QStringLiteral("flaky.w0"), QStringLiteral("Some Registrar"), later);
        net.registry.registered(QStringLiteral("steady.w0"), QStringLiteral("Some Registrar"), later);
        net.watch({QStringLiteral("add"), QStringLiteral("flaky.w0"), QStringLiteral("steady.w0")});
        QCOMPARE(net.check().status, 0);
        const QString checked =
            net.listed().value(QStringLiteral("flaky.w0")).value(QStringLiteral("checked")).toString();

        net.registry.broken(QStringLiteral("flaky.w0"));
        CliRun run = net.check({QStringLiteral("--refresh")});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("kestova-whois: flaky.w0: not checked: "), run.err.constData());
        const QJsonObject kept = net.listed().value(QStringLiteral("flaky.w0"));
        QCOMPARE(kept.value(QStringLiteral("checked")).toString(), checked);
        QCOMPARE(kept.value(QStringLiteral("registrar")).toString(), QStringLiteral("Some Registrar"));

        // A change elsewhere is what the check reports.
        net.registry.registered(QStringLiteral("steady.w0"), QStringLiteral("Next Registrar"), later);
        // flaky.w0 still fails in this run, so 1 for a report goes before 2 for a name not
        // checked.
        run = net.check({QStringLiteral("--refresh")});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray("steady.w0: registrar: Some Registrar -> Next Registrar\n"));
    }

    void calendarHasOneEventPerExpiry()
    {
        WatchHome net;
        // Forty days keeps both expiries outside the default window; inside it the check below
        // would report them and end with 1, not 2.
        const QDate first = today().addDays(40);
        net.registry.registered(QStringLiteral("one.w0"), QStringLiteral("Registrar, Inc.; EU"), first);
        net.registry.registered(QStringLiteral("two.w0"), QStringLiteral("Other"), first.addDays(3));
        net.registry.free(QStringLiteral("free.w0"));
        net.watch({QStringLiteral("add"), QStringLiteral("one.w0"), QStringLiteral("two.w0"),
                   QStringLiteral("free.w0"), QStringLiteral("unchecked.w0")});
        net.registry.broken(QStringLiteral("unchecked.w0"));
        QCOMPARE(net.check().status, 2);

        const QString path = net.home.filePath(QStringLiteral("renewals.ics"));
        QCOMPARE(net.watch({QStringLiteral("calendar"), path}).status, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray calendar = file.readAll();
        QVERIFY(calendar.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
        QVERIFY(calendar.endsWith("END:VCALENDAR\r\n"));
        // Four names are watched but two have a date: free.w0 has no expiry, and unchecked.w0 was
        // broken before its only check and has no snapshot.
        QCOMPARE(calendar.count("BEGIN:VEVENT"), 2);
        QVERIFY(calendar.contains("DTSTART;VALUE=DATE:" + first.toString(QStringLiteral("yyyyMMdd")).toLatin1()));
        QVERIFY(calendar.contains("DTSTART;VALUE=DATE:"
                                  + first.addDays(3).toString(QStringLiteral("yyyyMMdd")).toLatin1()));
        QVERIFY(calendar.contains("UID:watch-one.w0@"));
        // The comma and the semicolon have a meaning of their own in iCalendar text, so in the
        // file a backslash must stand before each.
        QVERIFY(calendar.contains("Registrar\\, Inc.\\; EU"));
        QVERIFY(calendar.contains("TRIGGER:-P30D"));
        QVERIFY(!calendar.contains("free.w0"));
        // Equal counts mean that no line feed stands without its carriage return; iCalendar lines
        // end in CRLF.
        QCOMPARE(calendar.count("\r\n"), calendar.count('\n'));
    }

    // A FIFO or a device is written in place, as --output does: the pipe's
    // reader gets the calendar and the pipe stays a pipe; a full device is
    // an output error and stays the device it was.
    void calendarToSpecialFiles()
    {
        WatchHome net;
        net.registry.registered(QStringLiteral("one.w0"), QStringLiteral("Registrar"), today().addDays(40));
        net.watch({QStringLiteral("add"), QStringLiteral("one.w0")});
        QCOMPARE(net.check().status, 0);

        const QString fifo = net.home.filePath(QStringLiteral("renewals.fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess reader;
        // The reader has to be there first: opening a FIFO for writing waits until somebody opens
        // it for reading. cat ends by itself when the program closes its end.
        reader.start(QStringLiteral("cat"), {fifo});
        QVERIFY(reader.waitForStarted());
        const CliRun run = net.watch({QStringLiteral("calendar"), fifo});
        // After a failure the program may never have opened the FIFO, and cat would then wait in
        // its own open for good. Killing it lets the test go on to compare the status.
        if (run.status != 0)
            reader.kill();
        QVERIFY(reader.waitForFinished(10000));
        QCOMPARE(run.status, 0);
        const QByteArray read = reader.readAllStandardOutput();
        QVERIFY(read.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(read.endsWith("END:VCALENDAR\r\n"));
        QVERIFY(read.contains("UID:watch-one.w0@"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));

        // A full device of the test's own where it may make one (as root, who
        // could replace the machine's /dev/full), else the machine's.
        QString full = net.home.filePath(QStringLiteral("full"));
        // Character device 1, 7 is Linux's full device, on which each write fails for lack of
        // space. mknod needs privileges for it, so for an ordinary user the call fails and the
        // branch below is taken.
        if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
            full = QStringLiteral("/dev/full");
            if (!QFileInfo::exists(full) || QFileInfo(QStringLiteral("/dev")).isWritable())
                QSKIP("No full device to write to without risking the machine's own.");
        }
        const CliRun fullRun = net.watch({QStringLiteral("calendar"), full});
        QCOMPARE(fullRun.status, 74);
        QVERIFY2(fullRun.err.contains(QFile::encodeName(full)), fullRun.err.constData());
        QCOMPARE(::stat(QFile::encodeName(full).constData(), &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
    }

    // Killed halfway, a check keeps what it wrote; the next asks only the
    // names left.
    void killedCheckGoesOn()
    {
        WatchHome net;
        QStringList names;
        for (int i = 0; i < 6; ++i) {
            const QString name = QStringLiteral("slow%1.w0").arg(i);
            // The replies carry no expiry date, so no check here has an expiry to report. With 300
            // ms each, six names asked one by one take at least 1.8 s, which leaves time for the
            // kill.
            FakeWhoisReply reply = FakeWhoisReply::answer("Domain Name: " + name.toUpper().toLatin1()
                                                          + "\r\nRegistrar: Slow Registrar\r\n");
            reply.delayMs = 300;
            net.registry.server.setReply(name.toLatin1(), reply);
            names << name;
        }
        net.watch(QStringList{QStringLiteral("add")} + names);

        QProcess process;
        // home.run hands back a finished run, so the process is started by hand to be stopped
        // midway. prepare() must come before start(), as a QProcess takes its setup when it
        // starts.
        net.home.prepare(process);
        process.start(QStringLiteral(KESTOVA_WHOIS_PATH),
                      {QStringLiteral("-c"), net.home.filePath(QStringLiteral("list.xml")), QStringLiteral("--jobs"),
                       QStringLiteral("1"), QStringLiteral("--watch"), QStringLiteral("check")});
        // With --jobs 1 a third query means that the first two names are done, hence the lower
        // bound of 2 further down.
        QTRY_VERIFY_WITH_TIMEOUT(net.registry.server.received().size() >= 3, 20000);
        // The kill signal cannot be caught, so what the list shows afterwards had been stored
        // before it.
        process.kill();
        process.waitForFinished();

        QStringList checked;
        const QHash<QString, QJsonObject> listed = net.listed();
        for (auto entry = listed.cbegin(); entry != listed.cend(); ++entry) {
            // A name not yet checked has a JSON null here. isNull() is false for a missing key, so
            // this relies on the program printing the key for unchecked names too.
            if (!entry->value(QStringLiteral("checked")).isNull())
                checked << entry.key();
        }
        QVERIFY2(checked.size() >= 2 && checked.size() < names.size(), qPrintable(checked.join(u' ')));

        QCOMPARE(net.check().status, 0);
        for (const QString &name : std::as_const(names)) {
            QVERIFY(!net.listed().value(name).value(QStringLiteral("checked")).isNull());
            // A name in flight at the kill may have been asked twice, so the count of 1 is
            // required only of those found checked.
            if (checked.contains(name))
                QCOMPARE(net.registry.asked(name), 1);
        }
    }
};

KESTOVA_TEST_MAIN(TestCliWatch)
#include "tst_cliwatch.moc"
