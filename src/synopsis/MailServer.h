// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One mail exchanger of a domain as the DNS returned it.
struct MailServer
{
    QString name;
    quint16 priority = 0;

    bool operator==(const MailServer &other) const = default;
};

using MailServerList = QList<MailServer>;
