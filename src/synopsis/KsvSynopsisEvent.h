#pragma once

#include <QEvent>
#include <QString>

// An event of the synopsis worker (reset, finished or progress) carrying the
// message of the moment it was posted, so a receiver never shows a message
// that a later post has already replaced in the store.
class KsvSynopsisEvent : public QEvent
{
public:
    KsvSynopsisEvent(QEvent::Type type, const QString &message);

    QString message;
};
