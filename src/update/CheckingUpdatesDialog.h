// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

class Ui_CheckingUpdatesDialogClass;
class VersionChecker;

// Runs a version check on demand and shows its outcome; accepted (only through
// "Upgrade") means the user wants the upgrade page.
class CheckingUpdatesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CheckingUpdatesDialog(QWidget *parent = nullptr);
    ~CheckingUpdatesDialog() override;

    // The dialog's checker, so that callers and tests can point it elsewhere
    // before the answer arrives.
    VersionChecker *versionChecker() const { return checker; }

private slots:
    void vercheckedhandler(QString verstr, QString build);
    void vercheckerrhandler(const QString &why);

private:
    void disconnectChecker();
    void showNotNewer();
    void stopProgress();

    std::unique_ptr<Ui_CheckingUpdatesDialogClass> ui;
    VersionChecker *checker = nullptr;
};
