// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "engine/PatternGiveUps.h"

// A referral to a more specific server found in an answer.
struct Referral
{
    QString host;               // capture 1
    QString shownName;          // host, or host:capture 2 when capture 2 is not empty
    std::optional<quint16> port; // from capture 2 when it is a port number
    bool rwhois = false;        // the line names it as "rwhois://host"
};

class ReferralScanner
{
public:
    // Patterns come from a downloaded list and lines from a server, and a bad
    // pair costs up to the engine's match limit at every position of a line:
    // a pattern the engine gives up on is dropped for the rest of the scan,
    // lines longer than any referral line are passed over, and the whole scan
    // stops (finding nothing more) after budgetMs.
    static constexpr int scanBudgetMs = 5000;
    static constexpr qsizetype maxLineChars = 4096;

    // Scans the lines of answer from the last to the first, trying the patterns in list
    // order on each (case-sensitive, anywhere in the line). A match naming
    // `self`, or with an empty capture 1, is passed over, and so is one that
    // `accept` refuses; the next pattern is tried.
    static std::optional<Referral> find(const QString &answer, const QStringList &patterns,
                                        const QString &self,
                                        const std::function<bool(const Referral &)> &accept,
                                        PatternGiveUps *giveUps = nullptr,
                                        int budgetMs = scanBudgetMs);
};
