// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QList>

#include <memory>

#include "synopsis/MailServer.h"

namespace Ui {
class DnsLookupDialogClass;
}
class DnsLookup;

// A small modal dialog with a busy bar and Cancel that runs one DNS lookup of
// a domain (mail exchangers or address records) in the GUI thread.
class DnsLookupDialog : public QDialog
{
    Q_OBJECT

public:
    // lookup serves the lookups and stays the caller's; null means the
    // dialog's own lookup through Qt's resolver.
    explicit DnsLookupDialog(QWidget *parent = nullptr, DnsLookup *lookup = nullptr);
    ~DnsLookupDialog() override;

    // Runs one lookup; true when it finished (its list may be empty), false
    // when the user cancelled, leaving the lists as they were.
    bool acquire(const QString &name, bool mx);

    MailServerList mailServerList;
    QList<QHostAddress> addressList;

public slots:
    void reportMx(const MailServerList &servers);
    void reportA(const QList<QHostAddress> &addresses);

private:
    void startLookup();

    std::unique_ptr<Ui::DnsLookupDialogClass> ui;
    DnsLookup *lookup;
    QString pendingName;
    bool pendingMx = false;
    bool running = false;
};
