// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ExecScriptEvent.h"

// Gives the event its fixed type and stores the link.
ExecScriptEvent::ExecScriptEvent(const SynopsisLink &link) : QEvent(ExecScriptType), link(link)
{
}
