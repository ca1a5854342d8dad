// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LookupResult.h"

namespace {

// Turns a finished result into text: a failure becomes "server:port: why", and the status becomes
// the word that rows store, which statusOfWord() reads back.
const QLatin1String registeredWord("registered");
const QLatin1String invalidWord("invalid");

} // namespace

QString LookupResult::ServerFailure::text() const
{
    // A socket's "Host not found" reads as a step after the server's name;
    // a text starting with an acronym ("RDAP ...") keeps its capitals.
    QString how = why;
    if (how.size() > 1 && how.at(0).isUpper() && how.at(1).isLower())
        how[0] = how.at(0).toLower();
    if (server.isEmpty())
        return why;
    // A colon in the server marks an IPv6 address, bracketed to keep its port apart: "2001:db8::1"
    // with 43 gives "[2001:db8::1]:43". Port 0 leaves the server's name alone.
    const QString where = port == 0 ? server
        : server.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(server).arg(port)
                                            : QStringLiteral("%1:%2").arg(server).arg(port);
    return QStringLiteral("%1: %2").arg(where, how);
}

QString LookupResult::failureText() const
{
    return failures.isEmpty() ? error : failures.constLast().text();
}

QString LookupResult::word() const
{
    // An answer without that status in its facts, or with no facts read, falls through to
    // "answered".
    if (status == LookupStatus::Answered && facts.value(QLatin1String("status")).toString() == registeredWord)
        return registeredWord;
    if (status == LookupStatus::Refused)
        return invalidWord;
    return statusName();
}

std::optional<LookupStatus> LookupResult::statusOfWord(const QString &word)
{
    if (word == registeredWord)
        return LookupStatus::Answered;
    if (word == invalidWord)
        return LookupStatus::Refused;
    if (word == QLatin1String("unknown"))
        return LookupStatus::Available;
    return lookupStatusFromName(word);
}
