// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchReportJson.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Builds the JSON of watch events: document() calls event() for each event in list order and wraps
// the array under "reports". event() first puts in the name and time, which each kind has, then
// adds the fields of the event's own kind. An empty text passed through this helper becomes JSON
// null instead of "".
QJsonValue orNull(const QString &value)
{
    return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

} // namespace

QJsonObject WatchReportJson::event(const WatchEvent &event)
{
    QJsonObject object{{QStringLiteral("name"), event.name},
                       {QStringLiteral("time"),
                        QDateTime::fromMSecsSinceEpoch(event.timeMs, Qt::UTC).toString(Qt::ISODate)}};
    switch (event.kind) {
    case WatchEvent::Kind::Change:
        object.insert(QStringLiteral("event"), QStringLiteral("change"));
        object.insert(QStringLiteral("field"), event.field);
        // Both sides of a change can be empty: a field that went from nothing to "X" reads "old":
        // null, "new": "X".
        object.insert(QStringLiteral("old"), orNull(event.before));
        object.insert(QStringLiteral("new"), orNull(event.after));
        break;
    case WatchEvent::Kind::Expiry:
        object.insert(QStringLiteral("event"), QStringLiteral("expiry"));
        object.insert(QStringLiteral("expires"), event.expires.toString(Qt::ISODate));
        object.insert(QStringLiteral("days"), event.days);
        break;
    case WatchEvent::Kind::NotChecked:
        object.insert(QStringLiteral("event"), QStringLiteral("not_checked"));
        object.insert(QStringLiteral("error"), event.error);
        break;
    }
    return object;
}

// An empty list still gives a whole document, with an empty "reports" array.
QByteArray WatchReportJson::document(const QList<WatchEvent> &events)
{
    QJsonArray reports;
    for (const WatchEvent &each : events)
        reports.append(event(each));
    return QJsonDocument(QJsonObject{{QStringLiteral("reports"), reports}}).toJson();
}
