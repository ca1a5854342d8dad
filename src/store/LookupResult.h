// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

// What one lookup came to, in the words of a batch row and of the history.
// status is the facts' status ("registered", "available", "reserved",
// "throttled", "unknown"), or "answered" for an answer without domain facts,
// "failed" for a network failure, "invalid" for an input that is no query.
struct LookupResult
{
    QString status;
    QString server; // whose answer counts; empty when none came
    QString error;  // why there is no answer
    QJsonObject facts; // as FactsReport::json gives them

    // An answer or a verdict on availability.
    bool succeeded() const { return isSuccess(status); }
    static bool isSuccess(const QString &status);
};
