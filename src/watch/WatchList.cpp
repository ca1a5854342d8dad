// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchList.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "batch/BatchRunner.h"
#include "common/Clock.h"
#include "batch/BatchItem.h"
#include "watch/SnapshotDiff.h"
#include "watch/WatchedName.h"

// Keeps the user's watch list on the store: edits it, reads it back and checks the names that are
// due. check() picks the names, has a BatchRunner look them up on a second thread and takes the
// results from a queue; record() turns each into a stored snapshot, counts in the summary and
// events for the listener. During a check, m_connection and the listener are used on the calling
// thread, while m_runnerLock guards the pointer through which stop() reaches the runner from
// another.
WatchList::WatchList(const QString &storePath)
    : m_storePath(storePath)
    , m_connection(storePath)
    , m_records(m_connection)
{
}

// All or nothing: the first name refused ends the call with its reason in why, before the caller
// has touched the store. Names that come to the same domain count once, at the place of the first.
std::optional<QStringList> WatchList::normalised(const QStringList &names, QString *why) const
{
    QStringList result;
    for (const QString &given : names) {
        QString reason;
        const QString name = WatchedName::of(given, &reason);
        if (name.isEmpty()) {
            *why = reason;
            return std::nullopt;
        }
        if (!result.contains(name))
            result << name;
    }
    return result;
}

std::optional<QStringList> WatchList::add(const QStringList &names, QString *why, QStringList *alreadyWatched)
{
    const std::optional<QStringList> wanted = normalised(names, why);
    if (!wanted)
        return std::nullopt;
    std::optional<QStringList> added = m_records.add(*wanted, Clock::nowMs());
    if (!added) {
        *why = tr("the watch list could not be written: %1").arg(errorText());
        return added;
    }
    // Only new names were inserted, so the other wanted ones were there before: with a.example and
    // b.example wanted and b.example added, a.example goes to the list, which is appended to, not
    // cleared.
    if (alreadyWatched) {
        for (const QString &name : *wanted)
            if (!added->contains(name))
                *alreadyWatched << name;
    }
    return added;
}

std::optional<QStringList> WatchList::remove(const QStringList &names, QString *why)
{
    const std::optional<QStringList> wanted = normalised(names, why);
    if (!wanted)
        return std::nullopt;
    // A name that was not watched is no failure; it is just absent from the names returned.
    std::optional<QStringList> removed = m_records.remove(*wanted);
    if (!removed)
        *why = tr("the watch list could not be written: %1").arg(errorText());
    return removed;
}

std::optional<QList<WatchRecords::Entry>> WatchList::entries() const
{
    return m_records.entries();
}

bool WatchList::setEnteredExpiry(const QString &name, const QDate &day, QString *why)
{
    const std::optional<QStringList> wanted = normalised({name}, why);
    if (!wanted)
        return false;
    const QString text = day.isValid() ? day.toString(Qt::ISODate) : QString();
    QString failure;
    const bool done = m_connection.write([&](QSqlDatabase &db, QSqlError &error) {
        const bool set = WatchRecords::setEnteredExpiry(db, error, wanted->first(), text);
        if (!set)
            failure = error.text();
        return set;
    });
    // failure holds the callback's own reason, such as a name not watched; when it is empty, the
    // connection's error is given instead.
    if (!done)
        //: %1 a domain name, %2 why it could not be added to the watch list.
        *why = tr("%1: %2").arg(wanted->first(), failure.isEmpty() ? errorText() : failure);
    return done;
}

QDate WatchList::enteredExpiry(const QString &name) const
{
    // The name is looked up as given, so it must already have the stored form.
    return QDate::fromString(m_records.enteredExpiry(name), Qt::ISODate);
}

QList<WatchSnapshot> WatchList::history(const QString &name, int limit) const
{
    return m_records.history(name, limit);
}

QList<WatchEvent> WatchList::changesSince(qint64 timeMs) const
{
    QList<WatchEvent> events;
    for (const WatchRecords::Pair &pair : m_records.pairsSince(timeMs)) {
        for (const SnapshotDiff::Change &change : SnapshotDiff::changes(pair.before, pair.after)) {
            WatchEvent event;
            event.name = pair.after.name;
            event.timeMs = pair.after.takenMs;
            event.field = change.field;
            event.before = change.before;
            event.after = change.after;
            events << event;
        }
    }
    return events;
}

QList<CalendarWriter::Renewal> WatchList::renewals() const
{
    QList<CalendarWriter::Renewal> renewals;
    for (const WatchRecords::Entry &entry : m_records.entries().value_or(QList<WatchRecords::Entry>())) {
        const QDate expires = SnapshotDiff::expiry(entry.latest);
        if (expires.isValid() && entry.latest.status != QLatin1String("available"))
            renewals << CalendarWriter::Renewal{entry.name, expires,
                                                SnapshotDiff::value(entry.latest, QStringLiteral("registrar"))};
    }
    return renewals;
}

