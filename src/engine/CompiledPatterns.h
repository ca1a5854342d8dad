// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

// The server list's patterns as the resolution uses them, each compiled once
// per process and then shared: compiling costs far more than matching, and
// every request meets the same few patterns again. Safe from any thread.
class CompiledPatterns
{
public:
    // A pattern to search for anywhere in a text, within
    // ListPattern::searchMatchLimit.
    static QRegularExpression search(const QString &pattern, bool ignoreCase);
    // A pattern that must match a text as a whole.
    static QRegularExpression whole(const QString &pattern);

private:
    static QRegularExpression get(const QString &pattern, QRegularExpression::PatternOptions options,
                                  bool anchored);
};
