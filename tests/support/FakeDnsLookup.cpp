// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeDnsLookup.h"

#include <QTimer>

void FakeDnsLookup::lookupMailExchangers(const QString &domain)
{
    calls.append(QStringLiteral("MX ") + domain);
    // Both kinds of lookup share this counter, so a newer lookup of either kind, or abort(), makes
    // a pending answer stale.
    const int mine = ++generation;
    if (silent)
        return;
    const MailServerList answer = mx.value(domain);
    QTimer::singleShot(0, this, [this, mine, answer] {
        if (mine == generation)
            emit mailExchangersFound(answer);
    });
}

void FakeDnsLookup::lookupAddresses(const QString &domain)
{
    calls.append(QStringLiteral("A ") + domain);
    const int mine = ++generation;
    if (silent)
        return;
    // Taken now, so a setAddresses() call before the timer fires does not change this answer.
    const QList<QHostAddress> answer = a.value(domain);
    QTimer::singleShot(0, this, [this, mine, answer] {
        if (mine == generation)
            emit addressesFound(answer);
    });
}
