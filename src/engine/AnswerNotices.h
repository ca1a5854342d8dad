// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <vector>

// Which lines of a WHOIS answer belong to its notices: the paragraphs of terms
// of use, disclaimers, policy and copyright that registries put around the
// data. A notice may speak of query limits, of names that are free or of
// dates; it says nothing of the name asked, so verdicts and facts never read
// it. A paragraph is a notice when it is prose rather than "label: value"
// lines and either uses the words of terms ("by submitting", "you agree",
// "rate limited") or is long. Short lines that open such a paragraph before
// its first word of terms stay statements ("No match for X." above the
// terms), and so do its "label: value" lines and short sentences of their own.
class AnswerNotices
{
public:
    // Lines past this many are not classified (and read as notices).
    static constexpr int maxLines = 5000;
    // A paragraph of this many words is a notice even without words of terms.
    static constexpr int longParagraphWords = 80;
    // With words of terms, a paragraph needs this many words.
    static constexpr int termsParagraphWords = 12;
    // A notice's lines that are no "label: value" hold this many words on average.
    static constexpr int minLineWords = 5;
    // An opening line of a notice with at most this many words stays a statement.
    static constexpr int statementWords = 10;

    // One flag per line of text split at '\n': true for a line of a notice.
    static std::vector<bool> lines(QStringView text);

    // The line without the comment and banner marks around it ("% ", "# ",
    // ">>> ", "[ ... ]", "** ").
    static QStringView content(QStringView line);
};
