#include "synopsis/KsvSynopsisEvent.h"

KsvSynopsisEvent::KsvSynopsisEvent(QEvent::Type type, const QString &message)
    : QEvent(type), message(message)
{
}
