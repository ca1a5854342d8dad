// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ShellWords.h"

namespace {

// Splits a command into words by shell-like quoting, without expanding variables. split() scans
// once, gathering characters in word, and a blank outside quotes or the end of the text closes the
// word. Pieces that touch join, so a"b c"d is the one word "ab cd". A failure sets why and returns
// no list, not even the words already found.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// What a backslash escapes inside double quotes; elsewhere there it is literal.
bool escapableInDoubleQuotes(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('$') || c == QLatin1Char('`')
        || c == QLatin1Char('\n');
}

} // namespace

std::optional<QStringList> ShellWords::split(const QString &command, QString *why)
{
    QStringList words;
    QString word;
    bool inWord = false; // "" is a word of its own
    const qsizetype size = command.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = command.at(i);
        if (isBlank(c)) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('\'')) {
            const qsizetype end = command.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0) {
                *why = tr("the command has an unterminated single quote");
                return std::nullopt;
            }
            word += command.mid(i + 1, end - i - 1);
            // i rests on the closing quote, and the loop's own increment steps past it.
            i = end;
        } else if (c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            for (; j < size && command.at(j) != QLatin1Char('"'); ++j) {
                if (command.at(j) == QLatin1Char('\\') && j + 1 < size && escapableInDoubleQuotes(command.at(j + 1))) {
                    // Steps onto the escaped character here, so that an escaped quote never meets
                    // the loop's test for the closing one.
                    ++j;
                    if (command.at(j) == QLatin1Char('\n'))
                        continue; // a line continued
                }
                word += command.at(j);
            }
            if (j >= size) {
                *why = tr("the command has an unterminated double quote");
                return std::nullopt;
            }
            i = j;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 >= size) {
                *why = tr("the command ends in a backslash");
                return std::nullopt;
            }
            ++i;
            if (command.at(i) == QLatin1Char('\n'))
                inWord = !word.isEmpty(); // a line continued
            else
                word += command.at(i);
        } else {
            word += c;
        }
    }
    // The last word may have no blank after it to close it. A command that is empty or all blanks
    // yields an empty list, not a failure.
    if (inWord)
        words << word;
    return words;
}
