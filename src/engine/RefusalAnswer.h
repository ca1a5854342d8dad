// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// A WHOIS server's word that it does not serve the query at all: "TLD is not
// supported", "this service has been discontinued", "WHOIS service is no
// longer available". Such an answer is neither a record nor a "not found":
// it says nothing of the name, and RDAP is asked instead. A general rule
// catches most wordings; the shipped table (data/refusals.json) holds whole
// lines it misses.
class RefusalAnswer
{
public:
    // Only short answers are refusals: a record's notices may speak of a
    // retired service too.
    static constexpr int maxLength = 1500;

    // The line of answer that refuses; empty when it is no refusal.
    static QString refusingLine(const QString &answer);
    static bool matches(const QString &answer) { return !refusingLine(answer).isEmpty(); }

    // The whole-line patterns of a table in the shipped file's form; one that
    // matches nothing when the table cannot be read.
    static QRegularExpression tableLines(const QByteArray &json);
};
