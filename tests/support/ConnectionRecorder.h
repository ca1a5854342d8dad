// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <memory>
#include <mutex>

// Notes every connection the program tries to a host off this machine
// ("host:port"), while it lives, and keeps them from leaving: each goes to a
// proxy on a closed loopback port instead and fails there. Sockets and the
// network access manager both ask the application's proxy factory before
// they connect, so nothing gets past unseen. Loopback is left alone.
class ConnectionRecorder
{
public:
    ConnectionRecorder();
    ~ConnectionRecorder();
    ConnectionRecorder(const ConnectionRecorder &) = delete;
    ConnectionRecorder &operator=(const ConnectionRecorder &) = delete;

    QStringList offMachine() const;

    struct Log
    {
        mutable std::mutex lock;
        QStringList targets;
    };

private:
    std::shared_ptr<Log> m_log;
};
