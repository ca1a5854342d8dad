// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A web page as the text a reader sees, without a rich-text document: one
// linear pass over markup that may come from anywhere. Tags go, paragraphs,
// rows, cells and line breaks end lines, runs of white space fold into one
// space (but inside <pre>), scripts, styles, the head and comments are
// dropped, and character references are decoded.
class HtmlToText
{
public:
    static QString convert(const QString &html);
};
