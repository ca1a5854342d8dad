// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DataAgeNote.h"

#include <QLocale>

#include "common/Clock.h"
#include "config/RdapBootstrap.h"
#include "gui/ServerListUpdateDialog.h"

DataAgeNote *DataAgeNote::createIfOutdated(const QDateTime &now, QWidget *parent)
{
    const QDateTime published = RdapBootstrap::publicationInUse(RdapBootstrap::Dns);
    if (!RdapBootstrap::isOutdated(published, now))
        return nullptr;
    return new DataAgeNote(published, parent);
}

DataAgeNote::DataAgeNote(const QDateTime &published, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("dataAgeNote"));
    setTextFormat(Qt::RichText);
    //: In the status bar; %1 is a date. The link starts an update of the server list and the RDAP bootstrap.
    setText(tr("The RDAP bootstrap in use dates from %1, more than six months ago. <a href=\"update\">Update now</a>")
                .arg(QLocale().toString(published.toUTC().date(), QLocale::ShortFormat).toHtmlEscaped()));
    // The link is the program's own: it never leaves for a browser.
    setOpenExternalLinks(false);
    connect(this, &QLabel::linkActivated, this, &DataAgeNote::startUpdate);
}

void DataAgeNote::startUpdate()
{
    setEnabled(false);
    // Deletes itself at the end of the pass.
    auto *progress = new ServerListUpdateDialog(window());
    connect(progress, &QObject::destroyed, this, [this] {
        if (RdapBootstrap::isOutdated(RdapBootstrap::publicationInUse(RdapBootstrap::Dns), Clock::nowUtc()))
            setEnabled(true);
        else
            deleteLater();
    });
    progress->show();
}
