// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "config/ServerList.h"
#include "config/ServerListUpdater.h"

// The server list as a query window offers it: the choices of its server
// chooser, the fallback server among them, and the servers the user adds.
// It holds a snapshot (see CurrentServerList) and takes a new one when the
// chooser is filled again or the list updater has run; listChanged() tells
// whoever resolves the window's requests against it. GUI thread.
class ServerChooser : public QObject
{
    Q_OBJECT
public:
    explicit ServerChooser(QObject *parent = nullptr);

    std::shared_ptr<const ServerList> serverList() const { return m_list; }
    // The chooser's entries; reload takes the current list first.
    QStringList servers(bool reload);
    // "name:port" of the fallback server, empty when the list has none.
    QString fallbackName() const;
    void addUserServer(const QString &name);

Q_SIGNALS:
    // The list the window's requests take from now on.
    void listChanged(std::shared_ptr<const ServerList> list);

private:
    void takeCurrentList();

    std::shared_ptr<const ServerList> m_list;
    ServerListUpdater m_updater;
};
