// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/UpgradeDialog.h"

#include "ui_UpgradeDialog.h"

UpgradeDialog::UpgradeDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_UpgradeDialogClass>())
{
    ui->setupUi(this);
}

UpgradeDialog::~UpgradeDialog() = default;

void UpgradeDialog::setMessage(const QString &text)
{
    // The message carries text the vendor's host sent: never let it be markup.
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setText(text);
}

QString UpgradeDialog::message() const
{
    return ui->label->text();
}