std::optional<WatchEvent> WatchList::nearExpiry(const WatchSnapshot &snapshot, int days)
{
    const QDate expires = SnapshotDiff::expiry(snapshot);
    // A free name's old date means nothing.
    if (!expires.isValid() || snapshot.status == QLatin1String("available"))
        return std::nullopt;
    const qint64 left = Clock::nowUtc().date().daysTo(expires);
    // With days at 30, a name 30 days away is reported and one 31 days away is not. There is no
    // lower bound, so a date two days past gives -2 and is reported too.
    if (left > days)
        return std::nullopt;
    WatchEvent event;
    event.kind = WatchEvent::Kind::Expiry;
    event.name = snapshot.name;
    event.timeMs = snapshot.takenMs;
    event.expires = expires;
    event.days = int(left);
    return event;
}

WatchList::Summary WatchList::check(std::shared_ptr<const ServerList> config, const ResolutionOptions &resolution,
                                    const CheckOptions &options, const Listener &listener)
{
    Summary summary;
    QStringList names;
    if (options.refresh) {
        for (const WatchRecords::Entry &entry : m_records.entries().value_or(QList<WatchRecords::Entry>()))
            names << entry.name;
    } else {
        // The product is taken in 64 bits: an interval of 30 days is 2592000 s, and 2592000000 ms
        // does not fit a 32-bit int.
        names = m_records.takenBefore(Clock::nowMs() - qint64(options.checkIntervalSeconds) * 1000);
    }
    summary.asked = int(names.size());
    if (names.isEmpty())
        return summary;

    QList<BatchItem> items;
    for (const QString &name : std::as_const(names))
        items << BatchItem{int(items.size()), name, QString()};
    BatchRunner::Options runOptions;
    runOptions.jobs = options.jobs;
    runOptions.intervalMs = options.intervalMs;
    runOptions.refresh = options.refresh;
    runOptions.maxAgeSeconds = options.checkIntervalSeconds;
    runOptions.storePath = m_storePath;
    runOptions.useStore = isOpen();
    runOptions.host = options.host;
    runOptions.port = options.port;
    BatchRunner runner(std::move(config), resolution, runOptions);
    {
        // Publishing the runner and taking a waiting stop happen under one lock, so a stop() from
        // another thread either finds the runner or has already set m_stopped, which is read here.
        // The exchange also clears the flag, so one request does not stop a later check as well.
        std::lock_guard lock(m_runnerLock);
        m_runner = &runner;
        if (m_stopped.exchange(false))
            runner.stop();
    }

    // The runner's threads hand each result over; this thread writes its
    // snapshot and reports it, so the listener runs where check() was called.
    std::mutex lock;
    std::condition_variable handed;
    std::deque<BatchItemResult> results;
    bool over = false;
    std::thread running([&] {
        runner.run(items, [&](const BatchItemResult &result) {
            {
                std::lock_guard guard(lock);
                results.push_back(result);
            }
            handed.notify_one();
        });
        {
            // Set under the lock that the wait below holds while it tests it, else the wake-up
            // could fall between that test and the sleep and be lost.
            std::lock_guard guard(lock);
            over = true;
        }
        handed.notify_one();
    });
    for (;;) {
        std::unique_lock guard(lock);
        handed.wait(guard, [&] { return over || !results.empty(); });
        // Empty here means the run is over; results still queued when over was set are taken
        // first.
        if (results.empty())
            break;
        const BatchItemResult result = std::move(results.front());
        results.pop_front();
        // Storing and reporting take time, and the runner's threads must be able to queue further
        // results meanwhile.
        guard.unlock();
        record(result, options, &summary, listener);
    }
    // The thread uses this function's locals by reference, so it must end before they do.
    running.join();
    {
        // Cleared before the runner goes out of scope, so that stop() cannot reach a destroyed
        // one.
        std::lock_guard guard(m_runnerLock);
        m_runner = nullptr;
    }
    summary.stopped = runner.stopped();
    return summary;
}

void WatchList::stop()
{
    std::lock_guard lock(m_runnerLock);
    if (m_runner)
        m_runner->stop();
    else
        m_stopped.store(true);
}

bool WatchList::learned(const LookupResult &looked)
{
    // A result refused here is not stored: as a snapshot it would become the newest, hide the last
    // good one and make the name look freshly checked.
    return lookupStatusLearned(looked.status) && looked.status != LookupStatus::Local
        && looked.facts.value(QStringLiteral("status")).toString() != QLatin1String("throttled");
}

