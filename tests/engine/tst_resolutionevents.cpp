// SPDX-License-Identifier: GPL-3.0-or-later
// Smart resolution through Resolution and a recording sink, against fake
// WHOIS servers on loopback: which servers are asked for what, which
// referrals are followed, how each answer is judged and how the lookup ends.
// The window's view of the same runs is in tst_smartresolution.

#include <memory>
#include <variant>

#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "RecordingSink.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "config/ServerList.h"
#include "config/ServerListLocation.h"
#include "engine/Resolution.h"
#include "engine/ResolutionOptions.h"

namespace {

using Kind = LogEvent::Kind;

// Gives the words that stand for a verdict in the expected steps. The switch has no default, so a
// compiler that warns about unhandled enumerators points here when a verdict is added; until then
// such a value gives an empty name. Answer is called "record" to keep it apart from the outcome
// "answered".
QString verdictName(AnswerVerdict verdict)
{
    switch (verdict) {
    case AnswerVerdict::Answer: return QStringLiteral("record");
    case AnswerVerdict::NoMatch: return QStringLiteral("no match");
    case AnswerVerdict::Empty: return QStringLiteral("empty");
    case AnswerVerdict::Throttled: return QStringLiteral("throttled");
    }
    return QString();
}

// The same scheme for the way the whole lookup ended; trace() puts it in its last line.
QString outcomeName(ResolutionOutcome::Kind kind)
{
    switch (kind) {
    case ResolutionOutcome::Kind::Answered: return QStringLiteral("answered");
    case ResolutionOutcome::Kind::NoRecords: return QStringLiteral("no records");
    case ResolutionOutcome::Kind::Ambiguous: return QStringLiteral("ambiguous");
    case ResolutionOutcome::Kind::NetworkFailure: return QStringLiteral("network failure");
    case ResolutionOutcome::Kind::Cancelled: return QStringLiteral("cancelled");
    case ResolutionOutcome::Kind::Refused: return QStringLiteral("refused");
    }
    return QString();
}

// Three WHOIS servers and an address where nothing listens. The list sends
// ".test" and 198.51.100.0/24 to the registry; the registrar holds the
// NET- handles; the fallback server is the list's catch-all. All three look
// for referrals in "Whois: host:port" lines. A reply names another server as
// %registry, %registrar, %fallback or %closed.
class Network
{
public:
    // Each server has a loopback address of its own, so a host without a port is enough for
    // roleOf() to tell which one is meant.
    FakeWhoisServer registry{loopback(2)};
    FakeWhoisServer registrar{loopback(3)};
    FakeWhoisServer fallback{loopback(4)};
    const QHostAddress closedAddress = loopback(5);
    // Initialised from closedAddress, so it has to stay declared after it: members are initialised
    // in the order of their declaration.
    const quint16 closed = closedPort(closedAddress);

    void reply(FakeWhoisServer &server, const QString &text)
    {
        QString filled = text;
        for (const auto &[role, where] : roles())
            filled.replace(QLatin1Char('%') + role, where);
        // Set as the default reply, so the server says the same whatever it is asked. That is why
        // the registry answers "no match" again for each shorter name.
        server.setDefaultReply(FakeWhoisReply::answer(filled.toUtf8()));
    }

