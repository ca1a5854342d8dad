// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ListPatternShape.h"

#include <QList>

namespace {

// One token of a pattern: a character that stands for itself, or a
// metacharacter.
struct Token
{
    QChar ch;
    bool meta;
};

bool isMeta(QChar c)
{
    switch (c.unicode()) {
    case '\\': case '^': case '$': case '.': case '[': case ']': case '|':
    case '(': case ')': case '?': case '*': case '+': case '{': case '}':
        return true;
    default:
        return false;
    }
}

// Splits a pattern into tokens; false when it holds an escape that is more than
// a quoted punctuation character (\d, \x41, \Q, a trailing backslash...).
bool tokenize(const QString &entry, QList<Token> &tokens)
{
    tokens.reserve(entry.size());
    for (qsizetype i = 0; i < entry.size(); ++i) {
        const QChar c = entry.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= entry.size())
                return false;
            const QChar n = entry.at(++i);
            if (n.unicode() >= 0x80 || n.isLetterOrNumber() || n.unicode() < 0x21)
                return false;
            tokens.append({n, false});
        } else {
            tokens.append({c, isMeta(c)});
        }
    }
    return true;
}

bool allLiteral(const QList<Token> &tokens, qsizetype from, qsizetype to, QString *out)
{
    QString text;
    text.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        if (tokens.at(i).meta)
            return false;
        text.append(tokens.at(i).ch);
    }
    *out = text;
    return true;
}

bool isMetaToken(const QList<Token> &tokens, qsizetype i, char c)
{
    return i >= 0 && i < tokens.size() && tokens.at(i).meta && tokens.at(i).ch == QLatin1Char(c);
}

} // namespace

bool ListPatternShape::isAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

void ListPatternShape::requiredAffixes(const QString &entry, QString *head, QString *tail)
{
    head->clear();
    tail->clear();
    // Class escapes stand for one character; any other letter or digit escape
    // (\x41, \cA, \Q, \1, \p{L}...) may give the following characters another
    // meaning, and then no affix is claimed.
    auto plainEscape = [](QChar n) {
        return !(n.isLetterOrNumber() || n.unicode() >= 0x80 || n.unicode() < 0x21)
            || QStringLiteral("dDwWsSbB").contains(n);
    };
    const qsizetype n = entry.size();
    QList<Token> tokens;
    int depth = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = entry.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n || !plainEscape(entry.at(i + 1)))
                return;
            const QChar e = entry.at(++i);
            tokens.append(e.isLetterOrNumber() ? Token{e, true} : Token{e, false});
        } else if (c == QLatin1Char('[')) {
            // A character class is one token; its "]" may come first.
            qsizetype j = i + 1;
            if (j < n && entry.at(j) == QLatin1Char('^'))
                ++j;
            if (j < n && entry.at(j) == QLatin1Char(']'))
                ++j;
            while (j < n && entry.at(j) != QLatin1Char(']')) {
                if (entry.at(j) == QLatin1Char('\\')) {
                    if (j + 1 >= n || !plainEscape(entry.at(j + 1)))
                        return;
                    j += 2;
                } else if (entry.at(j) == QLatin1Char('[') && j + 1 < n
                           && QStringLiteral(":.=").contains(entry.at(j + 1))) {
                    const qsizetype close = entry.indexOf(QString(entry.at(j + 1)) + QLatin1Char(']'), j + 2);
                    if (close < 0)
                        return;
                    j = close + 2;
                } else {
                    ++j;
                }
            }
            if (j >= n)
                return;
            tokens.append({c, true});
            i = j;
        } else if (c == QLatin1Char('(')) {
            // Inline options and verbs change what the rest means.
            if (i + 1 < n && (entry.at(i + 1) == QLatin1Char('?') || entry.at(i + 1) == QLatin1Char('*')))
                return;
            ++depth;
            tokens.append({c, true});
        } else if (c == QLatin1Char(')')) {
            --depth;
            tokens.append({c, true});
        } else if (c == QLatin1Char('|')) {
            // Alternation inside a group leaves the text around the group.
            if (depth <= 0)
                return;
            tokens.append({c, true});
        } else {
            tokens.append({c, isMeta(c)});
        }
    }
    if (depth != 0)
        return;
    qsizetype end = tokens.size();
    if (isMetaToken(tokens, end - 1, '$'))
        --end;
    qsizetype from = end;
    while (from > 0 && !tokens.at(from - 1).meta)
        --from;
    for (qsizetype i = from; i < end; ++i)
        tail->append(tokens.at(i).ch);

    qsizetype begin = isMetaToken(tokens, 0, '^') ? 1 : 0;
    qsizetype to = begin;
    while (to < tokens.size() && !tokens.at(to).meta)
        ++to;
    // A quantifier after the run applies to its last character.
    if (to < tokens.size() && to > begin
        && (isMetaToken(tokens, to, '?') || isMetaToken(tokens, to, '*') || isMetaToken(tokens, to, '+')
            || isMetaToken(tokens, to, '{')))
        --to;
    for (qsizetype i = begin; i < to; ++i)
        head->append(tokens.at(i).ch);
}

bool ListPatternShape::domainLiteral(const QString &entry, QString *literal, bool *ignoreCase)
{
    // A pattern that is not valid UTF-16 does not compile.
    QList<Token> tokens;
    if (!entry.isValidUtf16() || !tokenize(entry, tokens))
        return false;
    qsizetype begin = 0;
    qsizetype end = tokens.size();
    // "(?i:text)", the list's usual way of writing a suffix in any case, is
    // the text compared without case; only plain ASCII text, where folding
    // the case on both sides agrees with the engine.
    *ignoreCase = end >= 5 && isMetaToken(tokens, 0, '(') && isMetaToken(tokens, 1, '?')
        && tokens.at(2).ch == QLatin1Char('i') && !tokens.at(2).meta && tokens.at(3).ch == QLatin1Char(':')
        && !tokens.at(3).meta;
    if (*ignoreCase) {
        // "$" at the very end, inside or after the group, changes nothing in a whole match.
        if (isMetaToken(tokens, end - 1, '$'))
            --end;
        if (!isMetaToken(tokens, end - 1, ')'))
            return false;
        begin = 4;
        --end;
    }
    if (isMetaToken(tokens, end - 1, '$'))
        --end;
    return end > begin && allLiteral(tokens, begin, end, literal) && (!*ignoreCase || isAscii(*literal));
}

ListPatternShape::Shape ListPatternShape::handleShape(const QString &entry, QString *literal)
{
    QList<Token> tokens;
    if (!tokenize(entry, tokens))
        return Shape::Pattern;
    qsizetype begin = 0;
    qsizetype end = tokens.size();
    // Anchors at the ends change nothing in a whole match.
    if (isMetaToken(tokens, begin, '^'))
        ++begin;
    if (end > begin && isMetaToken(tokens, end - 1, '$'))
        --end;
    QString text;
    Shape shape = Shape::Literal;
    if (end - begin >= 2 && isMetaToken(tokens, begin, '.') && isMetaToken(tokens, begin + 1, '*')) {
        shape = Shape::Suffix;
        begin += 2;
    } else if (end - begin >= 2 && isMetaToken(tokens, end - 2, '.') && isMetaToken(tokens, end - 1, '*')) {
        shape = Shape::Prefix;
        end -= 2;
    }
    if (end <= begin || !allLiteral(tokens, begin, end, &text) || !isAscii(text))
        return Shape::Pattern;
    *literal = text.toLower();
    return shape;
}
