#include "app/NewVersionEvent.h"

NewVersionEvent::NewVersionEvent(const QString &version)
    : QEvent(EventType)
    , m_version(version)
{
}
