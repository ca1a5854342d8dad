// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ControlCharacters.h"

// Finds control characters and returns text with them replaced or dropped. Both rewriting methods
// ask contains() first and hand back their argument when it holds none, so ordinary text is not
// rebuilt.
bool ControlCharacters::contains(QStringView text)
{
    for (const QChar c : text) {
        if (isControl(c.unicode()))
            return true;
    }
    return false;
}

QString ControlCharacters::shown(const QString &text)
{
    if (!contains(text))
        return text;
    QString result = text;
    for (QChar &c : result) {
        // A carriage return is replaced too: "a\r\n" becomes "a", U+FFFD and the line feed.
        if (isControl(c.unicode()) && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            c = QChar::ReplacementCharacter;
    }
    return result;
}

QString ControlCharacters::removedFromValue(const QString &value)
{
    if (!contains(value))
        return value;
    QString result;
    result.reserve(value.size());
    for (const QChar c : value) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            result += QLatin1Char(' ');
        else if (!isControl(c.unicode()))
            result += c;
    }
    return result;
}
