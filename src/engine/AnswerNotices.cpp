// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AnswerNotices.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &termsWords()
{
    static const QRegularExpression re = [] {
        QRegularExpression r(QStringLiteral(
            "terms (?:of (?:use|service)|and conditions)|conditions (?:of use|d'utilisation)|disclaimer|copyright"
            "|all rights reserved|by (?:submitting|using|querying|accessing)|you agree|agree to (?:abide|these|the)"
            "|information(?:al)? purposes|lawful purposes?|acceptable use|(?:may|must|shall|will) not (?:be )?use"
            "|not be used|prohibited|forbidden|(?:privacy|usage|access|whois) policy|rate[- ]limit|throttled"
            "|high[- ]volume|automated|data protection|without (?:the )?(?:prior )?(?:written )?(?:consent|permission)"
            "|reserves? the right|liable|liability|accuracy|unsolicited|\\bnotice\\b|personal data"
            "|too many queries are received|query limits?\\b|limits? (?:on|the) (?:number of )?queries"
            "|nutzungsbedingungen|haftung|conditions générales|términos|condiciones de uso|responsabilidad"),
            QRegularExpression::CaseInsensitiveOption);
        r.optimize();
        return r;
    }();
    return re;
}

int wordsOf(QStringView line)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : line) {
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

// "Domain Name: example.test", "[Registrant] Example": a value under a short
// label; "TERMS OF USE: You are not authorised ..." is prose.
bool isField(QStringView line)
{
    // "[Name Server] ns1.example.jp", "p. [Name Server] ns1.example.jp".
    static const QRegularExpression bracket(QStringLiteral("^(?:[a-zA-Z]\\.?\\s+)?\\[[^\\]\\s][^\\]]{0,40}\\]"));
    const qsizetype open = line.indexOf(QLatin1Char('['));
    if (open >= 0 && open <= 3 && bracket.match(line).hasMatch())
        return true;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon <= 0 || colon > 40)
        return false;
    const QStringView label = line.left(colon);
    const QStringView value = line.mid(colon + 1).trimmed();
    // A heading over its values ("Domain Information:") counts as one.
    if (value.isEmpty())
        return wordsOf(label) <= 4;
    return wordsOf(label) <= 5 && !value.startsWith(QLatin1String("//")) && wordsOf(value) <= 12;
}

// A line that holds nothing but marks ("%", "%%", "#", "--"): it parts
// paragraphs as a blank line does.
bool isBare(QStringView line)
{
    for (const QChar c : line)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

bool endsSentence(QStringView line)
{
    return line.endsWith(QLatin1Char('.')) || line.endsWith(QLatin1Char('!')) || line.endsWith(QLatin1Char('?'))
        || line.endsWith(QLatin1Char(')')) || line.endsWith(QLatin1Char('"'));
}

// A line inside a notice that is a data line or a short sentence of its own
// ("% No match for domain "example.test"" between two paragraphs of terms).
bool standsAlone(const QList<QStringView> &all, qsizetype i, qsizetype start)
{
    const QStringView line = AnswerNotices::content(all.at(i));
    // "... the Whois services\n% are throttled: too many ..." goes on a sentence.
    const QStringView previous = i == start ? QStringView() : AnswerNotices::content(all.at(i - 1));
    const bool opens = i == start || endsSentence(previous) || previous.endsWith(QLatin1Char(':')) || isField(previous);
    if (!opens)
        return false;
    if (isField(line))
        return true;
    const int words = wordsOf(line);
    if (words > AnswerNotices::statementWords || words < 2 || termsWords().match(line).hasMatch())
        return false;
    return endsSentence(line) && line.front().isUpper();
}

} // namespace

QStringView AnswerNotices::content(QStringView line)
{
    line = line.trimmed();
    qsizetype i = 0;
    while (i < line.size()
           && (line.at(i) == QLatin1Char('%') || line.at(i) == QLatin1Char('#') || line.at(i) == QLatin1Char('>')
               || line.at(i) == QLatin1Char('*') || line.at(i) == QLatin1Char('[')))
        ++i;
    qsizetype j = line.size();
    while (j > i
           && (line.at(j - 1) == QLatin1Char('<') || line.at(j - 1) == QLatin1Char('*')
               || line.at(j - 1) == QLatin1Char(']')))
        --j;
    // "[Domain Name] x" keeps its brackets: only a whole bracketed line is a banner.
    if (i > 0 && line.at(i - 1) == QLatin1Char('[') && !(j < line.size() && line.at(j) == QLatin1Char(']')))
        --i;
    return line.mid(i, j - i).trimmed();
}

std::vector<bool> AnswerNotices::lines(QStringView text)
{
    const QList<QStringView> all = text.split(QLatin1Char('\n'));
    std::vector<bool> notice(size_t(all.size()), false);
    const qsizetype count = std::min<qsizetype>(all.size(), maxLines);
    for (qsizetype i = count; i < all.size(); ++i)
        notice[size_t(i)] = true;

    qsizetype start = 0;
    while (start < count) {
        // One paragraph: [start, end).
        while (start < count && isBare(content(all.at(start))))
            ++start;
        qsizetype end = start;
        int words = 0;
        int fields = 0;
        int prose = 0;
        int proseWords = 0;
        while (end < count) {
            const QStringView line = content(all.at(end));
            if (isBare(line))
                break;
            const int w = wordsOf(line);
            words += w;
            if (isField(line)) {
                ++fields;
            } else {
                ++prose;
                proseWords += w;
            }
            ++end;
        }
        // Terms are written in lines of sentences; addresses and headings
        // ("Technical Contact", "Boise, ID") are short.
        const bool sentences = prose > 0 && proseWords >= minLineWords * prose;
        // The words of terms are looked for only in a paragraph that may be a notice.
        qsizetype firstTerms = -1;
        if (fields <= prose && sentences && words >= termsParagraphWords) {
            for (qsizetype i = start; i < end && firstTerms < 0; ++i) {
                if (termsWords().match(content(all.at(i))).hasMatch())
                    firstTerms = i;
            }
        }
        const bool isNotice = fields <= prose && sentences && (firstTerms >= 0 || words >= longParagraphWords);
        if (isNotice) {
            qsizetype from = start;
            const qsizetype stop = firstTerms >= 0 ? firstTerms : start;
            while (from < stop && wordsOf(content(all.at(from))) <= statementWords)
                ++from;
            for (qsizetype i = from; i < end; ++i)
                notice[size_t(i)] = !standsAlone(all, i, start);
        }
        start = end;
    }
    return notice;
}
