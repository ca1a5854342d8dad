// SPDX-License-Identifier: GPL-3.0-or-later
// The development corpus of real answers (samples/ beside this file, with
// its licence): every answer of a registered name reads as registered, never
// available, names its domain, and a handful read exactly as checked by eye
// against the answer's text.

#include <QDir>
#include <QRegularExpression>

#include "FactsFixture.h"
#include "facts/AvailabilityStatement.h"
#include "TestMain.h"

using FactsFixture::verifySubset;

namespace {

// Beside this file, or where KESTOVA_SAMPLES names.
QString samplesDir()
{
    // The variable replaces the samples folder itself, so what it names must hold an "answers"
    // folder; the built-in path applies only when it is unset.
    const QString root = qEnvironmentVariable("KESTOVA_SAMPLES", QStringLiteral(KESTOVA_SOURCE_DIR "/tests/facts/samples"));
    return root + QStringLiteral("/answers");
}

// A sample may hold several servers' answers, each under a "[server]" or
// "# server" line: the chunks of one resolution.
AnswerFacts factsOf(const QString &name)
{
    // The host lands in group 1 for the bracketed form and in group 2 for the "#" form. Only
    // lowercase hosts starting with "whois." match, so other "#" lines stay in the answer's text.
    static const QRegularExpression serverLine(
        QStringLiteral("^(?:\\[(whois\\.[a-z0-9.-]+)\\]|# (whois\\.[a-z0-9.-]+))\\s*$"),
        QRegularExpression::MultilineOption);
    QFile file(QDir(samplesDir()).filePath(name));
    // An unreadable sample yields default-built facts instead of a failure here; the caller's
    // comparison has to notice it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    FactCollector collector(FactLabels::shipped());
    // The file name doubles as the queried name, so samples must be named after the domain they
    // answer for.
    collector.setQuery(name);
    QString server = QStringLiteral("whois.sample");
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = serverLine.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A server line closes the chunk before it, so this text belongs to the server named
        // earlier. For "[whois.a.org]", A, "# whois.b.org", B the chunks are an empty one under
        // whois.sample, then A under whois.a.org, and B is added after the loop.
        collector.addChunk({server, text.mid(from, m.capturedStart() - from), AnswerVerdict::Answer, true});
        // Changed only after the chunk is added, else the text would be credited to the server
        // that follows it.
        server = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        from = m.capturedEnd();
    }
    // The text after the last server line, or the whole file when it has none.
    collector.addChunk({server, text.mid(from), AnswerVerdict::Answer, true});
    return collector.facts();
}

} // namespace

class TestFactCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before the other tests, and a skip here skips them all. Only the folder's
    // existence is checked.
    void initTestCase()
    {
        if (!QDir(samplesDir()).exists())
            QSKIP("The development corpus is missing.");
    }

    void everyRegisteredAnswerReadsAsRegistered()
    {
        const QStringList names = QDir(samplesDir()).entryList(QDir::Files);
        // Without a minimum, an empty or half-copied folder would pass, as the loop would find
        // nothing wrong.
        QVERIFY(names.size() >= 60);
        // Collected rather than checked one by one, so a single run lists every misread sample.
        QStringList wrong;
        for (const QString &name : names) {
            const AnswerFacts facts = factsOf(name);
            const QString domain = facts.domain.name;
            if (facts.domain.availability != Availability::Registered
                || !(name == domain || name.endsWith(QLatin1Char('.') + domain)))
                wrong << name + QLatin1String(": ") + FactsReport::statusName(facts.domain.availability)
                             + QLatin1Char(' ') + domain;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The general availability rule reads only answers without a record;
    // even so, no line of a registered answer may state the name is free or
    // kept, else an answer whose record goes unread would be called free.
    void noRegisteredLineReadsAsAStatement()
    {
        QStringList wrong;
        for (const QString &name : QDir(samplesDir()).entryList(QDir::Files)) {
            QFile file(QDir(samplesDir()).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            // The views point into text, which must outlive the loop. Lines are cut at the newline
            // alone, so a carriage return stays on the line.
            for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
                // Each line is judged on its own, without the record around it, and any verdict
                // but Unknown counts as wrong, Registered included.
                if (AvailabilityStatement::read(line, FactLabels::shipped()) != Availability::Unknown)
                    wrong << name + QLatin1String(": ") + line.toString();
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void checkedByEye_data()
    {
        // Column names and types must match the QFETCH calls in checkedByEye.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("DENIC") << "google.de"
            << QByteArray(R"({"updated":"2018-03-12T20:44:25Z","created":null,"expires":null,
                "nameservers":["ns1.google.com","ns2.google.com","ns3.google.com","ns4.google.com"]})");
        QTest::newRow("Nominet") << "amazon.co.uk"
            << QByteArray(R"({"registrar":"Amazon.com, Inc. t/a Amazon.com, Inc.","created":null,"expires":"2020-12-05",
                "updated":"2013-10-23"})");
        QTest::newRow("AFNIC") << "google.fr"
            << QByteArray(R"({"registrar":"MARKMONITOR Inc.","created":"2000-07-26T22:00:00Z",
                "updated":"2025-12-03T10:12:00Z","expires":"2026-12-30T17:16:48Z"})");
        QTest::newRow("JPRS") << "yahoo.co.jp"
            << QByteArray(R"({"created":"2019-09-27","updated":"2024-09-30T16:00:44Z","registrant_org":"LY Corporation",
                "nameservers":["ns01.yahoo.co.jp","ns02.yahoo.co.jp","ns11.yahoo.co.jp","ns12.yahoo.co.jp"]})");
        QTest::newRow("IANA ahead of the registry") << "nic.live"
            << QByteArray(R"({"registrar":"Registry Operator acts as Registrar","registrar_iana_id":"9999",
                "created":"2015-04-27T22:04:24Z","updated":"2024-06-11T22:04:34Z","expires":"2025-04-27T22:04:24Z"})");
        // Precision is kept per fact: two dates carry a UTC time, while the expiry stays a bare
        // day.
        QTest::newRow("day-first dates") << "google.co.cr"
            << QByteArray(R"({"registrar":"NIC-REG1","created":"2002-04-18T18:00:00Z","updated":"2017-02-28T06:39:42Z",
                "expires":"2020-04-17"})");
        QTest::newRow("compact dates") << "google.com.br"
            << QByteArray(R"({"created":"1999-05-18","updated":"2019-04-17","expires":"2020-05-18",
                "registrant_org":"Google Brasil Internet Ltda","registrant_country":"BR"})");
        QTest::newRow("ctime dates, servers after a blank line") << "google.kg"
            << QByteArray(R"({"created":"2004-02-10T09:42:42Z","expires":"2026-03-28T23:59:00Z",
                "nameservers":["ns1.google.com","ns2.google.com","ns4.google.com"]})");
        QTest::newRow("sections of an Italian answer") << "google.it"
            << QByteArray(R"({"registrar":"MarkMonitor International Limited","created":"1999-12-10T00:00:00Z",
                "expires":"2019-04-21","registrant_org":"Google Ireland Holdings Unlimited Company","dnssec":"unsigned"})");
    }

    void checkedByEye()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        // Comparing the JSON report rather than the facts' fields puts the report's key names and
        // date forms under test as well.
        verifySubset(FactsReport::json(factsOf(name)), expected.constData());
    }
};

KESTOVA_TEST_MAIN(TestFactCorpus)
#include "tst_factcorpus.moc"
