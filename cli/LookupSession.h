// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

#include "CommandLine.h"
#include "LookupReport.h"
#include "config/ServerList.h"
#include "engine/ResolutionSink.h"

class StoreConnection;

// One lookup, run on the calling thread and reported on the console as it
// goes: chunks (or raw answers) on standard output, log lines on standard
// error with --verbose, or one JSON object or the facts at the end. An
// answer the cache holds stands for the network's unless --refresh says
// otherwise; the lookup goes into the query history.
class LookupSession : private ResolutionSink
{
    Q_DECLARE_TR_FUNCTIONS(LookupSession)
public:
    // The lookup goes through store, a connection of this thread.
    LookupSession(const CliOptions &options, StoreConnection &store);

    // Loads the server list a lookup needs whatever the cache holds: a
    // smart query's (the fallback server may take its place) and a list
    // file named on the command line; false with error set when it cannot
    // be used. A query to a named server from the user's list reads that
    // server's part of it later, only when the cache has no answer.
    bool prepare(QString *error);
    // Runs the lookup and returns the exit status.
    int run();

private:
    void log(const LogEvent &event) override;
    void exchange(const RawExchange &exchange) override;
    void chunk(const AnswerChunk &chunk) override;

    // Builds the synopsis of the query with the same worker and composition
    // as the window's view.
    QString synopsisText() const;
    // What is said beside the answers once the verdict is in: the server's
    // own "not found" where nothing else was shown, and the verdict where
    // no answer says it.
    void reportVerdict(const LookupResult &result);

    CliOptions m_options;
    StoreConnection &m_store;
    LookupReport m_report;
    // The "not found" answers smart resolution passed over, shown when they
    // are all there is.
    QList<AnswerChunk> m_passedOver;
    bool m_shownAny = false;
    // Null when the lookup reads the list only if it asks the network.
    std::shared_ptr<const ServerList> m_list;
};
