// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

class Ui_AboutDialogClass;

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

private slots:
    void on_pushButton_clicked();

private:
    // The dates of the server list and of the RDAP bootstrap in use.
    static QString dataDates();

    std::unique_ptr<Ui_AboutDialogClass> ui;
};
