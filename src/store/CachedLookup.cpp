// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CachedLookup.h"

#include <QJsonDocument>

#include "common/Clock.h"
#include "engine/LogEventText.h"
#include "engine/Resolution.h"
#include "engine/ResolutionSink.h"
#include "store/AnswerRecorder.h"
#include "store/LookupHistory.h"
#include "store/StoreConnection.h"
#include "store/StoreWriter.h"

namespace {

// Lookups whose answers hold more characters than this are shown but not kept.
constexpr qint64 maxStoredCharacters = 1024 * 1024;

} // namespace

// A null or closed connection ends up as nullptr with m_cache left empty, so the other methods
// test only these two members: without m_cache nothing is found or stored, without m_connection
// nothing enters the history. The connection is not owned and must stay alive as long as lookups
// run through this object.
CachedLookup::CachedLookup(StoreConnection *connection, Options options)
    : m_connection(connection)
    , m_options(options)
{
    if (m_connection && m_connection->isOpen())
        m_cache.emplace(*m_connection);
    else
        m_connection = nullptr;
}

LookupResult CachedLookup::run(const ServerList &config, const ResolutionOptions &options,
                               ResolutionSink *sink, const LookupRequest &request)
{
    // Source::Network skips the cache, and any other source tries it first. A miss falls through
    // to the network below unless the source is Cache.
    if (request.source != LookupRequest::Source::Network) {
        if (std::optional<LookupResult> stored = fromCache(request, sink))
            return *stored;
    }
    if (request.source == LookupRequest::Source::Cache) {
        // Nothing stored, and the network is not to be asked.
        AnswerRecorder recorder(sink, request.query);
        recorder.log({LogEvent::Kind::NothingStored, {request.query}});
        // A default outcome stands in, since no resolution ran. This path does not go through
        // remember(), so a miss in the cache alone leaves no history entry.
        return recorder.result(ResolutionOutcome{});
    }
    return fromNetwork(config, options, sink, request);
}

std::optional<LookupResult> CachedLookup::fromCache(const LookupRequest &request, ResolutionSink *sink)
{
    const bool anyAge = request.source == LookupRequest::Source::Cache;
    // The maximum age matters only when age does: with Source::Cache a stored answer is replayed
    // even at a maximum age of 0.
    if (!m_cache || (!anyAge && m_options.maxAgeSeconds <= 0))
        return std::nullopt;
    std::optional<StoredAnswer> stored = m_cache->find(request.query, AnswerCache::target(request));
    if (!stored)
        return std::nullopt;
    // With a maximum age of 3600 the limit is 3,600,000 ms: an answer 3,599,999 ms old is
    // replayed, one of exactly 3,600,000 ms is not. The limit is widened to qint64 before the
    // multiplication, as an int would overflow above 2,147,483 seconds.
    const qint64 ageMs = Clock::nowMs() - stored->fetchedMs;
    // An answer from the future (a clock set back) is no fresher than any other.
    if (!anyAge && (ageMs < 0 || ageMs >= qint64(m_options.maxAgeSeconds) * 1000))
        return std::nullopt;

    AnswerRecorder recorder(sink, request.query);
    const QDateTime fetched = QDateTime::fromMSecsSinceEpoch(stored->fetchedMs, Qt::UTC);
    recorder.log({LogEvent::Kind::StoredAnswer,
                  {request.query.trimmed(), LogEventText::age(ageMs / 1000),
                   fetched.toString(Qt::ISODate)}});
    // The replay has to come before result(), which draws on what the recorder was given. Only the
    // outcome kind is put back from the stored answer.
    stored->replay(recorder);
    ResolutionOutcome outcome;
    outcome.kind = stored->outcome;
    LookupResult result = recorder.result(outcome);
    result.fromCache = true;
    remember(request, result);
    return result;
}

LookupResult CachedLookup::fromNetwork(const ServerList &config, const ResolutionOptions &options,
                                       ResolutionSink *sink, const LookupRequest &request)
{
    AnswerRecorder recorder(sink, request.query);
    // Taken before the resolution and stored as fetchedMs, so the age counts from the asking:
    // after a lookup of 20 seconds the answer is already 20 seconds old when it is stored.
    const qint64 started = Clock::nowMs();
    const ResolutionOutcome outcome = Resolution(config, options, recorder)
        .run(request.query, request.host, request.isSmart() ? quint16(0) : request.port);
    const LookupResult result = recorder.result(outcome);

    // Both the outcome kind and the result's status must be worth keeping. An answer of exactly
    // 1,048,576 characters is still stored.
    if (m_cache && m_options.maxAgeSeconds > 0 && StoredAnswer::keeps(outcome.kind)
        && StoredAnswer::keeps(result.status) && !recorder.events().isEmpty() && !recorder.cancelled()
        && recorder.textSize() <= maxStoredCharacters) {
        StoredAnswer answer;
        answer.query = request.query.trimmed();
        // Must be made the same way as in fromCache(), or find() would miss what is stored here.
        answer.target = AnswerCache::target(request);
        answer.server = result.server;
        answer.status = result.word();
        answer.outcome = outcome.kind;
        answer.events = recorder.events();
        answer.facts = QJsonDocument(result.facts).toJson(QJsonDocument::Compact);
        answer.fetchedMs = started;
        if (m_options.writer) {
            // The job captures its own copy of the answer, because the local one is gone once this
            // block ends.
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

void CachedLookup::remember(const LookupRequest &request, const LookupResult &result)
{
    // A blank query leaves no entry, even where the lookup itself gave a result.
    if (!m_connection || !m_options.recordHistory || request.query.trimmed().isEmpty())
        return;
    LookupHistory(*m_connection)
        .add({request.query, AnswerCache::target(request), Clock::nowMs(), result.word()});
}
