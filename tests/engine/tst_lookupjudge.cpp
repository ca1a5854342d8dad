// SPDX-License-Identifier: GPL-3.0-or-later
// The one verdict of a lookup, from what its resolution reported: each row
// is a short script of what happened, how the resolution ended, what the
// facts say, and the status every front end then shows.

#include <QTest>

#include "TestMain.h"
#include "engine/LookupJudge.h"

namespace {

using Kind = ResolutionOutcome::Kind;

// Steps, separated by ";": "ask HOST PORT", "record", "nomatch",
// "throttled", "fail WHY", "local", "unavailable".
void play(LookupJudge &judge, const QString &script)
{
    // Skipping empty parts makes an empty script play no step, which is how rows describe a
    // resolution that never asked anyone.
    for (const QString &raw : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The blank after each ";" has to go, or the first section would be empty and the step
        // unknown.
        const QString step = raw.trimmed();
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        // Everything after the first blank stays together, so "fail host not found" carries the
        // reason "host not found". For "ask whois.example.net 43" the rest is split once more into
        // host and port.
        const QString rest = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("ask"))
            judge.log({LogEvent::Kind::RequestStarted,
                       {QStringLiteral("WHOIS"), rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1),
                        QStringLiteral("x.test")}});
        else if (verb == QLatin1String("record"))
            judge.chunk({QStringLiteral("whois.example.net"), QStringLiteral("Domain: x.test"), AnswerVerdict::Answer});
        else if (verb == QLatin1String("nomatch"))
            judge.chunk({QStringLiteral("whois.example.net"), QStringLiteral("No match"), AnswerVerdict::NoMatch, false});
        else if (verb == QLatin1String("throttled"))
            judge.chunk({QStringLiteral("whois.example.net"), QStringLiteral("Slow down"), AnswerVerdict::Throttled});
        else if (verb == QLatin1String("fail"))
            judge.log({LogEvent::Kind::SocketError, {rest}});
        else if (verb == QLatin1String("unavailable"))
            judge.log({LogEvent::Kind::RdapUnavailable, {QStringLiteral("rdap.example.net"), QStringLiteral("503")}});
        else if (verb == QLatin1String("local")) {
            AnswerChunk chunk{QStringLiteral("shown under any name"), QStringLiteral("Private use"),
                              AnswerVerdict::Answer};
            // The local flag marks an answer of the program itself. The source name is
            // deliberately arbitrary, so the verdict cannot depend on it.
            chunk.local = true;
            judge.chunk(chunk);
        } else
            qFatal("unknown step %s", qPrintable(step));
    }
}

// Builds the end of a resolution as the judge receives it. Only a network failure names a failed
// step, here always the WHOIS one; the other kinds keep the default.
ResolutionOutcome ending(Kind kind, const QString &error = QString())
{
    ResolutionOutcome outcome;
    outcome.kind = kind;
    outcome.errorText = error;
    if (kind == Kind::NetworkFailure)
        outcome.failure = ResolutionOutcome::Failure::Whois;
    return outcome;
}

} // namespace

