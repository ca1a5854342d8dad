// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

class Ui_UpgradeDialogClass;

// Offers the upgrade page when the start-up check found a newer release;
// accepted means the user wants the page.
class UpgradeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpgradeDialog(QWidget *parent = nullptr);
    ~UpgradeDialog() override;

    // Replaces the designer's message; shown as plain text.
    void setMessage(const QString &text);
    QString message() const;

private:
    std::unique_ptr<Ui_UpgradeDialogClass> ui;
};
