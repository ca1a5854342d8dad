// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisEvent.h"

SynopsisEvent::SynopsisEvent(QEvent::Type type, const QString &message)
    : QEvent(type)
{
    std::lock_guard guard(lock);
    text = message;
}

QString SynopsisEvent::message() const
{
    std::lock_guard guard(lock);
    return text;
}
