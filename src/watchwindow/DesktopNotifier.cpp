// SPDX-License-Identifier: GPL-3.0-or-later
#include "watchwindow/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QVariantMap>

namespace {

// Sends one notification over D-Bus in a blocking call. The result is true only when the service
// replied without an error; the name here serves as both bus name and interface.
const QString service = QStringLiteral("org.freedesktop.Notifications");
constexpr int callTimeoutMs = 1000;
constexpr int shownForMs = 10000;

} // namespace

bool DesktopNotifier::notify(const QString &title, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The order matters: bus.interface() is null without a connection, so it is tested before it
    // is used.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service).value())
        return false;
    QDBusInterface notifications(service, QStringLiteral("/org/freedesktop/Notifications"), service, bus);
    notifications.setTimeout(callTimeoutMs);
    // The body may hold markup where the server supports it: what servers
    // sent is escaped.
    const QDBusReply<uint> reply = notifications.call(
        QStringLiteral("Notify"), QStringLiteral("Kestova Pro"), uint(0), QStringLiteral("kestovapro"), title,
        body.toHtmlEscaped(), QStringList(), QVariantMap(), shownForMs);
    // An error reply or a timeout makes the reply invalid.
    return reply.isValid();
}
