// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisEvent.h"

SynopsisEvent::SynopsisEvent(QEvent::Type type, const QString &message)
    : QEvent(type)
{
    std::lock_guard guard(lock);
    text = message;
}

SynopsisEvent::~SynopsisEvent()
{
    // The receiver's thread deletes the event, read or not: the message goes
    // under the lock too, so the worker's writes are seen before it.
    std::lock_guard guard(lock);
    text = QString();
}

QString SynopsisEvent::message() const
{
    std::lock_guard guard(lock);
    return text;
}
