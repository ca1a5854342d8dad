// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/SnapshotDiff.h"

#include <QJsonArray>

#include <algorithm>

#include "common/ControlCharacters.h"

namespace {

// Compares two snapshots of a name field by field and reads single values out of one. changes()
// goes through fields() in order, decides on the normalised text of comparable() and reports the
// text of value(), so a difference is judged in one form and shown in another. No state is kept
// between calls.
const QString statusField = QStringLiteral("status");
const QString expiresField = QStringLiteral("expires");
const QString nameServersField = QStringLiteral("nameservers");
const QString registrantField = QStringLiteral("registrant_org");

bool withheld(const WatchSnapshot &snapshot, const QString &field)
{
    return snapshot.facts.value(QStringLiteral("redacted")).toArray().contains(field);
}

// The value as compared: dates by their day, since one reader gives the time
// and another does not; names without regard to case.
QString comparable(const WatchSnapshot &snapshot, const QString &field)
{
    const QString shown = SnapshotDiff::value(snapshot, field);
    // 2026-03-01T10:00:00Z and 2026-03-01 both compare as 2026-03-01, so a time that appears or
    // goes is no change.
    if (field == expiresField)
        return shown.left(10);
    return shown.toCaseFolded();
}

} // namespace

QStringList SnapshotDiff::fields()
{
    return {statusField, QStringLiteral("registrar"), expiresField, nameServersField, QStringLiteral("dnssec"),
            registrantField};
}

QString SnapshotDiff::value(const WatchSnapshot &snapshot, const QString &field)
{
    // The status is held beside the facts, not looked up in them.
    if (field == statusField)
        return snapshot.status;
    const QJsonValue value = snapshot.facts.value(field);
    if (value.isArray()) {
        QStringList items;
        for (const QJsonValue &item : value.toArray())
            items << item.toString().toLower();
        // Servers listed in another order or twice must give the same text: NS2.example,
        // ns1.example and NS2.example become "ns1.example, ns2.example".
        items.sort();
        items.removeDuplicates();
        return ControlCharacters::removedFromValue(items.join(QStringLiteral(", ")));
    }
    return ControlCharacters::removedFromValue(value.toString());
}

QList<SnapshotDiff::Change> SnapshotDiff::changes(const WatchSnapshot &before, const WatchSnapshot &after)
{
    if (!before.isValid() || !after.isValid())
        return {};
    if (before.status != after.status)
        return {{statusField, before.status, after.status}};
    QList<Change> found;
    for (const QString &field : fields()) {
        if (field == statusField || withheld(before, field) || withheld(after, field))
            continue;
        const QString was = comparable(before, field);
        const QString is = comparable(after, field);
        if (field == registrantField && (was.isEmpty() || is.isEmpty()))
            continue;
        if (was != is)
            found << Change{field, value(before, field), value(after, field)};
    }
    return found;
}

QDate SnapshotDiff::expiry(const WatchSnapshot &snapshot)
{
    // A missing or malformed date gives an invalid QDate, so callers test isValid() before they
    // count days.
    return QDate::fromString(snapshot.facts.value(expiresField).toString().left(10), Qt::ISODate);
}
