// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QList>
#include <QPair>
#include <QString>

using ScriptParams = QList<QPair<QString, QString>>;

// A script link's call, posted by a SynopsisBrowser to itself so the script
// runs after the click has been handled.
class ExecScriptEvent : public QEvent
{
public:
    static constexpr QEvent::Type ExecScriptType = QEvent::Type(5000);

    ExecScriptEvent();

    QString scriptName;
    ScriptParams scriptParams;
};
