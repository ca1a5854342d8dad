// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Character references of HTML text, for the places that turn markup into
// plain text without a rich-text document.
class HtmlEntities
{
public:
    // Decodes the numeric references and the named ones of plain text (amp,
    // lt, gt, quot, apos; nbsp as a space) in one pass, so "&amp;lt;" becomes
    // "&lt;". A reference to no character (zero, a surrogate, beyond U+10FFFF)
    // or an unknown name is kept as written.
    static QString decode(const QString &text);
};
