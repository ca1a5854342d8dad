// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A server's refusal to answer for now: a rate limit, a query quota, "try
// again later". Such an answer is neither a record nor a "not found".
class ThrottledAnswer
{
public:
    // Only short answers are refusals: a record's terms of use may speak of
    // query limits too.
    static constexpr int maxLength = 1500;

    static bool matches(const QString &answer);
};
