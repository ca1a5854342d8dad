// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

#include "config/ServerListUpdater.h"

class Ui_ServerListUpdateDialogClass;

// Busy indicator for a server list update asked for by the user: starts a pass
// when created and closes (and deletes) itself at the end of the next pass.
class ServerListUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ServerListUpdateDialog(QWidget *parent = nullptr);
    ~ServerListUpdateDialog() override;

private:
    std::unique_ptr<Ui_ServerListUpdateDialogClass> ui;
    ServerListUpdater updater;
};
