// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

#include "config/WhoIsConfigUpdateThread.h"

class Ui_CheckingServListUpdatesDialogClass;

// Busy indicator for a server list update asked for by the user: starts a pass
// when created and closes (and deletes) itself at the end of the next pass.
class CheckingServListUpdatesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CheckingServListUpdatesDialog(QWidget *parent = nullptr);
    ~CheckingServListUpdatesDialog() override;

private:
    std::unique_ptr<Ui_CheckingServListUpdatesDialogClass> ui;
    WhoIsConfigUpdateThread updater;
};
