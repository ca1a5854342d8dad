// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpiryCheckCommand.h"

#include <QElapsedTimer>

#include <algorithm>

#include "Console.h"
#include "ExpiryCheckCommandLine.h"
#include "RunDeadline.h"
#include "ServerListChoice.h"
#include "common/Clock.h"
#include "common/ControlCharacters.h"
#include "config/ServerList.h"
#include "config/ServerListSource.h"
#include "engine/LogEventText.h"
#include "engine/ResolutionOptions.h"
#include "engine/ResolutionSink.h"
#include "facts/AnswerFacts.h"
#include "net/ProxyChoice.h"
#include "store/Lookup.h"
#include "store/StoreConnection.h"
#include "store/StoreFile.h"
#include "watch/WatchList.h"
#include "watch/WatchedName.h"

namespace {

// Log lines on standard error with -v; a stop once the lookup's share of the
// time-out has passed.
class CheckSink : public ResolutionSink
{
public:
    // Keeps a reference to the clock, not a copy, so the clock must outlive the sink. run() starts
    // it as its first step, so the time spent on setup counts against the lookup's share too.
    CheckSink(bool verbose, const QElapsedTimer &clock, qint64 stopAfterMs)
        : m_verbose(verbose)
        , m_clock(clock)
        , m_stopAfterMs(stopAfterMs)
    {
    }

    void log(const LogEvent &event) override
    {
        if (m_verbose)
            Console::err(ControlCharacters::shown(LogEventText::plain(event)) + QLatin1Char('\n'));
    }
    // Raw exchanges and partial answers are dropped: factsOf() reads what the verdict needs from
    // the finished LookupResult.
    void exchange(const RawExchange &) override {}
    void chunk(const AnswerChunk &) override {}
    bool cancelled() const override { return m_clock.elapsed() >= m_stopAfterMs; }

private:
    bool m_verbose;
    const QElapsedTimer &m_clock;
    qint64 m_stopAfterMs;
};

// Reduces a lookup to what the verdict judges. Facts of an answer that is not about a domain are
// left out, so the expiry stays empty and run() may then turn to the watch list.
ExpiryVerdict::Facts factsOf(const LookupResult &result)
{
    ExpiryVerdict::Facts facts;
    facts.status = result.status;
    facts.error = result.error;
    // For a refusal the text in throttledBy replaces the general error, unless it is empty.
    if (result.status == LookupStatus::Throttled && !result.throttledBy.isEmpty())
        facts.error = result.throttledBy;
    if (result.answerFacts && result.answerFacts->kind == AnswerFacts::Kind::Domain) {
        const DomainFacts &domain = result.answerFacts->domain;
        facts.expires = domain.expires;
        // Tells an expiry the answer withholds from one it does not mention.
        facts.expiresWithheld = domain.redacted.contains(QStringLiteral("expires"));
        facts.registrar = domain.registrar;
        facts.statuses = domain.statuses;
        facts.nameServers = domain.nameServers;
    }
    return facts;
}

// Each way out of run() passes here, failures of the setup included. The claim comes before the
// output, so that this thread and the deadline do not both write a verdict.
int report(RunDeadline &deadline, const ExpiryVerdict &verdict)
{
    // The deadline spoke first: the process ends on its thread.
    if (!deadline.claim()) {
        // Returning instead would let this thread end the run with its own exit status while the
        // deadline is writing.
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    Console::out(verdict.pluginText());
    return verdict.state();
}

} // namespace

// Starts the clock and the deadline, settles name, proxy, store and server list in turn, then
// makes one lookup and judges its facts. A setup step that fails ends in an unknown verdict
// carrying its reason.
int ExpiryCheckCommand::run(const ExpiryCheckOptions &options)
{
    QElapsedTimer clock;
    clock.start();
    const int totalMs = options.timeoutSeconds * 1000;
    // The lookup is stopped a little before the end, so that it can say so
    // itself; the deadline is the last resort.
    const int lookupMs = std::max(totalMs / 2, totalMs - std::min(1000, totalMs / 5));
    // With -t 10 the lookup stops at 9000 ms and the deadline falls at 9900 ms; with -t 1 they are
    // 800 and 900 ms. The deadline's text is built now and uses the name as typed, since that has
    // not been read yet.
    RunDeadline deadline(
        totalMs - std::min(100, totalMs / 10),
        ExpiryVerdict::unknown(options.name, tr("no verdict within %1 s").arg(options.timeoutSeconds))
            .pluginText()
            .toUtf8(),
        ExpiryVerdict::Unknown);

    QString why;
    const QString name = WatchedName::of(options.name, &why);
    if (name.isEmpty())
        return report(deadline, ExpiryVerdict::unknown(QString(), why));

    const std::optional<QNetworkProxy> proxy = ProxyChoice::choose(options.lookup.proxy, &why);
    if (!proxy)
        return report(deadline, ExpiryVerdict::unknown(name, why));
    // Done before the lookup, the step that asks servers.
    ProxyChoice::apply(*proxy);

    StoreConnection store;
    const StoreFile::Prepared prepared = StoreFile::prepare(StoreFile::defaultPath());
    if (!prepared.notice.isEmpty())
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(prepared.notice));

    CliOptions lookup = options.lookup;
    const std::shared_ptr<const ServerList> list = lookup.serverHost.isEmpty()
        ? ServerListChoice::prepare(lookup, &why)
        : ServerListChoice::forServer(lookup, &why);
    if (!list)
        return report(deadline, ExpiryVerdict::unknown(name, why));

    ResolutionOptions resolution = lookup.serverHost.isEmpty()
        ? ResolutionOptions::fromSettings(*list, lookup.timeoutMs)
        : ResolutionOptions::fromSettings(lookup.timeoutMs);
    // An exchange gets at most what is left of the lookup's share. With 9000 ms for the lookup and
    // 200 ms gone, a time-out of 15000 becomes 8800 while one of 5000 stays. The lower bound of 1
    // covers a share already used up.
    resolution.timeoutMs = int(std::clamp<qint64>(lookupMs - clock.elapsed(), 1, resolution.timeoutMs));
    if (lookup.protocol)
        resolution.protocol = *lookup.protocol;

    Lookup::Options cacheOptions;
    cacheOptions.maxAgeSeconds = options.maxAgeHours * 3600;
    // Checks every few minutes would bury the user's own queries.
    cacheOptions.recordHistory = false;
    // serverPort is 43 even when no server was named, so 0 is passed then rather than a port
    // nobody chose.
    const quint16 port = lookup.serverHost.isEmpty() ? 0 : lookup.serverPort;
    const LookupRequest request{name, lookup.serverHost, port, LookupRequest::Source::CacheOrNetwork};
    CheckSink sink(lookup.verbose, clock, lookupMs);
    ServerListSource listSource = ServerListSource::of(list);
    const LookupResult result = Lookup(&store, cacheOptions).run(request, listSource, resolution, &sink);
    ExpiryVerdict::Facts facts = factsOf(result);
    // Where the registry publishes none, the expiry entered on the watch list.
    if (result.status == LookupStatus::Answered && !QDate::fromString(facts.expires.left(10), Qt::ISODate).isValid()) {
        const QDate entered = WatchList().enteredExpiry(name);
        if (entered.isValid()) {
            facts.expires = entered.toString(Qt::ISODate);
            // Marks the date's origin, which the date alone would not show.
            facts.expiresEnteredByHand = true;
        }
    }
    // Today is taken in UTC, so the days left do not depend on the machine's time zone.
    return report(deadline, ExpiryVerdict::of(name, facts, options.thresholds, Clock::nowUtc().date()));
}
