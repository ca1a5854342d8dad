// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// A server's refusal to answer for now: a rate limit, a query quota, "try
// again later". Such an answer is neither a record nor a "not found".
//
// Registries describe their limits in their terms of use too, beside a
// record or a "not found": such a notice is no refusal. Read in order, the
// answer's statements (its lines outside notices, AnswerNotices) decide: a
// refusal counts when it comes before any line of a record and before any
// statement that the name is not found.
class ThrottledAnswer
{
public:
    // Past this length an answer is a refusal only by its first statement.
    static constexpr int maxLength = 1500;
    // Lines read for statements.
    static constexpr int maxLines = 400;

    // Whether a line says the name is not found (the caller's reading of
    // "free"); without one a small general rule is used.
    using NegativeLine = std::function<bool(QStringView)>;

    static bool matches(const QString &answer, const NegativeLine &negative = {});

    // Whether one line holds a refusal's words.
    static bool refusalLine(QStringView line);
};
