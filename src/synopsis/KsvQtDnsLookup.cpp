// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvQtDnsLookup.h"

#include <QDnsLookup>

// Answers MX and A lookups with a single QDnsLookup held in current. start() replaces whatever is
// running, and finished() converts the records and emits the signal that matches the type asked
// for. Errors take the same path, with the list left empty.
void KsvQtDnsLookup::lookupMailExchangers(const QString &domain)
{
    start(domain, true);
}

void KsvQtDnsLookup::lookupAddresses(const QString &domain)
{
    start(domain, false);
}

void KsvQtDnsLookup::abort()
{
    if (!current)
        return;
    // Cut the connection first, since aborting a QDnsLookup makes it emit finished as well.
    current->disconnect(this);
    current->abort();
    // Deleted later rather than at once, in case this runs inside one of its own signals.
    current->deleteLater();
    current = nullptr;
}

void KsvQtDnsLookup::start(const QString &domain, bool mx)
{
    abort();
    current = new QDnsLookup(mx ? QDnsLookup::MX : QDnsLookup::A, domain, this);
    connect(current, &QDnsLookup::finished, this, &KsvQtDnsLookup::finished);
    current->lookup();
}

void KsvQtDnsLookup::finished()
{
    QDnsLookup *done = current;
    // Ignores a signal from any object but the current lookup.
    if (!done || sender() != done)
        return;
    current = nullptr;
    done->deleteLater();

    // Errors and empty answers alike end with an empty list.
    const bool ok = done->error() == QDnsLookup::NoError;
    if (done->type() == QDnsLookup::MX) {
        KsvMailServerList servers;
        if (ok) {
            for (const QDnsMailExchangeRecord &record : done->mailExchangeRecords())
                servers.append({record.exchange(), record.preference()});
        }
        emit mailExchangersFound(servers);
    } else {
        QList<QHostAddress> addresses;
        if (ok) {
            for (const QDnsHostAddressRecord &record : done->hostAddressRecords())
                addresses.append(record.value());
        }
        emit addressesFound(addresses);
    }
}
