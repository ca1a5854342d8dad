// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exit statuses of kestova-whois.
namespace ExitStatus {
inline constexpr int Answered = 0;       // an answer was shown
inline constexpr int NoAnswer = 1;       // no records, or the query was ambiguous
inline constexpr int NetworkFailure = 2; // a server could not be reached or read
inline constexpr int Usage = 64;         // the command line was wrong
inline constexpr int OutputError = 74;   // what was to be written could not be (EX_IOERR)
} // namespace ExitStatus
