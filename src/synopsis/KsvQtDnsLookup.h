// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synopsis/KsvDnsLookup.h"

// Declares the Qt-backed lookup, keeping the QDnsLookup header out of includers through a forward
// declaration.
class QDnsLookup;

// The DNS lookups through Qt's asynchronous resolver.
class KsvQtDnsLookup : public KsvDnsLookup
{
    Q_OBJECT

public:
    using KsvDnsLookup::KsvDnsLookup;

    void lookupMailExchangers(const QString &domain) override;
    void lookupAddresses(const QString &domain) override;
    void abort() override;

private:
    void start(const QString &domain, bool mx);
    void finished();

    // Null when no lookup runs; otherwise owned through its QObject parent.
    QDnsLookup *current = nullptr;
};
