// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreSchema.h"

#include <algorithm>

namespace {

// The answer cache and the query history.
const QStringList version1 = {
    QStringLiteral("CREATE TABLE answers ("
                   " id INTEGER PRIMARY KEY,"
                   " query_key TEXT NOT NULL,"   // the query trimmed and case-folded
                   " target TEXT NOT NULL,"      // empty: smart resolution; else host:port
                   " query TEXT NOT NULL,"       // as it was asked
                   " server TEXT NOT NULL,"      // whose answer counts
                   " outcome INTEGER NOT NULL,"  // a ResolutionOutcome::Kind
                   " status TEXT NOT NULL,"
                   " events BLOB NOT NULL,"      // exchanges and chunks, in order
                   " facts TEXT NOT NULL,"       // JSON
                   " fetched INTEGER NOT NULL,"  // milliseconds since the epoch, UTC
                   " UNIQUE (query_key, target))"),
    QStringLiteral("CREATE TABLE history ("
                   " id INTEGER PRIMARY KEY,"
                   " query_key TEXT NOT NULL,"
                   " target TEXT NOT NULL,"
                   " query TEXT NOT NULL,"
                   " ran INTEGER NOT NULL,"
                   " status TEXT NOT NULL,"
                   " UNIQUE (query_key, target))"),
    QStringLiteral("CREATE INDEX history_ran ON history (ran)"),
};

// Batch runs: the input as items, each with its state and result.
const QStringList version2 = {
    QStringLiteral("CREATE TABLE batch_runs ("
                   " id INTEGER PRIMARY KEY,"
                   " label TEXT NOT NULL,"       // where the input came from
                   " digest TEXT NOT NULL,"      // of the distinct queries, in order
                   " created INTEGER NOT NULL,"
                   " updated INTEGER NOT NULL,"
                   " finished INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE TABLE batch_items ("
                   " run INTEGER NOT NULL REFERENCES batch_runs (id) ON DELETE CASCADE,"
                   " position INTEGER NOT NULL,"
                   " query TEXT NOT NULL,"
                   " state INTEGER NOT NULL,"    // 0 waiting, 1 done
                   " status TEXT NOT NULL DEFAULT '',"
                   " server TEXT NOT NULL DEFAULT '',"
                   " facts TEXT NOT NULL DEFAULT '',"
                   " error TEXT NOT NULL DEFAULT '',"
                   " finished INTEGER NOT NULL DEFAULT 0,"
                   " PRIMARY KEY (run, position))"),
};

// The watch list: the names followed, and for each check that came to an
// answer a snapshot of the facts read from it. Changes and the time of the
// last check are derived from the snapshots, never kept beside them.
const QStringList version3 = {
    QStringLiteral("CREATE TABLE watched ("
                   " id INTEGER PRIMARY KEY,"
                   " name TEXT NOT NULL UNIQUE,"   // the registered domain, ASCII, lower case
                   " added INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE watch_snapshots ("
                   " id INTEGER PRIMARY KEY,"
                   " watched INTEGER NOT NULL REFERENCES watched (id) ON DELETE CASCADE,"
                   " taken INTEGER NOT NULL,"     // milliseconds since the epoch, UTC
                   " status TEXT NOT NULL,"       // the lookup's word: registered, available, reserved
                   " facts TEXT NOT NULL)"),      // JSON, as FactsReport gives it
    QStringLiteral("CREATE INDEX watch_snapshots_latest ON watch_snapshots (watched, taken, id)"),
};

// When the bounds were last kept (StoreHousekeeping reads and writes it: one
// row, milliseconds since the epoch, 0 for never), and the answers' age in an
// index, so that their bounds read the newest first instead of sorting them all.
const QStringList version4 = {
    QStringLiteral("CREATE TABLE housekeeping ("
                   " id INTEGER PRIMARY KEY CHECK (id = 1),"
                   " last_run INTEGER NOT NULL)"),
    QStringLiteral("INSERT INTO housekeeping (id, last_run) VALUES (1, 0)"),
    QStringLiteral("CREATE INDEX answers_fetched ON answers (fetched)"),
};

// An expiry a user entered for a watched name whose registry publishes none:
// a day (ISO 8601), empty for none. The registry's own date replaces it.
const QStringList version5 = {
    QStringLiteral("ALTER TABLE watched ADD COLUMN entered_expiry TEXT NOT NULL DEFAULT ''"),
};

constexpr qint64 answerEventsBytes = 256 * 1024 * 1024;

// Bounds: the newest answers (256 MiB of them at most) and history entries,
// and the newest runs. A count bound deletes what is older than the last row
// kept; the indexes on the times (with the id as their last column) find it.
const QList<StoreSchema::Bound> bounds = {
    {QStringLiteral(
        "DELETE FROM answers WHERE (fetched, id) <"
        " (SELECT fetched, id FROM answers ORDER BY fetched DESC, id DESC LIMIT 1 OFFSET 19999)")},
    // Reads every answer: only worth it when the file could hold that much.
    {QStringLiteral(
         "DELETE FROM answers WHERE id IN (SELECT id FROM"
         " (SELECT id, sum(length(events)) OVER (ORDER BY fetched DESC, id DESC) AS kept FROM answers)"
         " WHERE kept > %1)")
         .arg(answerEventsBytes),
     answerEventsBytes},
    {QStringLiteral("DELETE FROM history WHERE (ran, id) <"
                    " (SELECT ran, id FROM history ORDER BY ran DESC, id DESC LIMIT 1 OFFSET 1999)")},
    {QStringLiteral("DELETE FROM batch_runs WHERE id NOT IN"
                    " (SELECT id FROM batch_runs ORDER BY updated DESC LIMIT 20)")},
    // A name's history is its newest 100 snapshots.
    {QStringLiteral("DELETE FROM watch_snapshots WHERE id IN (SELECT id FROM"
                    " (SELECT id, row_number() OVER (PARTITION BY watched ORDER BY taken DESC, id DESC) AS n"
                    " FROM watch_snapshots) WHERE n > 100)")},
};

} // namespace

StoreSchema::StoreSchema(QList<Step> steps) : m_steps(std::move(steps))
{
    std::sort(m_steps.begin(), m_steps.end(),
              [](const Step &a, const Step &b) { return a.version < b.version; });
}

const StoreSchema &StoreSchema::shipped()
{
    static const StoreSchema schema = [] {
        StoreSchema s({{1, version1}, {2, version2}, {3, version3}, {4, version4}, {5, version5}});
        s.setHousekeeping(bounds);
        return s;
    }();
    return schema;
}

int StoreSchema::currentVersion() const
{
    return m_steps.isEmpty() ? 0 : m_steps.last().version;
}

QList<StoreSchema::Step> StoreSchema::stepsAfter(int version) const
{
    QList<Step> after;
    for (const Step &step : m_steps) {
        if (step.version > version)
            after << step;
    }
    return after;
}
