// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SynopsisLinkEvent.h"

// Keeps its own copy of the link under the fixed LinkType.
SynopsisLinkEvent::SynopsisLinkEvent(const SynopsisLink &link) : QEvent(LinkType), link(link)
{
}
