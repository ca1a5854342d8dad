// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QList>

#include <memory>

#include "synopsis/KsvMailServer.h"

namespace Ui {
class QDnsAcquisitionDialogClass;
}
class KsvDnsLookup;

// A small modal dialog with a busy bar and Cancel that runs one DNS lookup of
// a domain (mail exchangers or address records) in the GUI thread.
class QDnsAcquisitionDialog : public QDialog
{
    Q_OBJECT

public:
    // lookup serves the lookups and stays the caller's; null means the
    // dialog's own lookup through Qt's resolver.
    explicit QDnsAcquisitionDialog(QWidget *parent = nullptr, KsvDnsLookup *lookup = nullptr);
    ~QDnsAcquisitionDialog() override;

    // Runs one lookup; true when it finished (its list may be empty), false
    // when the user cancelled, leaving the lists as they were.
    bool Acquire(const QString &name, bool mx);

    KsvMailServerList mailServerList;
    QList<QHostAddress> addressList;

public slots:
    void reportMx(const KsvMailServerList &servers);
    void reportA(const QList<QHostAddress> &addresses);

private:
    void startLookup();

    std::unique_ptr<Ui::QDnsAcquisitionDialogClass> ui;
    KsvDnsLookup *lookup;
    QString pendingName;
    bool pendingMx = false;
    bool running = false;
};
