// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QString>

#include <mutex>

// An event of the synopsis worker (reset, finished or progress) carrying the
// message of the moment it was posted, so a receiver never shows a message
// that a later post has already replaced in the store.
//
// Made in the worker thread, read and deleted in the receiver's: the message
// is set, read and released under a lock of its own, because the hand-over
// happens inside Qt's event queue, which the thread sanitizer cannot see into.
class SynopsisEvent : public QEvent
{
public:
    SynopsisEvent(QEvent::Type type, const QString &message);
    ~SynopsisEvent() override;

    QString message() const;

private:
    mutable std::mutex lock;
    QString text;
};
