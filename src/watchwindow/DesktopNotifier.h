// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Desktop notifications through the org.freedesktop.Notifications service on
// the session bus. Where no such service runs (no session bus, no
// notification daemon), notify() says so and the caller shows the message
// another way. The call waits at most a second for the service.
class DesktopNotifier
{
public:
    // True when the service took the notification.
    static bool notify(const QString &title, const QString &body);
};
