// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/CheckingUpdatesDialog.h"

#include "common/Version.h"
#include "update/VersionChecker.h"
#include "ui_CheckingUpdatesDialog.h"

// Starts a version check as soon as the dialog is built and shows a busy bar until the answer
// comes. The checker's two signals lead to one handler each, which cuts the connection, then sets
// the label and buttons and stops the bar. The upgrade button stays hidden unless isNewer()
// accepts the answer, so a failed check offers no upgrade.
CheckingUpdatesDialog::CheckingUpdatesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_CheckingUpdatesDialogClass>())
{
    ui->setupUi(this);
    // Shows text the vendor's host sent: never let it be markup.
    ui->label->setTextFormat(Qt::PlainText);
    ui->UpgradeButton->hide();

    checker = new VersionChecker(this);
    connect(checker, &VersionChecker::versionChecked, this, &CheckingUpdatesDialog::vercheckedhandler);
    connect(checker, &VersionChecker::versionCheckFailed, this, &CheckingUpdatesDialog::vercheckerrhandler);
    // Connected first, started second. Even an address refused at once is reported from the event
    // loop, so no handler has stopped the bar before the next line sets it going.
    checker->checkVersion();
    // An equal minimum and maximum of 0 makes QProgressBar show a busy indicator instead of a
    // percentage.
    ui->progressBar->setRange(0, 0);
}

CheckingUpdatesDialog::~CheckingUpdatesDialog()
{
    // Ends a check still in flight while ui exists; deleting the child here also takes it off the
    // parent's list, so it is not deleted twice.
    delete checker;
}

void CheckingUpdatesDialog::disconnectChecker()
{
    disconnect(checker, nullptr, this, nullptr);
}

void CheckingUpdatesDialog::stopProgress()
{
    ui->progressBar->setRange(0, 1);
    ui->progressBar->hide();
}

void CheckingUpdatesDialog::showNotNewer()
{
    ui->label->setText(tr("You are running version %1.%2 build %3.\nNo newer version of the software was found.")
                          .arg(majorversion)
                          .arg(minorversion)
                          .arg(buildnumber));
    ui->UpgradeButton->hide();
    ui->CancelButton->setText(tr("OK"));
    stopProgress();
}

void CheckingUpdatesDialog::vercheckedhandler(QString verstr, QString build)
{
    const bool newer = VersionChecker::isNewer(verstr, build);
    disconnectChecker();
    if (!newer) {
        showNotNewer();
        return;
    }
    // The version text still carries the line feed of its body line, hence the trimming.
    ui->label->setText(
        tr("A newer version of Kestova is available.\nClick \"Upgrade\" if you want to download version %1 ?")
            .arg(verstr.trimmed()));
    ui->UpgradeButton->show();
    ui->UpgradeButton->setDefault(true);
    ui->CancelButton->setText(tr("Ignore"));
    stopProgress();
}

// The reason is filled in last, so that a "%1" inside it is not taken for a placeholder by a later
// arg().
void CheckingUpdatesDialog::vercheckerrhandler(const QString &why)
{
    disconnectChecker();
    // Not "no newer version": nothing is known of one.
    ui->label->setText(tr("You are running version %1.%2 build %3.\nThe check for a newer version could not be "
                          "made: %4.")
                           .arg(majorversion)
                           .arg(minorversion)
                           .arg(buildnumber)
                           .arg(why));
    ui->UpgradeButton->hide();
    ui->CancelButton->setText(tr("OK"));
    stopProgress();
}