    // What the resolution of query did, one line a step, servers by role;
    // the outcome last.
    QStringList trace(const QString &query, int maxReferrals = ResolutionOptions().maxReferrals)
    {
        // The first group is the host and the second the port, the form in which roles() writes a
        // server and reply() fills it in.
        const QString referrals = QStringLiteral("Whois: (\\S+):(\\d+)");
        ServerListBuilder list;
        // The "ipadjustment" pattern picks the network's handle out of an address answer. For
        // "NetHandle: NET-198-51-100-0" it captures "NET-198-51-100-0", which is then looked up in
        // its own right and, by the handle pattern below, goes to the registrar.
        list.exact(registry.host(), registry.port())
            .domains({QStringLiteral("\\.test")})
            .ipBlocks({QStringLiteral("198.51.100.0/24")})
            .text(QStringLiteral("ipadjustment"), QStringLiteral("NetHandle:\\s*(\\S+)"))
            .referrals({referrals});
        list.exact(registrar.host(), registrar.port())
            .handles({QStringLiteral("NET-.*")})
            .referrals({referrals});
        list.exact(fallback.host(), fallback.port()).fallbackServer().referrals({referrals});
        // A reply that begins with "NO MATCH" gets the verdict "no match" and is passed over.
        // Without this pattern the rows that expect a shorter name or the fallback would have
        // nothing to start them.
        list.notFound({QStringLiteral("^NO MATCH")});
        // A failure here is returned as a trace of one line, so the caller's comparison fails and
        // prints what went wrong. The file is written anew for each trace because the ports belong
        // to this Network.
        if (!list.writeTo(ServerListLocation::userListPath()))
            return {QStringLiteral("server list not written")};
        const std::shared_ptr<const ServerList> config = ServerList::read(ServerListLocation::userListPath());
        // The fallback server is dereferenced below, so a list without one has to end here.
        if (!config || !config->fallbackServer())
            return {QStringLiteral("server list not read")};

        ResolutionOptions options;
        options.timeoutMs = 3000;
        // RDAP has tests of its own; these are about the WHOIS chain.
        options.rdapFallback = false;
        options.fallbackServer = *config->fallbackServer();
        options.maxReferrals = maxReferrals;
        RecordingSink sink;
        const ResolutionOutcome outcome = Resolution(*config, options, sink).run(query);

        QStringList steps;
        // The sink keeps log events and answers in one sequence. That order is part of what is
        // tested, for instance that a record is shown before its referral is followed.
        for (const std::variant<LogEvent, AnswerChunk> &step : sink.steps) {
            if (const auto *chunk = std::get_if<AnswerChunk>(&step)) {
                // A chunk that was not shown is marked "passed over", and one made without a
                // server is marked "local". An empty reply from the registry thus reads "empty
                // from registry, passed over".
                steps << QStringLiteral("%1 from %2%3%4")
                             .arg(verdictName(chunk->verdict), roleOf(chunk->server),
                                  chunk->shown ? QString() : QStringLiteral(", passed over"),
                                  chunk->local ? QStringLiteral(", local") : QString());
                continue;
            }
            const LogEvent &event = std::get<LogEvent>(step);
            // value() gives an empty string when an event has no arguments, so kinds without
            // arguments can pass through here too.
            const QString first = event.args.value(0);
            switch (event.kind) {
            case Kind::SmartStarted: steps << QStringLiteral("start ") + first; break;
            // The server comes as separate host and port in arguments 1 and 2, and the query as it
            // was sent in argument 3. After a retry that is the shorter name, not the one typed.
            case Kind::RequestStarted:
                steps << QStringLiteral("ask %1 for %2")
                             .arg(roleOf(event.args.value(1), event.args.value(2)), event.args.value(3));
                break;
            case Kind::RetryShorter: steps << QStringLiteral("retry shorter"); break;
            case Kind::ReferralFound: steps << QStringLiteral("referral to ") + roleOf(first); break;
            case Kind::ReferralAlreadyAsked: steps << QStringLiteral("already asked ") + roleOf(first); break;
            case Kind::ReferralLimit: steps << QStringLiteral("referral limit"); break;
            case Kind::QueryingFallback: steps << QStringLiteral("fallback"); break;
            case Kind::Disambiguation: steps << QStringLiteral("disambiguation"); break;
            case Kind::Ambiguous: steps << QStringLiteral("ambiguous"); break;
            case Kind::SocketError: steps << QStringLiteral("socket error"); break;
            // Argument 1 is what the query was turned into; the same holds for the asdot and
            // international name events below.
            case Kind::QueryChanged: steps << QStringLiteral("reduced to ") + event.args.value(1); break;
            case Kind::CidrRemoved: steps << QStringLiteral("prefix length removed"); break;
            case Kind::AsPrefixRemoved: steps << QStringLiteral("AS prefix removed"); break;
            case Kind::AsdotConverted: steps << QStringLiteral("asdot read as ") + event.args.value(1); break;
            case Kind::IdnConverted: steps << QStringLiteral("asked as ") + event.args.value(1); break;
            case Kind::HandleUnresolvable: steps << QStringLiteral("no server for the handle"); break;
            case Kind::AnsweredLocally: steps << QStringLiteral("answered here"); break;
            case Kind::QueryRefused: steps << QStringLiteral("refused"); break;
            // Other events are left out of the trace, so they can be logged without touching the
            // expected steps. A new kind that should be tested needs a case of its own above.
            default: break;
            }
        }
        return steps << QStringLiteral("outcome: ") + outcomeName(outcome.kind);
    }

private:
    // Pairs each role with its "host:port". reply() reads the pairs from role to address, roleOf()
    // from address to role, so the expected steps need no port numbers, which can differ from run
    // to run.
    QList<QPair<QString, QString>> roles() const
    {
        const auto at = [](const QString &host, quint16 port) {
            return QStringLiteral("%1:%2").arg(host).arg(port);
        };
        return {{QStringLiteral("registry"), at(registry.host(), registry.port())},
                {QStringLiteral("registrar"), at(registrar.host(), registrar.port())},
                {QStringLiteral("fallback"), at(fallback.host(), fallback.port())},
                {QStringLiteral("closed"), at(closedAddress.toString(), closed)}};
    }
    // For events that give host and port apart: joins them and leaves the match to the other
    // overload.
    QString roleOf(const QString &host, const QString &port) const
    {
        return roleOf(host + QLatin1Char(':') + port);
    }
    // A server as shown ("host:port"), or a list record's host.
    QString roleOf(const QString &shown) const
    {
        for (const auto &[role, where] : roles())
            if (shown == where || where.startsWith(shown + QLatin1Char(':')))
                return role;
        // A server without a role is shown as it came. This is how "local answer" gets into the
        // steps of preparedQueries_data().
        return shown;
    }
};

} // namespace

