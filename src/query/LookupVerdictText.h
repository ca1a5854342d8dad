// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

struct LookupResult;

// A lookup's verdict in words for the window: one line for the status bar,
// and, where no answer came, what happened and what to check, shown where
// the answer would be.
class LookupVerdictText
{
    Q_DECLARE_TR_FUNCTIONS(LookupVerdictText)
public:
    static QString statusLine(const LookupResult &result);
    // Plain text, one paragraph a line; empty where an answer is shown.
    static QString noAnswerText(const LookupResult &result);
    // Shown after an answer the time-out or a size cap ended early.
    static QString cutText();
};
