// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/LookupResult.h"

// Four exact, case-sensitive words count as success; any other status, an empty one included, does
// not.
bool LookupResult::isSuccess(const QString &status)
{
    return status == QLatin1String("registered") || status == QLatin1String("available")
        || status == QLatin1String("reserved") || status == QLatin1String("answered");
}
