// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisLink.h"

#include <QUrlQuery>

namespace {

// The form pages have always used: a page-relative target naming the action
// and the index.
const QLatin1String path("execscript.fun");
const QLatin1String showRecord("changesynopsis");
const QLatin1String showAddress("changedns");

} // namespace

QString SynopsisLink::href() const
{
    return QStringLiteral("%1?name=%2&idx=%3")
        .arg(path, m_action == Action::ShowRecord ? showRecord : showAddress, QString::number(m_index));
}

QString SynopsisLink::anchor(const QString &shownHtml) const
{
    // The target holds nothing but our own words and a number: no escaping needed.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href(), shownHtml);
}

std::optional<SynopsisLink> SynopsisLink::parse(const QUrl &url)
{
    // A page-relative target only: a scheme or a host makes it another link.
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || url.path().compare(path, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QUrlQuery query(url);
    const QString name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
    Action action;
    if (name == showRecord)
        action = Action::ShowRecord;
    else if (name == showAddress)
        action = Action::ShowAddress;
    else
        return std::nullopt;
    bool ok = false;
    const int index = query.queryItemValue(QStringLiteral("idx"), QUrl::FullyDecoded).toInt(&ok);
    if (!ok || index < 0)
        return std::nullopt;
    return SynopsisLink(action, index);
}
