// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ServerListUpdateDialog.h"

#include "ui_ServerListUpdateDialog.h"

// Runs one list update behind a busy dialog; finished is connected before startUpdate() so that
// even an immediate end closes it, and closing deletes it.
ServerListUpdateDialog::ServerListUpdateDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_ServerListUpdateDialogClass>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(&updater, &ServerListUpdater::finished, this, &QWidget::close);
    updater.startUpdate();
}

ServerListUpdateDialog::~ServerListUpdateDialog() = default;
