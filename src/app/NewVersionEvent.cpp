// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NewVersionEvent.h"

// Carries the newer release's version under the fixed type EventType.
NewVersionEvent::NewVersionEvent(const QString &version)
    : QEvent(EventType)
    , m_version(version)
{
}
