// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include <QDesktopServices>
#include <QUrl>

#include "common/AppSettings.h"
#include "gui/ColourContrast.h"
#include "ui_AboutDialog.h"

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_AboutDialogClass>())
{
    ui->setupUi(this);
    // The address follows the configured vendor host, shown without its scheme.
    const QUrl site(AppSettings::vendorPage(QStringLiteral("/")));
    QString address = site.host();
    if (site.port() != -1)
        address += QLatin1Char(':') + QString::number(site.port());
    if (!address.isEmpty())
        ui->pushButton->setText(address);
    // The palette's link colour, made readable on a light or a dark window.
    QPalette link = ui->pushButton->palette();
    link.setColor(QPalette::ButtonText,
                  ColourContrast::readable(palette().color(QPalette::Link), palette().color(QPalette::Window)));
    ui->pushButton->setPalette(link);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::on_pushButton_clicked()
{
    QDesktopServices::openUrl(QUrl(AppSettings::vendorPage(QStringLiteral("/"))));
}
