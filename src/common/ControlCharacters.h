// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Control characters in what servers and users send: a terminal obeys them
// (an escape sequence retitles the window, moves the cursor, recolours what
// follows), and a reader of a value never expects them.
class ControlCharacters
{
public:
    // C0 controls, DEL and the C1 controls.
    static bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }
    static bool contains(QStringView text);

    // Text to show: every control character but tab and line feed becomes
    // U+FFFD, so that a reader sees something was there.
    static QString shown(const QString &text);
    // A value on one line: line breaks and tabs become spaces, the other
    // control characters go.
    static QString removedFromValue(const QString &value);
};
