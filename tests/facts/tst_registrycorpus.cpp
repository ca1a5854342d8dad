// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus of real answers of about 200 WHOIS services (registries/ beside
// this file): every answer is read and its verdict and five facts (created,
// updated, expires, registrar, name servers) are checked against the
// careful reader's values in its ".expected" file. The figures are printed
// so that they can be quoted; a miss fails unless the exceptions table names
// it with the reason the answer is read differently.

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTimeZone>

#include <map>
#include <optional>

#include "FactsFixture.h"
#include "facts/AnswerLayout.h"
#include "TestMain.h"

namespace {

QString corpusDir()
{
    return QStringLiteral(KESTOVA_SOURCE_DIR "/tests/facts/registries/responses");
}

const QStringList factNames = {QStringLiteral("created"), QStringLiteral("updated"), QStringLiteral("expires"),
                               QStringLiteral("registrar"), QStringLiteral("nameservers")};

// One property of the expectations: not stated (or "not supported"), stated
// as absent, or stated with values.
struct Expected
{
    enum State { Unchecked, Absent, Present } state = Unchecked;
    QStringList values; // a date; the registrar's name and organisation; the servers
};

struct Expectations
{
    std::optional<bool> available;
    std::optional<bool> registered;
    std::optional<bool> throttled;
    std::map<QString, Expected> facts;
};

// "\"MarkMonitor Inc.\"" as MarkMonitor Inc.; nil as a null string.
QString rubyString(QStringView text)
{
    text = text.trimmed();
    if (!text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"')) || text.size() < 2)
        return {};
    QString out;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\') && i + 2 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

Expectations parseExpectations(const QString &text)
{
    static const QHash<QString, QString> dateOf = {{QStringLiteral("created_on"), QStringLiteral("created")},
                                                   {QStringLiteral("updated_on"), QStringLiteral("updated")},
                                                   {QStringLiteral("expires_on"), QStringLiteral("expires")}};
    static const QRegularExpression time(QStringLiteral("%TIME\\{([^}]*)\\}"));
    static const QRegularExpression property(QStringLiteral("^%s(?:\\[\\d+\\])?\\.(\\w+)\\s*==\\s*(.*)$"));
    Expectations e;
    QString block;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        if (raw.startsWith(QLatin1Char('#'))) {
            block = raw.mid(1).trimmed();
            continue;
        }
        const QString line = raw.trimmed();
        if (line.isEmpty() || block.isEmpty())
            continue;
        const bool isTrue = line == QLatin1String("%s == true");
        const bool isFalse = line == QLatin1String("%s == false");
        if (block == QLatin1String("available?") && (isTrue || isFalse))
            e.available = isTrue;
        else if (block == QLatin1String("registered?") && (isTrue || isFalse))
            e.registered = isTrue;
        else if (block == QLatin1String("response_throttled?") && (isTrue || isFalse))
            e.throttled = isTrue;
        const QString fact = dateOf.value(block, block == QLatin1String("registrar") || block == QLatin1String("nameservers")
                                                     ? block : QString());
        if (fact.isEmpty())
            continue;
        Expected &x = e.facts[fact];
        if (line.contains(QLatin1String("%ERROR"))) {
            x.state = Expected::Unchecked;
            block.clear();
            continue;
        }
        if (line == QLatin1String("%s == nil") || line == QLatin1String("%s be_nil") || line == QLatin1String("%s == []")) {
            x.state = Expected::Absent;
            continue;
        }
        if (const QRegularExpressionMatch m = time.match(line); m.hasMatch()) {
            x.state = Expected::Present;
            x.values = {m.captured(1)};
            continue;
        }
        const QRegularExpressionMatch m = property.match(line);
        if (!m.hasMatch())
            continue;
        const QString key = m.captured(1);
        const QString value = rubyString(m.captured(2));
        if (value.isEmpty())
            continue;
        if ((fact == QLatin1String("registrar") && (key == QLatin1String("name") || key == QLatin1String("organization")))
            || (fact == QLatin1String("nameservers") && key == QLatin1String("name"))) {
            x.state = Expected::Present;
            x.values << value;
        }
    }
    return e;
}

// An expected time in UTC, and its day and clock as the answer writes them.
struct ExpectedTime
{
    QDate localDay;
    std::optional<QDateTime> utc; // when a time of day is given
    QDateTime wallClock;          // the same day and clock taken as UTC
    bool zoned = false;           // the expectation names a zone
};

std::optional<ExpectedTime> parseTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?(?:\\.\\d+)?)?\\s*"
        "(Z|[A-Z]{3}|[+-]\\d{2}:?\\d{2})?$"));
    static const QHash<QString, int> zones = {{QStringLiteral("UTC"), 0}, {QStringLiteral("GMT"), 0},
                                              {QStringLiteral("Z"), 0},   {QStringLiteral("WAT"), 60},
                                              {QStringLiteral("EAT"), 180}, {QStringLiteral("JST"), 540},
                                              {QStringLiteral("PDT"), -420}};
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    ExpectedTime t;
    t.localDay = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!t.localDay.isValid())
        return std::nullopt;
    if (m.hasCaptured(4)) {
        int offset = 0;
        const QString zone = m.captured(7);
        if (zones.contains(zone))
            offset = zones.value(zone);
        else if (!zone.isEmpty()) {
            const QString digits = QString(zone).remove(QLatin1Char(':'));
            offset = (digits.mid(1, 2).toInt() * 60 + digits.mid(3, 2).toInt()) * (digits.startsWith(QLatin1Char('-')) ? -1 : 1);
        }
        const QTime clock(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        t.wallClock = QDateTime(t.localDay, clock, Qt::UTC);
        t.utc = t.wallClock.addSecs(-60LL * offset);
        t.zoned = !zone.isEmpty();
    }
    return t;
}

