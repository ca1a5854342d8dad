// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

class FactLabels;

// The labelled values of a WHOIS answer, whatever its layout: "label: value"
// lines (with dot padding or without a colon before a date), "[label] value"
// and "a. [label] value" lines, and sections opened by a heading line whose
// values are indented under it or follow it up to a blank line. Each value
// comes out under the fact keys its label has where it stands.
class AnswerLayout
{
public:
    struct Field
    {
        QString key;    // a fact key of the table ("created", "nameserver", ...)
        QString value;  // trimmed
        int block = 0;  // paragraphs are counted from 0, split at blank lines
        bool inSection = false; // read under a heading of its own kind
    };

    // An answer holds at most this many lines worth reading, and a line this
    // many characters; the rest is ignored.
    static constexpr int maxLines = 5000;
    static constexpr int maxLineLength = 1000;

    static std::vector<Field> read(const QString &text, const FactLabels &labels);
};
