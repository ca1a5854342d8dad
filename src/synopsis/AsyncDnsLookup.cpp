// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/AsyncDnsLookup.h"

#include <QDnsLookup>

// Runs DNS lookups through one QDnsLookup at a time, held in current. Both public lookups go
// through start(), which drops the lookup in progress before launching its own. The answer comes
// back through finished(), which turns the records into plain lists and emits the signal for the
// record type.
void AsyncDnsLookup::lookupMailExchangers(const QString &domain)
{
    start(domain, true);
}

void AsyncDnsLookup::lookupAddresses(const QString &domain)
{
    start(domain, false);
}

void AsyncDnsLookup::abort()
{
    if (!current)
        return;
    // Disconnect before aborting: QDnsLookup::abort() emits finished itself, which would otherwise
    // report an empty list for a dropped lookup.
    current->disconnect(this);
    current->abort();
    current->deleteLater();
    current = nullptr;
}

void AsyncDnsLookup::start(const QString &domain, bool mx)
{
    abort();
    current = new QDnsLookup(mx ? QDnsLookup::MX : QDnsLookup::A, domain, this);
    connect(current, &QDnsLookup::finished, this, &AsyncDnsLookup::finished);
    current->lookup();
}

void AsyncDnsLookup::finished()
{
    QDnsLookup *done = current;
    if (!done || sender() != done)
        return;
    // Cleared before emitting, so a receiver may start the next lookup from its slot without this
    // one being aborted again.
    current = nullptr;
    done->deleteLater();

    // Errors and empty answers alike end with an empty list.
    const bool ok = done->error() == QDnsLookup::NoError;
    if (done->type() == QDnsLookup::MX) {
        MailServerList servers;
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
