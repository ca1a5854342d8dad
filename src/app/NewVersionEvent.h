// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QString>

// Posted to a main window when the start-up check found a newer release.
class NewVersionEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(3001);

    explicit NewVersionEvent(const QString &version);

    QString version() const { return m_version; }

private:
    QString m_version;
};
