// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataAgeNotice.h"

#include <QLocale>

#include "Console.h"
#include "common/AppSettings.h"
#include "common/Clock.h"
#include "config/RdapBootstrap.h"

void DataAgeNotice::sayWhenOutdated()
{
    const QDateTime now = Clock::nowUtc();
    const QString today = now.toUTC().date().toString(Qt::ISODate);
    // Checked at most once a day: every other run of the day reads no
    // bootstrap file for it, whatever the first one found.
    if (AppSettings::stringValue(AppSettings::RdapAgeNoticeDay) == today)
        return;
    AppSettings::setValue(AppSettings::RdapAgeNoticeDay, today);
    const QString notice = text(RdapBootstrap::publicationInUse(RdapBootstrap::Dns), now);
    if (!notice.isEmpty())
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(notice));
}

QString DataAgeNotice::text(const QDateTime &published, const QDateTime &now)
{
    if (!RdapBootstrap::isOutdated(published, now))
        return QString();
    return tr("the RDAP bootstrap in use was published on %1, more than six months ago, so queries may go to "
              "registries' old services; Kestova Pro refreshes it from IANA at each start of its window")
        .arg(published.toUTC().date().toString(Qt::ISODate));
}
