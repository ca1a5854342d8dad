// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LookupStatus.h"

#include <array>
#include <utility>

namespace {

// Translates statuses to words and back through one table, so that the two directions cannot
// disagree. A new status needs a row here and a larger array size; without a row its name is an
// empty string.
constexpr std::array<std::pair<LookupStatus, const char *>, 9> names{{
    {LookupStatus::Answered, "answered"},
    {LookupStatus::Available, "available"},
    {LookupStatus::Reserved, "reserved"},
    {LookupStatus::Local, "local"},
    {LookupStatus::Failed, "failed"},
    {LookupStatus::NoService, "no_service"},
    {LookupStatus::Throttled, "throttled"},
    {LookupStatus::Stopped, "stopped"},
    {LookupStatus::Refused, "refused"},
}};

} // namespace

QString lookupStatusName(LookupStatus status)
{
    for (const auto &[value, name] : names) {
        if (value == status)
            return QLatin1String(name);
    }
    return QString();
}

std::optional<LookupStatus> lookupStatusFromName(const QString &name)
{
    for (const auto &[value, word] : names) {
        // The comparison is case-sensitive: "answered" is found, "Answered" gives none.
        if (name == QLatin1String(word))
            return value;
    }
    return std::nullopt;
}
