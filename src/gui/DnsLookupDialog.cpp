// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DnsLookupDialog.h"

#include <QTimer>

#include "synopsis/AsyncDnsLookup.h"
#include "ui_DnsLookupDialog.h"

// Turns an asynchronous lookup into a blocking call. acquire() stores the request, queues
// startLookup() and stays in exec() until a report slot accepts the dialog or the user cancels.
// The slots check running and pendingMx, so an answer that comes outside a call or is of the other
// kind changes nothing.
DnsLookupDialog::DnsLookupDialog(QWidget *parent, DnsLookup *dnsLookup)
    : QDialog(parent), ui(std::make_unique<Ui::DnsLookupDialogClass>()),
      lookup(dnsLookup ? dnsLookup : new AsyncDnsLookup(this))
{
    ui->setupUi(this);
    connect(lookup, &DnsLookup::mailExchangersFound, this, &DnsLookupDialog::reportMx);
    connect(lookup, &DnsLookup::addressesFound, this, &DnsLookupDialog::reportA);
}

DnsLookupDialog::~DnsLookupDialog()
{
    // Disconnected before the abort, so nothing the lookup emits from here on reaches a dialog
    // being destroyed.
    lookup->disconnect(this);
    lookup->abort();
}

bool DnsLookupDialog::acquire(const QString &name, bool mx)
{
    ui->label->setText(mx ? tr("Performing DNS MX records lookup...")
                          : tr("Performing DNS A records lookup..."));
    lookup->abort();
    pendingName = name;
    pendingMx = mx;
    running = true;
    // Started from inside exec(), so even an answer given at once finds the
    // dialog open.
    QTimer::singleShot(0, this, &DnsLookupDialog::startLookup);
    const bool accepted = exec() == QDialog::Accepted;
    running = false;
    // A cancelled lookup must not report into a later one.
    lookup->abort();
    return accepted;
}

void DnsLookupDialog::startLookup()
{
    // The queued call can arrive after the dialog was cancelled; no lookup starts then.
    if (!running || !isVisible())
        return;
    if (pendingMx)
        lookup->lookupMailExchangers(pendingName);
    else
        lookup->lookupAddresses(pendingName);
}

void DnsLookupDialog::reportMx(const MailServerList &servers)
{
    if (!running || !pendingMx || !isVisible())
        return;
    // Stored before accept(), so the list is in place when acquire() returns true.
    mailServerList = servers;
    accept();
}

void DnsLookupDialog::reportA(const QList<QHostAddress> &addresses)
{
    if (!running || pendingMx || !isVisible())
        return;
    addressList = addresses;
    accept();
}
