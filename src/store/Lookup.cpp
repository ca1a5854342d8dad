// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Lookup.h"

#include <QJsonDocument>

#include "common/AppSettings.h"
#include "common/Clock.h"
#include "config/ServerList.h"
#include "config/ServerListSource.h"
#include "engine/LogEventText.h"
#include "engine/Resolution.h"
#include "engine/ResolutionSink.h"
#include "facts/LookupVerdict.h"
#include "store/LookupHistory.h"
#include "store/StoreConnection.h"
#include "store/StoreWriter.h"
#include "store/StoredAnswer.h"

namespace {

// Lookups whose answers hold more characters than this are shown but not kept.
constexpr qint64 maxStoredCharacters = 1024 * 1024;

// Keeps the exchanges and chunks of a lookup in order, as the cache stores
// them, on their way to the verdict.
class EventTape : public ResolutionSink
{
public:
    // Holds the verdict by reference, so the verdict must be declared before the tape and outlive
    // it, as in fromNetwork().
    explicit EventTape(LookupVerdict &verdict) : m_verdict(verdict) {}

    // Log lines are passed on but not taped: a replay does not bring them back, and a lookup that
    // only logged leaves the tape empty and so is not stored.
    void log(const LogEvent &event) override { m_verdict.log(event); }
    void exchange(const RawExchange &exchange) override
    {
        // Exchanges carry false in the first field and chunks true, which tells them apart in the
        // one list that keeps their order. The verdict and the last flag are fixed values here,
        // while a chunk brings its own.
        m_events << StoredAnswer::Event{false, exchange.server, exchange.text, AnswerVerdict::Answer, true};
        m_textSize += exchange.text.size();
        m_verdict.exchange(exchange);
    }
    void chunk(const AnswerChunk &chunk) override
    {
        m_events << StoredAnswer::Event{true, chunk.server, chunk.text, chunk.verdict, chunk.shown, chunk.cut,
                                         chunk.unencrypted, chunk.local};
        // Exchanges and chunks add to the same total, so a text that arrives both ways counts
        // twice towards the limit.
        m_textSize += chunk.text.size();
        m_verdict.chunk(chunk);
    }
    // The verdict is asked each time and no state is kept here, so the resolution and the check
    // before storing get their answer from the same place.
    bool cancelled() const override { return m_verdict.cancelled(); }

    const QList<StoredAnswer::Event> &events() const { return m_events; }
    qint64 textSize() const { return m_textSize; }

private:
    LookupVerdict &m_verdict;
    QList<StoredAnswer::Event> m_events;
    qint64 m_textSize = 0;
};

} // namespace

Lookup::Options Lookup::Options::fromSettings(bool recordHistory)
{
    // The writer is left null; a caller that wants its answers queued sets it on the returned
    // options.
    Options options;
    options.maxAgeSeconds = AppSettings::intValue(AppSettings::CacheMaxAge);
    options.recordHistory = recordHistory;
    return options;
}

Lookup::Lookup(StoreConnection *connection, Options options)
    : m_connection(connection)
    , m_options(options)
{
    // Past this point an unusable connection is the same as none: m_connection is null and m_cache
    // empty. A usable one still belongs to the caller and must outlive this object.
    if (m_connection && m_connection->isOpen())
        m_cache.emplace(*m_connection);
    else
        m_connection = nullptr;
}

LookupResult Lookup::run(const LookupRequest &request, ServerListSource &listSource,
                         const ResolutionOptions &options, ResolutionSink *sink)
{
    // A hit returns before listSource is touched, which is why a stored answer costs no reading of
    // the server list.
    if (request.source != LookupRequest::Source::Network) {
        if (std::optional<LookupResult> answer = stored(request, sink))
            return *answer;
    }
    if (request.source == LookupRequest::Source::Cache) {
        // Nothing stored, and the network is not to be asked.
        LookupVerdict verdict(sink, request.query);
        verdict.log({LogEvent::Kind::NothingStored, {request.query}});
        // Returned without remember(), so asking the cache alone in vain does not show in the
        // history.
        return verdict.result(ResolutionOutcome{});
    }
    return fromNetwork(request, listSource, options, sink);
}

