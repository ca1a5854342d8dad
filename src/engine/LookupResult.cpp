// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LookupResult.h"

namespace {

const QLatin1String registeredWord("registered");
const QLatin1String invalidWord("invalid");

} // namespace

QString LookupResult::word() const
{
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
