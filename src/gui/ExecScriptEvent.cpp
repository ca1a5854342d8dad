// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ExecScriptEvent.h"

ExecScriptEvent::ExecScriptEvent() : QEvent(ExecScriptType)
{
}
