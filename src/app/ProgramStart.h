// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include "config/ServerListUpdater.h"

class MainWindow;

// What the program does once its application object has its names: takes in
// settings written by hand, shows the first window and asks for one
// server-list check in the background. Keep it until the event loop has
// ended: it keeps the shared updater alive.
class ProgramStart
{
public:
    ProgramStart();

    // The first window; null once it is gone.
    MainWindow *window() const;

private:
    ServerListUpdater m_updater;
    QPointer<MainWindow> m_window;

    Q_DISABLE_COPY_MOVE(ProgramStart)
};
