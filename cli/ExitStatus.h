// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LookupStatus.h"

// Exit statuses of kestova-whois.
namespace ExitStatus {
inline constexpr int Answered = 0;       // an answer was shown
inline constexpr int NoAnswer = 1;       // no records, the query was ambiguous, or the name is free or reserved
inline constexpr int NetworkFailure = 2; // a server could not be reached or read
inline constexpr int Throttled = 3;      // a server refused for now; try later
inline constexpr int Unreadable = 4;     // a server answered, but not in a form that can be read
inline constexpr int Usage = 64;         // the command line was wrong
inline constexpr int OutputError = 74;   // what was to be written could not be (EX_IOERR)
inline constexpr int Stopped = 130;      // stopped by an interrupt, as a shell reports SIGINT
// A watch-list check, as diff reports.
inline constexpr int WatchNothing = 0;   // nothing to report
inline constexpr int WatchReported = 1;  // changes or near expiries were reported
inline constexpr int WatchTrouble = 2;   // names could not be checked, and nothing else was reported

// The exit status of a lookup that ended so.
constexpr int of(LookupStatus status)
{
    switch (status) {
    case LookupStatus::Answered:
    case LookupStatus::Local: return Answered;
    case LookupStatus::Available:
    case LookupStatus::Reserved:
    case LookupStatus::NoService: return NoAnswer;
    case LookupStatus::Failed: return NetworkFailure;
    case LookupStatus::Throttled: return Throttled;
    case LookupStatus::Stopped: return Stopped;
    case LookupStatus::Refused: return Usage;
    }
    return NetworkFailure;
}
} // namespace ExitStatus
