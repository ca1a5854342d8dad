// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchMetrics.h"

#include <QDateTime>

#include "watch/SnapshotDiff.h"

namespace {

// Writes the watch list as gauges in the exposition format. text() goes through the entries once
// and appends each name's samples to one buffer per metric, then joins the buffers, each behind
// the header that family() writes, because the format wants all samples of a metric in one group.
// The time is a parameter and nothing is kept between calls, so equal input gives equal text.
void family(QByteArray &out, const char *name, const char *help)
{
    out += QByteArray("# HELP ") + name + ' ' + help + "\n# TYPE " + name + " gauge\n";
}

// The expiry's instant: the time the answer gave, else the start of its day (UTC).
std::optional<qint64> expirySeconds(const WatchSnapshot &snapshot)
{
    const QString value = SnapshotDiff::value(snapshot, QStringLiteral("expires"));
    QDateTime when = QDateTime::fromString(value, Qt::ISODate);
    // Qt reads a bare date such as 2025-03-01 (10 characters) as midnight in local time, so values
    // that short take the day branch and start at 00:00 UTC whatever the machine's time zone.
    if (!when.isValid() || value.size() <= 10) {
        const QDate day = SnapshotDiff::expiry(snapshot);
        if (!day.isValid())
            return std::nullopt;
        when = QDateTime(day, QTime(0, 0), Qt::UTC);
    }
    return when.toSecsSinceEpoch();
}

} // namespace

QByteArray WatchMetrics::escaped(const QString &value)
{
    QByteArray out;
    const QByteArray utf8 = value.toUtf8();
    out.reserve(utf8.size());
    // Going byte by byte is sound in UTF-8: the bytes of a multi-byte character are all 0x80 or
    // above and cannot equal one of the three ASCII characters escaped here.
    for (const char c : utf8) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

QByteArray WatchMetrics::text(const QList<WatchRecords::Entry> &entries, qint64 nowMs)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).date();
    QByteArray expiry, days, lastCheck, success, status;
    for (const WatchRecords::Entry &entry : entries) {
        // The brace is left open so that the status sample can add a second label; the other
        // samples close it themselves.
        const QByteArray label = "{domain=\"" + escaped(entry.name) + '"';
        WatchSnapshot latest = entry.latest;
        // Where the registry gives no expiry, the one the user entered.
        if (latest.isValid() && !SnapshotDiff::expiry(latest).isValid() && !entry.enteredExpiry.isEmpty())
            latest.facts.insert(QStringLiteral("expires"), entry.enteredExpiry);
        // A free name's old date means nothing.
        const bool held = latest.isValid() && latest.status != QLatin1String("available");
        // Without a readable date both expiry samples are left out, as a made-up number could
        // raise or hide an alert.
        if (const std::optional<qint64> seconds = held ? expirySeconds(latest) : std::nullopt) {
            expiry += "kestova_domain_expiry_timestamp_seconds" + label + "} " + QByteArray::number(*seconds) + '\n';
            days += "kestova_domain_days_until_expiry" + label + "} "
                + QByteArray::number(today.daysTo(SnapshotDiff::expiry(latest))) + '\n';
        }
        if (latest.isValid())
            lastCheck += "kestova_domain_last_check_timestamp_seconds" + label + "} "
                + QByteArray::number(latest.takenMs / 1000) + '\n';
        // The limit itself still counts: an answer exactly 24 hours old gives 1, one a millisecond
        // older gives 0, and a name without a snapshot gives 0.
        const bool recent = latest.isValid() && nowMs - latest.takenMs <= successWindowMs;
        success += "kestova_domain_check_success" + label + "} " + (recent ? "1\n" : "0\n");
        const QString word = latest.isValid() ? latest.status : QStringLiteral("unknown");
        // The status is carried by the label and the value stays 1, so a changed status appears as
        // a different series.
        status += "kestova_domain_status" + label + ",status=\"" + escaped(word) + "\"} 1\n";
    }
    QByteArray out;
    out.reserve(expiry.size() + days.size() + lastCheck.size() + success.size() + status.size() + 1024);
    family(out, "kestova_domain_expiry_timestamp_seconds",
           "When the domain expires, in seconds since the epoch, as its registry or you gave it.");
    out += expiry;
    family(out, "kestova_domain_days_until_expiry", "Days from today (UTC) to the expiry; negative once expired.");
    out += days;
    family(out, "kestova_domain_last_check_timestamp_seconds",
           "When the domain was last checked with an answer, in seconds since the epoch.");
    out += lastCheck;
    family(out, "kestova_domain_check_success",
           "1 when the domain was checked with an answer within the last 24 hours, else 0.");
    out += success;
    family(out, "kestova_domain_status", "The domain's status at its last check (unknown before the first).");
    out += status;
    return out;
}
