// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The one process-wide signal hub behind every QGlobalWhoisSignalProvider.
// Created by the first facade, deleted with the last; touched only in the GUI thread.
class pimplGlobalSignalProvider : public QObject
{
    Q_OBJECT
public:
    static pimplGlobalSignalProvider *getGlobalSignalProvider();

    static pimplGlobalSignalProvider *provider;
    qint32 refCount = 0;

Q_SIGNALS:
    void serversListChanged();
    void fallbackExclusiveChanged();
    void fallbackHostChanged();
    void colorsWasChanged();

private:
    pimplGlobalSignalProvider();
    ~pimplGlobalSignalProvider() override;
    friend class QGlobalWhoisSignalProvider;
};
