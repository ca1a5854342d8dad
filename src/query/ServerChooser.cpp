// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/ServerChooser.h"

#include "config/CurrentServerList.h"
#include "config/ServerSettings.h"

ServerChooser::ServerChooser(QObject *parent)
    : QObject(parent)
    , m_list(CurrentServerList::get())
{
    // After every pass of the updater the next request takes the list it left.
    connect(&m_updater, &ServerListUpdater::finished, this, &ServerChooser::takeCurrentList);
}

QStringList ServerChooser::servers(bool reload)
{
    if (reload)
        takeCurrentList();
    return ServerSettings::serverChoices(*m_list);
}

QString ServerChooser::fallbackName() const
{
    const ServerRecord *fallback = ServerSettings::fallbackServer(*m_list);
    if (!fallback)
        return QString(); // matches no entry of the chooser
    return QStringLiteral("%1:%2").arg(fallback->name).arg(fallback->port);
}

void ServerChooser::addUserServer(const QString &name)
{
    ServerSettings::addUserServer(name, *m_list);
}

void ServerChooser::takeCurrentList()
{
    m_list = CurrentServerList::get();
    Q_EMIT listChanged(m_list);
}