// Each test plays events into a fresh LookupJudge and then asks it once for the verdict. The judge
// has to combine three sources: the events in their order, the kind of ending, and the status the
// facts give, if any.
class TestLookupJudge : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void verdict_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("outcome");  // a ResolutionOutcome::Kind
        QTest::addColumn<int>("factsSay"); // a LookupStatus, -1 for none
        QTest::addColumn<int>("status");   // the LookupStatus expected
        QTest::addColumn<QString>("error"); // a part of the error; empty: none

        // Turns the enums into the int columns declared above, and lets a row leave out the error
        // when none is expected.
        auto row = [](const char *tag, const char *script, Kind outcome, int factsSay, LookupStatus status,
                      const char *error = "") {
            QTest::newRow(tag) << QString::fromLatin1(script) << int(outcome) << factsSay << int(status)
                               << QString::fromLatin1(error);
        };
        const int none = -1;
        row("a record", "ask whois.example.net 43; record", Kind::Answered, none, LookupStatus::Answered);
        row("a registry's not found", "ask whois.example.net 43; nomatch", Kind::NoRecords, none,
            LookupStatus::Available, "No records found");
        // The facts can refine a plain answer: the record arrived, but its content makes the name
        // Reserved.
        row("the facts find it reserved", "ask whois.example.net 43; record", Kind::Answered,
            int(LookupStatus::Reserved), LookupStatus::Reserved);
        row("a refusal for now", "ask whois.example.net 43; throttled", Kind::NoRecords, none,
            LookupStatus::Throttled, "refused to answer for now");
        // The verdict stays Throttled, but the error has to speak of an unavailable service
        // because the event before it reported a 503.
        row("a 503 is no rate limit", "unavailable; throttled", Kind::NoRecords, none, LookupStatus::Throttled,
            "unavailable");
        // Facts that say Available outrank the refusal, and no error remains.
        row("a refusal the facts read as free", "ask whois.example.net 43; throttled", Kind::NoRecords,
            int(LookupStatus::Available), LookupStatus::Available);
        row("every attempt failed", "ask whois.example.net 43; fail host not found", Kind::NetworkFailure, none,
            LookupStatus::Failed, "host not found");
        // A registry's not found stands although a later server fails, so the ending
        // NetworkFailure does not make this Failed.
        row("not found, then a failure elsewhere", "ask whois.example.net 43; nomatch; ask whois.other.net 43; "
            "fail connection refused", Kind::NetworkFailure, none, LookupStatus::Available);
        // Unlike a not found, a record followed by a failure counts as incomplete and becomes
        // Failed.
        row("a record cut by a failure", "ask whois.example.net 43; record; fail remote host closed",
            Kind::NetworkFailure, none, LookupStatus::Failed, "remote host closed");
        row("no server knows the zone", "", Kind::Ambiguous, none, LookupStatus::NoService, "No server answers");
        // Ends as Ambiguous like the row before, but a server was asked and failed. That makes it
        // Failed with the socket error, not NoService.
        row("nobody could be asked", "ask rdap.example.net 443; fail connection refused", Kind::Ambiguous, none,
            LookupStatus::Failed, "connection refused");
        row("answered by the program", "local", Kind::Answered, none, LookupStatus::Local);
        // The facts still say Available from the first answer, but the later record outweighs
        // them.
        row("a fallback server's record after a not found", "ask whois.example.net 43; nomatch; record",
            Kind::Answered, int(LookupStatus::Available), LookupStatus::Answered);
        row("refused before sending", "", Kind::Refused, none, LookupStatus::Refused);
        row("stopped", "ask whois.example.net 43", Kind::Cancelled, none, LookupStatus::Stopped, "Stopped");
    }
    void verdict()
    {
        QFETCH(QString, script);
        QFETCH(int, outcome);
        QFETCH(int, factsSay);
        QFETCH(int, status);
        QFETCH(QString, error);
        LookupJudge judge;
        play(judge, script);
        // Any negative number stands for no facts, so the judge has to decide from events and
        // ending alone.
        const std::optional<LookupStatus> facts =
            factsSay < 0 ? std::nullopt : std::optional<LookupStatus>(LookupStatus(factsSay));
        // The expected error is also given to the ending as its text, so in failure rows it
        // reaches the judge both here and through the script's "fail" step.
        const LookupResult result = judge.verdict(ending(Kind(outcome), error), facts);
        // Names are compared instead of numbers, so a mismatch is readable in the test output.
        QCOMPARE(lookupStatusName(result.status), lookupStatusName(LookupStatus(status)));
        // A refused lookup may carry an error text although its row names none; for the other
        // statuses the error must then be empty.
        if (error.isEmpty())
            QVERIFY2(result.error.isEmpty() || result.status == LookupStatus::Refused, qPrintable(result.error));
        else
            QVERIFY2(result.error.contains(error), qPrintable(result.error));
    }

    // A failure names the server and the step where it happened.
    void failureNamesServerAndStep()
    {
        LookupJudge judge;
        play(judge, QStringLiteral("ask whois.example.net 43; fail host not found"));
        const LookupResult result = judge.verdict(ending(Kind::NetworkFailure, QStringLiteral("host not found")));
        // Host and port come from the "ask" step and the reason from the failure, joined as
        // host:port: reason.
        QCOMPARE(result.failureText(), QStringLiteral("whois.example.net:43: host not found"));
    }
};

KESTOVA_TEST_MAIN(TestLookupJudge)
#include "tst_lookupjudge.moc"
