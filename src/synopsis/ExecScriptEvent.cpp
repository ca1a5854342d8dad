#include "synopsis/ExecScriptEvent.h"

ExecScriptEvent::ExecScriptEvent() : QEvent(ExecScriptType)
{
}
