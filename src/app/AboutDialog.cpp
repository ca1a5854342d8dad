// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QUrl>

#include "common/AppSettings.h"
#include "config/CurrentServerList.h"
#include "config/RdapBootstrap.h"
#include "config/ServerList.h"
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

    auto *data = new QLabel(dataDates(), this);
    data->setObjectName(QStringLiteral("dataDates"));
    data->setAlignment(Qt::AlignCenter);
    data->setWordWrap(true);
    data->setStyleSheet(QStringLiteral("font-size: 11px;"));
    ui->vboxLayout->insertWidget(ui->vboxLayout->indexOf(ui->pushButton), data);
}

QString AboutDialog::dataDates()
{
    const QLocale locale;
    const QDateTime list = CurrentServerList::get()->date();
    const QDateTime bootstrap = RdapBootstrap::publicationInUse(RdapBootstrap::Dns);
    //: The dates of the routing data in use; %1 the server list's, %2 the RDAP bootstrap's.
    return tr("Server list of %1, RDAP bootstrap of %2")
        .arg(locale.toString(list.date(), QLocale::LongFormat),
             bootstrap.isValid() ? locale.toString(bootstrap.toUTC().date(), QLocale::LongFormat) : tr("unknown date"));
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::on_pushButton_clicked()
{
    QDesktopServices::openUrl(QUrl(AppSettings::vendorPage(QStringLiteral("/"))));
}
