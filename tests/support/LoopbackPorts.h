// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>

// 127.0.0.<last>, so that each fake of a test can have an address of its own.
QHostAddress loopback(int last);

// A port on address where nobody listens: picked by the OS, then closed again.
quint16 closedPort(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
