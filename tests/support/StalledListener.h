// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>

// A loopback port whose connections never complete: it listens with a full
// queue and never accepts, so the kernel drops every further handshake and a
// client's connect hangs until its own time-out.
class StalledListener
{
public:
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener &) = delete;
    StalledListener &operator=(const StalledListener &) = delete;

    QHostAddress host() const { return QHostAddress(QHostAddress::LocalHost); }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_fillers[3] = {-1, -1, -1};
    quint16 m_port = 0;
};
