// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramStart.h"

#include "app/HandWrittenSettings.h"
#include "app/orvalis.h"

ProgramStart::ProgramStart()
{
    // Before the window: it reads the update-check setting.
    HandWrittenSettings::adoptGeneralGroup();
    m_window = new orvalis(0, nullptr, {});
    m_window->show();
    m_updater.startUpdate();
}

orvalis *ProgramStart::window() const
{
    return m_window;
}
