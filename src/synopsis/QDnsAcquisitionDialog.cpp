// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/QDnsAcquisitionDialog.h"

#include <QTimer>

#include "synopsis/KsvQtDnsLookup.h"
#include "ui_QDnsAcquisitionDialog.h"

// Runs one DNS lookup behind a modal dialog and leaves the result in a public list. Acquire stores
// the question and enters exec(); startLookup then fires from that event loop, and the matching
// report slot fills its list and accepts, which ends exec(). The running and pendingMx flags
// decide which answers count.
QDnsAcquisitionDialog::QDnsAcquisitionDialog(QWidget *parent, KsvDnsLookup *dnsLookup)
    : QDialog(parent), ui(std::make_unique<Ui::QDnsAcquisitionDialogClass>()),
      lookup(dnsLookup ? dnsLookup : new KsvQtDnsLookup(this))
{
    ui->setupUi(this);
    connect(lookup, &KsvDnsLookup::mailExchangersFound, this, &QDnsAcquisitionDialog::reportMx);
    connect(lookup, &KsvDnsLookup::addressesFound, this, &QDnsAcquisitionDialog::reportA);
}

QDnsAcquisitionDialog::~QDnsAcquisitionDialog()
{
    // The lookup may belong to the caller and outlive the dialog, so its signals are cut before
    // the abort.
    lookup->disconnect(this);
    lookup->abort();
}

bool QDnsAcquisitionDialog::Acquire(const QString &name, bool mx)
{
    ui->label->setText(mx ? tr("Performing DNS MX records lookup...")
                          : tr("Performing DNS A records lookup..."));
    lookup->abort();
    pendingName = name;
    pendingMx = mx;
    running = true;
    // Started from inside exec(), so even an answer given at once finds the
    // dialog open.
    QTimer::singleShot(0, this, &QDnsAcquisitionDialog::startLookup);
    const bool accepted = exec() == QDialog::Accepted;
    running = false;
    // A cancelled lookup must not report into a later one.
    lookup->abort();
    return accepted;
}

void QDnsAcquisitionDialog::startLookup()
{
    // Cancel may have closed the dialog before the timer fired.
    if (!running || !isVisible())
        return;
    if (pendingMx)
        lookup->lookupMailExchangers(pendingName);
    else
        lookup->lookupAddresses(pendingName);
}

void QDnsAcquisitionDialog::reportMx(const KsvMailServerList &servers)
{
    // An address lookup ignores exchanger answers, so mailServerList keeps its earlier value.
    if (!running || !pendingMx || !isVisible())
        return;
    mailServerList = servers;
    accept();
}

void QDnsAcquisitionDialog::reportA(const QList<QHostAddress> &addresses)
{
    if (!running || pendingMx || !isVisible())
        return;
    addressList = addresses;
    accept();
}
