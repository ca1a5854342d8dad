// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the text of a list pattern says about the strings it can match,
// read without compiling it: whether it is plain text in disguise (the usual
// "\.co\.uk" domain suffix, a literal handle, a handle prefix or suffix),
// and the literal text every whole match starts and ends with. The server
// list's index puts plain text into hash tables and skips a pattern for a
// subject that lacks its affixes; whenever the shape cannot be told safely,
// the entry stays a pattern.
class ListPatternShape
{
public:
    enum class Shape { Literal, Suffix, Prefix, Pattern };
    // The shape of a handle entry; literal gets the text, lower case, unless
    // the shape is Pattern.
    static Shape handleShape(const QString &entry, QString *literal);
    // Whether a domain entry is plain text (anchored at its end or not);
    // ignoreCase tells whether the literal is compared without case.
    static bool domainLiteral(const QString &entry, QString *literal, bool *ignoreCase);
    // Literal text every whole match of the pattern starts and ends with, as
    // far as it can be told safely (empty when not).
    static void requiredAffixes(const QString &entry, QString *head, QString *tail);
    static bool isAscii(const QString &text);
};