// Both table-driven tests compare the complete trace, so a step too many fails as surely as one
// that is missing or out of order.
class TestResolutionEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whoisChain_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("registryReply");
        QTest::addColumn<QString>("registrarReply");
        QTest::addColumn<QString>("fallbackReply");
        QTest::addColumn<QStringList>("steps");

        // An empty reply, given to servers the row does not expect to be asked. If one were asked
        // all the same, its "ask" line would make the trace differ.
        const QString none;
        const QString record = QStringLiteral("Domain: x.test\n");
        const QString noMatch = QStringLiteral("NO MATCH\n");
        QTest::newRow("record from the registry")
            << "x.test" << record << none << none
            << QStringList{"start x.test", "ask registry for x.test", "record from registry", "outcome: answered"};
        // A throttled reply is no reason to go on to the fallback. It is shown to the user, and
        // the lookup counts as answered.
        QTest::newRow("rate limit: shown, and the lookup ends")
            << "x.test" << "% Query rate limit exceeded. Try again later.\n" << none << none
            << QStringList{"start x.test", "ask registry for x.test", "throttled from registry",
                           "outcome: answered"};
        // One label is dropped from the left each time: a.b.example.test, b.example.test,
        // example.test. It stops at two labels, so "test" alone is never asked. The fallback then
        // gets the full name again, not the shortest one.
        QTest::newRow("shorter names, then the fallback")
            << "a.b.example.test" << noMatch << none << record
            << QStringList{"start a.b.example.test",
                           "ask registry for a.b.example.test", "no match from registry, passed over",
                           "retry shorter",
                           "ask registry for b.example.test", "no match from registry, passed over",
                           "retry shorter",
                           "ask registry for example.test", "no match from registry, passed over",
                           "fallback",
                           "ask fallback for a.b.example.test", "record from fallback",
                           "outcome: answered"};
        // A reply of nothing but white space leads along the same path as "no match", though it
        // has a verdict of its own.
        QTest::newRow("blank answers, a shorter name, then the fallback")
            << "a.example.test" << "  \n" << none << record
            << QStringList{"start a.example.test",
                           "ask registry for a.example.test", "empty from registry, passed over",
                           "retry shorter",
                           "ask registry for example.test", "empty from registry, passed over",
                           "fallback",
                           "ask fallback for a.example.test", "record from fallback",
                           "outcome: answered"};
        // x.test already has two labels, so there is no shorter name to try and the fallback comes
        // next. When that has no match either, the lookup ends as ambiguous, not as "no records".
        QTest::newRow("nobody has it")
            << "x.test" << noMatch << none << noMatch
            << QStringList{"start x.test", "ask registry for x.test", "no match from registry, passed over",
                           "fallback", "ask fallback for x.test", "no match from fallback, passed over",
                           "ambiguous", "outcome: ambiguous"};
        QTest::newRow("referral followed")
            << "x.test" << "Domain: x.test\nWhois: %registrar\n" << "Registrant: someone\n" << none
            << QStringList{"start x.test", "ask registry for x.test", "record from registry",
                           "referral to registrar", "ask registrar for x.test", "record from registrar",
                           "outcome: answered"};
        // Each server refers to the other. The registry was asked already, so the second referral
        // is logged and not followed, which ends the loop. A reply that holds only a referral line
        // still counts as a record.
        QTest::newRow("referral back to a server asked")
            << "x.test" << "Whois: %registrar\n" << "Whois: %registry\n" << none
            << QStringList{"start x.test", "ask registry for x.test", "record from registry",
                           "referral to registrar", "ask registrar for x.test", "record from registrar",
                           "already asked registry", "outcome: answered"};
        // The fallback's reply names the registrar, which has a record ready, yet no referral step
        // may appear after it.
        QTest::newRow("the fallback's referral is never followed")
            << "x.test" << noMatch << "Registrant: someone\n" << "Whois: %registrar\n"
            << QStringList{"start x.test", "ask registry for x.test", "no match from registry, passed over",
                           "fallback", "ask fallback for x.test", "record from fallback", "outcome: answered"};
        // The registry's record was shown before the referral failed, but the outcome is still the
        // network failure of the last step.
        QTest::newRow("referral target unreachable")
            << "x.test" << "Domain: x.test\nWhois: %closed\n" << none << none
            << QStringList{"start x.test", "ask registry for x.test", "record from registry",
                           "referral to closed", "ask closed for x.test", "socket error",
                           "outcome: network failure"};
        // The handle found in the address answer is resolved as a new query, hence the second
        // "start" line. NET-198-51-100-0 matches the registrar's handle pattern, so the registry
        // is not asked again.
        QTest::newRow("address answer names its network")
            << "198.51.100.3" << "NetRange: 198.51.100.0 - 198.51.100.255\nNetHandle: NET-198-51-100-0\n"
            << "OrgName: Example\n" << none
            << QStringList{"start 198.51.100.3", "ask registry for 198.51.100.3", "record from registry",
                           "disambiguation", "start NET-198-51-100-0", "ask registrar for NET-198-51-100-0",
                           "record from registrar", "outcome: answered"};
    }

    void whoisChain()
    {
        QFETCH(QString, query);
        QFETCH(QString, registryReply);
        QFETCH(QString, registrarReply);
        QFETCH(QString, fallbackReply);
        QFETCH(QStringList, steps);

        Network network;
        network.reply(network.registry, registryReply);
        network.reply(network.registrar, registrarReply);
        network.reply(network.fallback, fallbackReply);
        const QStringList trace = network.trace(query);
        // Prints the whole trace on failure, one step a line; QCOMPARE on two lists would show
        // only the first element that differs.
        QVERIFY2(trace == steps, qPrintable(QLatin1Char('\n') + trace.join(QLatin1Char('\n'))));
    }

    // What the query becomes before the first server is asked, and queries
    // that are answered or refused without any traffic.
    void preparedQueries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("traffic");
        QTest::newRow("web address")
            << "http://www.x.test/a/b"
            << QStringList{"reduced to www.x.test", "start www.x.test", "ask registry for www.x.test",
                           "record from registry", "outcome: answered"}
            << true;
        QTest::newRow("address with a prefix length")
            << "198.51.100.3/24"
            << QStringList{"start 198.51.100.3/24", "prefix length removed", "ask registry for 198.51.100.3",
                           "record from registry", "outcome: answered"}
            << true;
        // The server is sent the ASCII form of the name, while the start line keeps what the user
        // typed.
        QTest::newRow("international name")
            << QString::fromUtf8("münchen.test")
            << QStringList{QString::fromUtf8("start münchen.test"), "asked as xn--mnchen-3ya.test",
                           "ask registry for xn--mnchen-3ya.test", "record from registry", "outcome: answered"}
            << true;
        // XY1-TEST is read as a handle, and the list knows only "NET-.*", so the catch-all is
        // asked directly, without a try at the registry.
        QTest::newRow("handle nobody holds goes to the fallback")
            << "XY1-TEST"
            << QStringList{"start XY1-TEST", "no server for the handle", "fallback", "ask fallback for XY1-TEST",
                           "record from fallback", "outcome: answered"}
            << true;
        // Asdot is high times 65536 plus low: 0 x 65536 + 64512 = 64512, the first of the 16-bit
        // private AS numbers. No registry has a record for those, so the answer is made locally.
        QTest::newRow("private AS number in asdot")
            << "AS0.64512"
            << QStringList{"start AS0.64512", "asdot read as 64512", "answered here",
                           "record from local answer, local", "outcome: answered"}
            << false;
        QTest::newRow("private address")
            << "10.1.2.3"
            << QStringList{"start 10.1.2.3", "answered here", "record from local answer, local",
                           "outcome: answered"}
            << false;
        // Looks like an IPv4 address but 256 does not fit an octet, so it is refused and not
        // passed on as a name.
        QTest::newRow("octet above 255")
            << "256.1.1.1" << QStringList{"start 256.1.1.1", "refused", "outcome: refused"} << false;
    }

    void preparedQueries()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, steps);
        QFETCH(bool, traffic);
        Network network;
        // The registrar gets no reply because no row here leads to it.
        network.reply(network.registry, QStringLiteral("Domain: x.test\n"));
        network.reply(network.fallback, QStringLiteral("Handle: XY1-TEST\n"));
        const QStringList trace = network.trace(query);
        QVERIFY2(trace == steps, qPrintable(QLatin1Char('\n') + trace.join(QLatin1Char('\n'))));
        // The trace shows only what was logged. The connection counts show in addition that
        // neither server was contacted.
        if (!traffic) {
            QCOMPARE(network.registry.connectionCount(), 0);
            QCOMPARE(network.fallback.connectionCount(), 0);
        }
    }

    // The bound on referrals ends the lookup with what arrived kept.
    void referralsStopAtTheirBound()
    {
        // The three servers refer to one another in a ring. With a bound of 1 the registry's
        // referral is followed and the registrar's is not, so the run stops before the ring
        // closes.
        Network network;
        network.reply(network.registry, QStringLiteral("Whois: %registrar\n"));
        network.reply(network.registrar, QStringLiteral("Whois: %fallback\n"));
        network.reply(network.fallback, QStringLiteral("Whois: %registry\n"));
        const QStringList trace = network.trace(QStringLiteral("x.test"), 1);
        const QStringList steps{"start x.test", "ask registry for x.test", "record from registry",
                                "referral to registrar", "ask registrar for x.test", "record from registrar",
                                "referral limit", "outcome: answered"};
        QVERIFY2(trace == steps, qPrintable(QLatin1Char('\n') + trace.join(QLatin1Char('\n'))));
        // The registry has a record, so the third server could be reached only by the second
        // referral. No connection there means the bound was applied before connecting.
        QCOMPARE(network.fallback.connectionCount(), 0);
    }
};

KESTOVA_TEST_MAIN(TestResolutionEvents)
#include "tst_resolutionevents.moc"
