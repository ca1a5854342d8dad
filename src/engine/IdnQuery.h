// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// International domain names for the wire: WHOIS servers and the server list
// know names only in their ASCII (punycode) form.
class IdnQuery
{
public:
    // Whether the name holds any character outside ASCII.
    static bool isInternational(const QString &name);
    // The name with every label that holds non-ASCII characters in its
    // punycode form; ASCII labels stay exactly as typed, letter case included.
    // Empty when a label cannot be converted.
    static QString toAscii(const QString &name);
    // Whether an ASCII label that starts "xn--" is the punycode of a valid
    // international label (it decodes, and encodes back to itself); true for
    // every other label.
    static bool isValidAceLabel(const QString &label);
};
