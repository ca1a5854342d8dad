// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/CheckingServListUpdatesDialog.h"

#include "ui_CheckingServListUpdatesDialog.h"

// Ties the dialog's closing to the updater's finished signal before starting the pass, so the
// signal is already connected however soon the pass ends.
CheckingServListUpdatesDialog::CheckingServListUpdatesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_CheckingServListUpdatesDialogClass>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(&updater, &WhoIsConfigUpdateThread::finished, this, &QWidget::close);
    updater.startUpdate();
}

CheckingServListUpdatesDialog::~CheckingServListUpdatesDialog() = default;