// A date of the facts ("2024-06-30T12:00:00Z" or "2024-06-30") against the
// expectation: a bare day is the day the answer writes; a time is compared in UTC.
bool sameDate(const QString &ours, const QString &expected)
{
    const std::optional<ExpectedTime> want = parseTime(expected);
    if (!want)
        return false;
    if (!ours.contains(QLatin1Char('T')))
        return QDate::fromString(ours, Qt::ISODate) == want->localDay;
    const QDateTime got = QDateTime::fromString(ours, Qt::ISODate);
    if (!want->utc)
        return got.toUTC().date() == want->localDay;
    if (got.toUTC() == *want->utc || (got.date() == want->localDay && want->utc->time() == QTime(0, 0)))
        return true;
    // The expectations put a registry's zone on a time the answer gives
    // without one (the reader takes it as UTC), or leave out the zone the
    // answer gives: the same clock, or the same time in another zone.
    if (want->zoned)
        return got.toUTC() == want->wallClock;
    const qint64 apart = got.toUTC().secsTo(want->wallClock);
    return apart % 3600 == 0 && std::abs(apart) <= 14 * 3600;
}

QString plain(const QString &name)
{
    QString s = name.simplified().toLower();
    while (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// Whether a fact read agrees with its expectation.
bool agrees(const QString &fact, const Expected &want, const DomainFacts &d)
{
    if (fact == QLatin1String("nameservers")) {
        QStringList got;
        for (const QString &s : d.nameServers)
            got << plain(s);
        QStringList wanted;
        for (const QString &s : want.values)
            if (!wanted.contains(plain(s)))
                wanted << plain(s);
        got.sort();
        got.removeDuplicates();
        wanted.sort();
        return got == wanted;
    }
    if (fact == QLatin1String("registrar")) {
        if (want.state == Expected::Absent)
            return d.registrar.isEmpty();
        // A handle or note in brackets after the name is no part of it:
        // "MarkMonitor Inc. (R37-LROR)", "MarkMonitor, Inc (TLDs)".
        static const QRegularExpression note(QStringLiteral("\\s*\\([^()]*\\)$"));
        for (const QString &v : want.values)
            if (plain(v) == plain(d.registrar) || plain(QString(v).remove(note)) == plain(QString(d.registrar).remove(note)))
                return true;
        return false;
    }
    const QString ours = fact == QLatin1String("created") ? d.created
        : fact == QLatin1String("updated")                ? d.updated
                                                          : d.expires;
    if (want.state == Expected::Absent)
        return ours.isEmpty();
    return !ours.isEmpty() && sameDate(ours, want.values.value(0));
}

QString shown(const QString &fact, const DomainFacts &d)
{
    if (fact == QLatin1String("nameservers"))
        return d.nameServers.join(QLatin1Char(','));
    if (fact == QLatin1String("registrar"))
        return d.registrar;
    return fact == QLatin1String("created") ? d.created : fact == QLatin1String("updated") ? d.updated : d.expires;
}

// Answers read differently from their expectations on purpose: the path
// under responses/, the property ("available" or a fact) and why.
struct Exception
{
    const char *answer;
    const char *property;
    const char *reason;
};

const Exception exceptions[] = {
    {"whois.gandi.net/status_available.txt", "available", "the answer is empty: it says nothing of the name"},
    {"whois.nic.bo/bo/status_available.txt", "available",
     "the server says only which names it takes (\"solo acepta consultas con dominios .bo\"), nothing of this one"},
    {"whois.iana.org/tld/status_not_assigned.txt", "available",
     "IANA's record of a top-level domain, not of a name one registers; its organisation is \"Not assigned\""},
    {"whois.nic.as/as/status_registered.txt", "created",
     "the answer says \"Registered on 02nd August 2000\"; the expectation leaves the date out"},
    {"whois.nic.es/es/status_available.txt", "registrar", "the answer names no registrar; the expectation supplies the registry"},
    {"whois.nic.es/es/status_registered.txt", "registrar", "the answer names no registrar; the expectation supplies the registry"},
    {"whois.nic.uk/uk/status_registered.txt", "registrar",
     "read as the answer writes it, \"Markmonitor Inc. t/a Markmonitor\", trading name and all"},
};

const Exception *exceptionFor(const QString &answer, const QString &property)
{
    for (const Exception &e : exceptions)
        if (e.answer && answer == QLatin1String(e.answer) && property == QLatin1String(e.property))
            return &e;
    return nullptr;
}

// The share of facts that must be read right.
constexpr int minimumFactsPercent = 97;

struct Figures
{
    int availableAnswers = 0;      // status_available answers a careful reader calls free
    int availableRecognised = 0;
    int allAvailable = 0;          // every answer called free, property answers too
    int allAvailableRecognised = 0;
    int registered = 0;
    int registeredCalledFree = 0;  // available or throttled
    int registeredRecognised = 0;
    int throttled = 0;
    int throttledRecognised = 0;
    int facts = 0;
    int factsRight = 0;
    int values = 0;                // facts with a value, not just an absence
    int valuesRight = 0;
    std::map<QString, std::pair<int, int>> perFact;
};

QString percent(int right, int of)
{
    return QString::number(of ? 100.0 * right / of : 0.0, 'f', 1);
}

} // namespace

class TestRegistryCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyAnswerReadsAsExpected()
    {
        QDirIterator it(corpusDir(), {QStringLiteral("*.expected")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        paths.sort();
        QVERIFY2(paths.size() > 700, qPrintable(corpusDir()));

        Figures f;
        QStringList misses;        // not named in the exceptions table
        QStringList registeredFree;
        QSet<QString> excepted;    // exceptions that still apply
        const auto miss = [&](const QString &answer, const QString &property, const QString &what) {
            if (exceptionFor(answer, property))
                excepted.insert(answer + QLatin1Char(' ') + property);
            else
                misses << answer + QLatin1String(": ") + property + QLatin1String(": ") + what;
        };

        for (const QString &path : std::as_const(paths)) {
            QFile expectedFile(path);
            QFile answerFile(path.chopped(int(qstrlen(".expected"))) + QStringLiteral(".txt"));
            if (!answerFile.exists())
                continue;
            QVERIFY(expectedFile.open(QIODevice::ReadOnly) && answerFile.open(QIODevice::ReadOnly));
            const Expectations want = parseExpectations(QString::fromUtf8(expectedFile.readAll()));
            const QString relative = QDir(corpusDir()).relativeFilePath(answerFile.fileName());
            const QString host = relative.section(QLatin1Char('/'), 0, 0);

            if (qEnvironmentVariable("KESTOVA_CORPUS_SHOW") == relative) {
                // What the layout reader takes from one answer, to see why it misses.
                answerFile.seek(0);
                for (const AnswerLayout::Field &field : AnswerLayout::read(QString::fromUtf8(answerFile.readAll()), FactLabels::shipped()))
                    qInfo("%d %s = %s", field.block, qPrintable(field.key), qPrintable(field.value));
                answerFile.seek(0);
            }
            FactCollector collector(FactLabels::shipped());
            collector.addChunk({host, QString::fromUtf8(answerFile.readAll()), AnswerVerdict::Answer, true});
            const AnswerFacts facts = collector.facts();
            const DomainFacts &d = facts.domain;
            const Availability said = facts.kind == AnswerFacts::Kind::Domain ? d.availability : Availability::Unknown;
            const QString status = FactsReport::statusName(said);

            if (want.available.value_or(false)) {
                const bool right = said == Availability::Available;
                ++f.allAvailable;
                f.allAvailableRecognised += right;
                if (QFileInfo(relative).fileName().startsWith(QLatin1String("status_available"))) {
                    ++f.availableAnswers;
                    f.availableRecognised += right;
                }
                if (!right)
                    miss(relative, QStringLiteral("available"), status);
            }
            if (want.registered.value_or(false)) {
                ++f.registered;
                f.registeredRecognised += said == Availability::Registered;
                if (said == Availability::Available || said == Availability::Throttled) {
                    ++f.registeredCalledFree;
                    registeredFree << relative + QLatin1String(": ") + status;
                }
            }
            if (want.throttled.value_or(false)) {
                ++f.throttled;
                f.throttledRecognised += said == Availability::Throttled;
            }
            for (const QString &fact : factNames) {
                const auto x = want.facts.find(fact);
                if (x == want.facts.end() || x->second.state == Expected::Unchecked)
                    continue;
                const bool date = fact != QLatin1String("registrar") && fact != QLatin1String("nameservers");
                if (date && x->second.state == Expected::Present && !parseTime(x->second.values.value(0)))
                    continue; // a two-digit year the expectation itself cannot place
                const bool right = agrees(fact, x->second, d);
                ++f.facts;
                f.factsRight += right;
                auto &[r, n] = f.perFact[fact];
                ++n;
                r += right;
                if (x->second.state == Expected::Present) {
                    ++f.values;
                    f.valuesRight += right;
                }
                if (!right)
                    miss(relative, fact,
                         QStringLiteral("read \"%1\", expected \"%2\"")
                             .arg(shown(fact, d), x->second.values.join(QLatin1Char(','))));
            }
        }

        qInfo("available recognised: %d of %d (every answer expected free: %d of %d)", f.availableRecognised,
              f.availableAnswers, f.allAvailableRecognised, f.allAvailable);
        qInfo("registered called available/throttled: %d (registered recognised: %d of %d)", f.registeredCalledFree,
              f.registeredRecognised, f.registered);
        qInfo("throttled recognised: %d of %d", f.throttledRecognised, f.throttled);
        qInfo("facts right: %d of %d = %s %% (facts with a value: %d of %d = %s %%)", f.factsRight, f.facts,
              qPrintable(percent(f.factsRight, f.facts)), f.valuesRight, f.values,
              qPrintable(percent(f.valuesRight, f.values)));
        for (const auto &[fact, counts] : f.perFact)
            qInfo("  %s: %d of %d", qPrintable(fact), counts.first, counts.second);
        if (qEnvironmentVariableIsSet("KESTOVA_CORPUS_MISSES"))
            for (const QString &m : std::as_const(misses))
                qInfo("miss %s", qPrintable(m));

        QVERIFY2(registeredFree.isEmpty(), qPrintable(registeredFree.join(QLatin1Char('\n'))));
        // Every free answer is recognised but those the table names; of the
        // facts, what the readers do not know yet counts against the share.
        QStringList availableMisses = misses.filter(QStringLiteral(": available: "));
        QVERIFY2(availableMisses.isEmpty(), qPrintable(availableMisses.join(QLatin1Char('\n'))));
        QVERIFY2(f.factsRight * 100 >= f.facts * minimumFactsPercent,
                 qPrintable(QStringLiteral("facts right: %1 %\n").arg(percent(f.factsRight, f.facts)) + misses.join(QLatin1Char('\n'))));
        QStringList stale;
        for (const Exception &e : exceptions)
            if (e.answer && !excepted.contains(QLatin1String(e.answer) + QLatin1Char(' ') + QLatin1String(e.property)))
                stale << QLatin1String(e.answer) + QLatin1Char(' ') + QLatin1String(e.property);
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("reads as expected now: ") + stale.join(QLatin1String(", "))));
    }
};

KESTOVA_TEST_MAIN(TestRegistryCorpus)
#include "tst_registrycorpus.moc"
