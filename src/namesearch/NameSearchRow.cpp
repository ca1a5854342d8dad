// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearch/NameSearchRow.h"

// Turns a row's status and source into the fixed, untranslated words that output carries, falling
// back to the lookup's own status name where no special word applies.
QString NameSearchRow::verdictWord() const
{
    switch (status) {
    case LookupStatus::Answered:
        return source == Source::Dns ? QStringLiteral("registered (DNS)") : QStringLiteral("registered");
    case LookupStatus::Refused: return QStringLiteral("invalid");
    // Nothing learned: never to be read as free.
    case LookupStatus::Failed: return QStringLiteral("unknown");
    default: break;
    }
    return lookupStatusName(status);
}

QString NameSearchRow::sourceName(Source source)
{
    switch (source) {
    case Source::Local: return QStringLiteral("local");
    case Source::Dns: return QStringLiteral("dns");
    case Source::Registry: return QStringLiteral("registry");
    case Source::Cache: return QStringLiteral("cache");
    }
    // Reached only by a value outside the four sources, since each returns above.
    return QString();
}
