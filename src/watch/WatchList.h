// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/LookupResult.h"
#include "engine/ResolutionOptions.h"
#include "store/StoreConnection.h"
#include "watch/WatchRecords.h"
#include "watch/CalendarWriter.h"
#include "watch/WatchEvent.h"

class BatchRunner;
class ServerList;
struct BatchItemResult;

// The names a user follows over time, on the store: adding and removing
// them, listing them with their newest snapshot, and checking them. A check
// asks the names whose newest snapshot is older than the check interval
// through the batch runner (politely per host, answers in the cache younger
// than the interval standing for the network's), writes each good answer's
// snapshot in a transaction of its own as soon as it comes, so that a check
// killed on the way loses nothing and does not ask a checked name again, and
// reports what changed since the snapshot before and the names that expire
// soon. Used on one thread; stop() from any.
class WatchList
{
    Q_DECLARE_TR_FUNCTIONS(WatchList)
public:
    static constexpr int defaultCheckIntervalSeconds = 12 * 3600;
    static constexpr int defaultExpiryDays = 30;

    struct CheckOptions
    {
        int checkIntervalSeconds = defaultCheckIntervalSeconds;
        bool refresh = false; // every name, and the network even for a young answer
        int expiryDays = defaultExpiryDays;
        int jobs = 8;
        int intervalMs = 1000; // between two queries to one host
        // Every lookup goes to this server when set.
        QString host;
        quint16 port = 0;
    };
    struct Summary
    {
        int asked = 0;      // names due
        int checked = 0;    // came to a snapshot
        int notChecked = 0;
        int changes = 0;
        int expiring = 0;
        bool stopped = false;
    };
    // Called on the thread that runs check(), as each name ends.
    using Listener = std::function<void(const WatchEvent &event)>;

    // storePath empty: the user's store.
    explicit WatchList(const QString &storePath = QString());

    bool isOpen() const { return m_connection.isOpen(); }
    QString errorText() const { return m_connection.errorText(); }

    // Adds names (each made a registered domain first); names already watched
    // stay as they are, and go to alreadyWatched when given. Returns the names
    // added; nothing when the input holds no domain name (why says which) or
    // the store failed.
    std::optional<QStringList> add(const QStringList &names, QString *why,
                                   QStringList *alreadyWatched = nullptr);
    // Returns the names removed.
    std::optional<QStringList> remove(const QStringList &names, QString *why);
    std::optional<QList<WatchRecords::Entry>> entries() const;
    // Enters the expiry of a watched name whose registry publishes none (an
    // invalid day clears it); the registry's own date, once a check reads
    // one, replaces it and is reported as a change. False, with why set,
    // when the name is not watched or the store failed.
    bool setEnteredExpiry(const QString &name, const QDate &day, QString *why);
    // The day entered for a name; invalid for none.
    QDate enteredExpiry(const QString &name) const;
    QList<WatchSnapshot> history(const QString &name, int limit) const;
    // Every change that snapshots taken since the time show, the newest first.
    QList<WatchEvent> changesSince(qint64 timeMs) const;
    // The known expiry dates of the names not free, for the calendar.
    QList<CalendarWriter::Renewal> renewals() const;
    // The event of a snapshot whose expiry lies within days from today.
    static std::optional<WatchEvent> nearExpiry(const WatchSnapshot &snapshot, int days);

    Summary check(std::shared_ptr<const ServerList> config, const ResolutionOptions &resolution, const CheckOptions &options,
                  const Listener &listener);
    // Stops a check running on another thread; the names in flight stay due.
    void stop();
    // Keeps a lookup made elsewhere (the window's, of a name just added) as
    // the name's snapshot, as a check would; false when it learned nothing
    // or the store failed.
    bool keep(const QString &name, const LookupResult &looked);

private:
    static bool learned(const LookupResult &looked);
    static WatchSnapshot snapshotOf(const QString &name, const LookupResult &looked);
    std::optional<QStringList> normalised(const QStringList &names, QString *why) const;
    void record(const BatchItemResult &result, const CheckOptions &options, Summary *summary,
                const Listener &listener);

    QString m_storePath;
    StoreConnection m_connection;
    WatchRecords m_records;
    std::mutex m_runnerLock;
    BatchRunner *m_runner = nullptr; // guarded by m_runnerLock
    std::atomic<bool> m_stopped{false};
};
