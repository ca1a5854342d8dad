// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// What a lookup came to, the one verdict every front end reports.
enum class LookupStatus {
    Answered,  // a record was shown
    Available, // no match: the registry holds no such name or object
    Reserved,  // the registry withholds the name (reserved, blocked, premium)
    Local,     // special-use space, answered without asking anyone
    Failed,    // no server could be reached or read
    NoService, // no server answers for the query's zone; nothing was learned
    Throttled, // a server refused for now (rate limit), nothing learned
    Stopped,   // the user stopped it
    Refused,   // the query cannot be right; nothing was sent
};

// The status in the words of JSON, batch rows and the history: "answered",
// "available", ... as the enum names them, in lower case ("no_service").
QString lookupStatusName(LookupStatus status);
// The status of a name; none for a word no status has.
std::optional<LookupStatus> lookupStatusFromName(const QString &name);
// Whether the lookup learned something: an answer, or the registry's word
// on the name; not a failure, a refusal for now, a stop or a refused query.
constexpr bool lookupStatusLearned(LookupStatus status)
{
    return status == LookupStatus::Answered || status == LookupStatus::Available
        || status == LookupStatus::Reserved || status == LookupStatus::Local;
}