std::optional<LookupResult> Lookup::stored(const LookupRequest &request, ResolutionSink *sink)
{
    const bool anyAge = request.source == LookupRequest::Source::Cache;
    // Source::Cache passes even when the maximum age is 0 or less; every other source stops here
    // then.
    if (!m_cache || (!anyAge && m_options.maxAgeSeconds <= 0))
        return std::nullopt;
    std::optional<StoredAnswer> stored = m_cache->find(request.query, AnswerCache::target(request));
    if (!stored)
        return std::nullopt;
    // For a maximum age of 60 the limit is 60,000 ms, and an answer exactly that old is refused.
    // The age can be negative only with Source::Cache, where the check below does not apply.
    const qint64 ageMs = Clock::nowMs() - stored->fetchedMs;
    // An answer from the future (a clock set back) is no fresher than any other.
    if (!anyAge && (ageMs < 0 || ageMs >= qint64(m_options.maxAgeSeconds) * 1000))
        return std::nullopt;

    LookupVerdict verdict(sink, request.query);
    const QDateTime fetched = QDateTime::fromMSecsSinceEpoch(stored->fetchedMs, Qt::UTC);
    // Logged ahead of the replay, so the sink hears that the answer is stored before any of it
    // arrives. The age is cut to whole seconds: 90,500 ms becomes 90.
    verdict.log({LogEvent::Kind::StoredAnswer,
                 {request.query.trimmed(), LogEventText::age(ageMs / 1000), fetched.toString(Qt::ISODate)}});
    stored->replay(verdict);
    // Only the kind is restored; the other fields of the outcome keep their defaults, and the
    // verdict is worked out again from the replayed events.
    ResolutionOutcome outcome;
    outcome.kind = stored->outcome;
    LookupResult result = verdict.result(outcome);
    result.fromCache = true;
    remember(request, result);
    return result;
}

LookupResult Lookup::fromNetwork(const LookupRequest &request, ServerListSource &listSource,
                                 const ResolutionOptions &options, ResolutionSink *sink)
{
    LookupVerdict verdict(sink, request.query);
    EventTape tape(verdict);
    // Read before the list is fetched, so that time counts towards the answer's age as well and
    // the answer never seems younger than its asking.
    const qint64 started = Clock::nowMs();
    // Kept to the lookup's end, whatever a reload does meanwhile.
    const std::shared_ptr<const ServerList> list = listSource.get();
    // The resolution talks to the tape, which passes everything on to the verdict. A smart request
    // goes out with port 0, whatever its port field holds.
    const ResolutionOutcome outcome = Resolution(*list, options, tape)
        .run(request.query, request.host, request.isSmart() ? quint16(0) : request.port);
    const LookupResult result = verdict.result(outcome);

    // All of these must hold: a cache that is open and turned on, an outcome and a status worth
    // keeping, at least one taped event, no cancelling, and a size within the limit. Failing one
    // only skips the storing; the caller still gets the result.
    if (m_cache && m_options.maxAgeSeconds > 0 && StoredAnswer::keeps(outcome.kind)
        && StoredAnswer::keeps(result.status) && !tape.events().isEmpty() && !tape.cancelled()
        && tape.textSize() <= maxStoredCharacters) {
        StoredAnswer answer;
        answer.query = request.query.trimmed();
        // The same key as stored() looks up; the two must change together.
        answer.target = AnswerCache::target(request);
        answer.server = result.server;
        answer.status = result.word();
        answer.outcome = outcome.kind;
        answer.events = tape.events();
        answer.facts = QJsonDocument(result.facts).toJson(QJsonDocument::Compact);
        answer.fetchedMs = started;
        if (m_options.writer) {
            // The answer is captured by value, since the job may run after this method has
            // returned. The job uses the database handed to it, not m_connection.
            m_options.writer->post([answer](QSqlDatabase &db, QSqlError &error) {
                return AnswerCache::insert(db, error, answer);
            });
        } else {
            m_cache->put(answer);
        }
    }
    // A stopped lookup is no answer to keep, not even in the history.
    if (result.status != LookupStatus::Stopped)
        remember(request, result);
    return result;
}

void Lookup::remember(const LookupRequest &request, const LookupResult &result)
{
    // Called for replayed answers and network answers alike, so this is the one place that decides
    // whether a lookup is recorded.
    if (!m_connection || !m_options.recordHistory || request.query.trimmed().isEmpty())
        return;
    LookupHistory(*m_connection)
        .add({request.query, AnswerCache::target(request), Clock::nowMs(), result.word()});
}