WatchSnapshot WatchList::snapshotOf(const QString &name, const LookupResult &looked)
{
    WatchSnapshot snapshot;
    snapshot.name = name;
    // The time is that of this call, not of the answer, so a name settled from the cache also
    // waits a full interval before it is due again.
    snapshot.takenMs = Clock::nowMs();
    snapshot.status = looked.word();
    snapshot.facts = looked.facts;
    return snapshot;
}

bool WatchList::keep(const QString &name, const LookupResult &looked)
{
    if (!learned(looked))
        return false;
    const WatchSnapshot snapshot = snapshotOf(name, looked);
    WatchSnapshot previous;
    // insert() needs somewhere to put the earlier snapshot, but nothing is compared or reported
    // here.
    return m_connection.write([&](QSqlDatabase &db, QSqlError &sqlError) {
        return WatchRecords::insert(db, sqlError, snapshot, &previous);
    });
}

void WatchList::record(const BatchItemResult &result, const CheckOptions &options, Summary *summary,
                       const Listener &listener)
{
    const LookupResult &looked = result.result;
    const bool learned = WatchList::learned(looked);
    const WatchSnapshot snapshot = snapshotOf(result.item.query, looked);
    WatchSnapshot previous;
    QString error;
    // A date the user entered, replaced in the same transaction by the registry's.
    const bool registryDate = SnapshotDiff::expiry(snapshot).isValid();
    QString entered;
    if (!learned) {
        error = looked.error.isEmpty() ? looked.statusName() : looked.error;
    } else if (!m_connection.write([&](QSqlDatabase &db, QSqlError &sqlError) {
                   // The insert comes first, so an entered date is taken only once the snapshot is
                   // in; a failure of either step fails the whole write.
                   return WatchRecords::insert(db, sqlError, snapshot, &previous)
                       && (!registryDate || WatchRecords::takeEnteredExpiry(db, sqlError, snapshot.name, &entered));
               })) {
        error = tr("its snapshot could not be stored: %1").arg(errorText());
    }
    // Nothing is compared for a name without a stored snapshot: its changes would be reported now
    // and again by the next check, which still starts from the older one.
    if (!error.isEmpty()) {
        ++summary->notChecked;
        WatchEvent event;
        event.kind = WatchEvent::Kind::NotChecked;
        event.name = snapshot.name;
        event.timeMs = snapshot.takenMs;
        event.error = error;
        if (listener)
            listener(event);
        return;
    }

    ++summary->checked;
    // The registry's date replacing an entered one is one change, from the entered date.
    //: A change of the expiry date in the watch list; %1 the date the user entered.
    const QString enteredText = entered.isEmpty() ? QString() : tr("%1 (entered by you)").arg(entered);
    bool enteredReported = entered.isEmpty();
    for (const SnapshotDiff::Change &change : SnapshotDiff::changes(previous, snapshot)) {
        ++summary->changes;
        WatchEvent event;
        event.name = snapshot.name;
        event.timeMs = snapshot.takenMs;
        event.field = change.field;
        event.before = change.before;
        event.after = change.after;
        // With 2026-05-01 entered and 2026-05-03 now read, the difference has an empty before,
        // which becomes the entered date. A before that is not empty came from an earlier snapshot
        // and stays.
        if (!enteredReported && change.field == QLatin1String("expires") && change.before.isEmpty()) {
            event.before = enteredText;
            enteredReported = true;
        }
        if (listener)
            listener(event);
    }
    // The differences need not hold such a change, as when this is the name's first snapshot or
    // its status changed and was reported alone. The replaced date then gets an event of its own.
    if (!enteredReported) {
        ++summary->changes;
        WatchEvent event;
        event.name = snapshot.name;
        event.timeMs = snapshot.takenMs;
        event.field = QStringLiteral("expires");
        event.before = enteredText;
        event.after = SnapshotDiff::value(snapshot, QStringLiteral("expires"));
        if (listener)
            listener(event);
    }
    // Without the registry's date, the one the user entered counts.
    WatchSnapshot judged = snapshot;
    if (!registryDate) {
        const QDate enteredDay = enteredExpiry(snapshot.name);
        // Only the copy gets the entered date; the stored snapshot keeps what the lookup gave.
        if (enteredDay.isValid())
            judged.facts.insert(QStringLiteral("expires"), enteredDay.toString(Qt::ISODate));
    }
    if (const std::optional<WatchEvent> expiring = nearExpiry(judged, options.expiryDays)) {
        ++summary->expiring;
        if (listener)
            listener(*expiring);
    }
}
