// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvSynopsisEvent.h"

// Stores the message text at construction and hands it back through message(), both under a lock.
KsvSynopsisEvent::KsvSynopsisEvent(QEvent::Type type, const QString &message)
    : QEvent(type)
{
    std::lock_guard guard(lock);
    text = message;
}

QString KsvSynopsisEvent::message() const
{
    std::lock_guard guard(lock);
    return text;
}
