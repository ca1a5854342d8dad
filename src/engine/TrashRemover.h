// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "engine/PatternGiveUps.h"

// Removes the server list's trash patterns (terms of use, banners) from an
// answer. The patterns come from a downloaded list and the answer from a
// server, so the work is bounded: a pattern the engine gives up on is dropped
// for the rest of the answer, and after budgetMs the rest of the answer is
// kept as it is.
class TrashRemover
{
public:
    static constexpr int budgetMs = 5000;

    // After running out of time, the rest of the text is kept as it is.
    static PatternGiveUps remove(const QStringList &patterns, QString &text, int budget = budgetMs);
    // Whether text holds a line of a record: a label, then ":" or "]", then a
    // value ("Domain Name: X", "[Created on] 2001/02/03"); a notice's
    // "NOTICE:" alone is none.
    static bool holdsRecordLine(QStringView text);
};
