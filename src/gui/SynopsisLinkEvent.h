// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>

#include "synopsis/SynopsisLink.h"

// A page link's action, posted by a SynopsisBrowser to itself so that it runs
// after the click has been handled.
class SynopsisLinkEvent : public QEvent
{
public:
    static constexpr QEvent::Type LinkType = QEvent::Type(5000);

    explicit SynopsisLinkEvent(const SynopsisLink &link);

    const SynopsisLink link;
};
