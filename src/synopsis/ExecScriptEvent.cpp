// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/ExecScriptEvent.h"

// Fixes the event type, so receivers can recognise it by type().
ExecScriptEvent::ExecScriptEvent() : QEvent(ExecScriptType)
{
}
