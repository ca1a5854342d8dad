// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

#include "engine/LookupStatus.h"

// A name's expiry judged as monitoring plugins report it: a state (exit 0 OK,
// 1 WARNING, 2 CRITICAL, 3 UNKNOWN), one line that says why, the days left as
// performance data, and detail lines. Every value a server sent is made safe
// for that output first: no control characters, no '|' (it starts the
// performance data) and a bounded length.
class ExpiryVerdict
{
    Q_DECLARE_TR_FUNCTIONS(ExpiryVerdict)
public:
    enum State { Ok = 0, Warning = 1, Critical = 2, Unknown = 3 };

    struct Thresholds
    {
        int warningDays = 30;  // WARNING from this many days left down
        int criticalDays = 7;  // CRITICAL from this many days left down
    };

    // What a lookup or a snapshot says about the name.
    struct Facts
    {
        LookupStatus status = LookupStatus::Failed;
        QString expires;   // ISO 8601, a day or a time; empty when none is known
        bool expiresEnteredByHand = false;
        bool expiresWithheld = false; // the server redacted it
        QString registrar;
        QStringList statuses;    // EPP status codes as given
        QStringList nameServers;
        QString error;           // why a failed or throttled lookup has no answer
    };

    static ExpiryVerdict of(const QString &name, const Facts &facts, const Thresholds &thresholds, QDate today);
    // For what went wrong before any facts were learned (a time-out).
    static ExpiryVerdict unknown(const QString &name, const QString &why);

    State state() const { return m_state; }
    // "OK", "WARNING", ...
    static QString stateWord(State state);
    const QString &name() const { return m_name; }
    // Without the state: "example.com expires 2027-08-13 (238 days), registrar ...".
    const QString &summary() const { return m_summary; }
    std::optional<int> days() const { return m_days; }
    const QStringList &details() const { return m_details; }
    // "'expiry_days'=238;30;7;0;" or empty when no expiry is known.
    QString perfData(const QString &label = QStringLiteral("expiry_days")) const;
    // "DOMAIN OK - summary | perfdata", then the detail lines; ends with a line feed.
    QString pluginText() const;

    // A server's text fit for a plugin's output: one line, no '|', at most 200 characters.
    static QString safe(const QString &value);
    // The label of performance data: quoted when it needs quotes, a quote doubled.
    static QString perfLabel(const QString &label);

private:
    void judgeExpiry(const Facts &facts, const Thresholds &thresholds, QDate today);
    static bool inDeletion(const QStringList &statuses);

    State m_state = Unknown;
    QString m_name;
    QString m_summary;
    std::optional<int> m_days;
    Thresholds m_thresholds;
    QStringList m_details;
};
