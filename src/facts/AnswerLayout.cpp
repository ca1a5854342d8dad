// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/AnswerLayout.h"

#include <QRegularExpression>

#include <optional>

#include "engine/AnswerNotices.h"
#include "facts/FactDate.h"
#include "facts/FactLabels.h"

namespace {

// Labels are short: a longer "label" is a sentence with a colon in it.
constexpr int maxLabelLength = 60;
constexpr int maxLabelWords = 8;

struct Split
{
    bool labelled = false;
    bool bracket = false;
    QString label; // normalised
    QString value;
};

bool isComment(QStringView line)
{
    return line.startsWith(QLatin1Char('%')) || line.startsWith(QLatin1Char('#'))
        || line.startsWith(QLatin1String(">>>")) || line.startsWith(QLatin1String("--"))
        || (line.startsWith(QLatin1Char('*')) && line.endsWith(QLatin1Char('*')));
}

// "** Domain Name: x" and "- ns1.example.net": markers in front of a line.
QString withoutMarker(const QString &trimmed)
{
    qsizetype i = 0;
    while (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('*') || trimmed.at(i) == QLatin1Char('-')))
        ++i;
    if (i == 0 || i >= trimmed.size() || !trimmed.at(i).isSpace())
        return trimmed;
    return trimmed.mid(i).trimmed();
}

int indentOf(QStringView line)
{
    int indent = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char(' '))
            ++indent;
        else if (c == QLatin1Char('\t'))
            indent += 8 - indent % 8;
        else
            break;
    }
    return indent;
}

bool plausibleLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > maxLabelLength || label.contains(QLatin1String("//")))
        return false;
    if (label.count(QLatin1Char(' ')) >= maxLabelWords)
        return false;
    for (const QChar c : label)
        if (c.isLetter())
            return true;
    return false;
}

Split split(const QString &trimmed)
{
    // "[label] value", "a. [label] value" and "a [label] value"; a bracket
    // that opens with a space is a banner line, not a label.
    static const QRegularExpression bracket(
        QStringLiteral("^(?:[a-zA-Z](?:\\.\\s*|\\s+))?\\[([^\\]\\s][^\\]]{0,58})\\]\\s*(.*)$"));
    // "Domain name.........: value" and "Domain name ....... value".
    static const QRegularExpression dotted(QStringLiteral("^([^.:]{1,60}?)\\s*\\.{3,}\\s*:?\\s*(.*)$"));
    Split s;
    if (trimmed.startsWith(QLatin1Char('['))
        || (trimmed.size() > 2 && (trimmed.at(1) == QLatin1Char('.') || trimmed.at(2) == QLatin1Char('[')))) {
        const QRegularExpressionMatch m = bracket.match(trimmed);
        if (m.hasMatch() && plausibleLabel(m.capturedView(1))) {
            s.labelled = s.bracket = true;
            s.label = FactLabels::normalise(m.capturedView(1));
            s.value = m.captured(2).trimmed();
            return s;
        }
    }
    if (trimmed.contains(QLatin1String("..."))) {
        const QRegularExpressionMatch m = dotted.match(trimmed);
        if (m.hasMatch() && plausibleLabel(m.capturedView(1))) {
            s.labelled = true;
            s.label = FactLabels::normalise(m.capturedView(1));
            s.value = m.captured(2).trimmed();
            return s;
        }
    }
    // The first colon that is no time of day ("on 2025-01-01 00:00:00").
    qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    while (colon > 0 && colon + 1 < trimmed.size() && trimmed.at(colon - 1).isDigit()
           && trimmed.at(colon + 1).isDigit())
        colon = trimmed.indexOf(QLatin1Char(':'), colon + 1);
    if (colon <= 0 || colon > maxLabelLength)
        return s;
    const QStringView label = QStringView(trimmed).left(colon).trimmed();
    const QStringView value = QStringView(trimmed).mid(colon + 1).trimmed();
    if (!plausibleLabel(label) || value.startsWith(QLatin1String("//")))
        return s;
    s.labelled = true;
    s.label = FactLabels::normalise(label);
    s.value = value.toString();
    return s;
}

bool isDateKey(const QString &key)
{
    return key == QLatin1String("created") || key == QLatin1String("updated")
        || key == QLatin1String("expires");
}

// The section opened by a heading line.
struct OpenSection
{
    enum Mode { Undecided, Indented, Flat };
    const FactLabels::Section *known = nullptr;
    QStringList firstLineKeys;
    bool everyLine = false;
    bool transparent = false;
    bool bracket = false;
    bool firstLineTaken = false;
    bool blankSeen = false;
    int linesRead = 0;
    int headingIndent = 0;
    Mode mode = Undecided;
};

class Reader
{
public:
    explicit Reader(const FactLabels &labels) : m_labels(labels) {}

    std::vector<AnswerLayout::Field> read(const QString &text)
    {
        int lines = 0;
        bool blank = true;
        // Terms and disclaimers name registrars and dates of their own.
        const std::vector<bool> notice = AnswerNotices::lines(text);
        for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
            const bool isNotice = size_t(lines) < notice.size() && notice[size_t(lines)];
            if (++lines > AnswerLayout::maxLines)
                break;
            if (line.size() > AnswerLayout::maxLineLength)
                line = line.left(AnswerLayout::maxLineLength);
            const QString trimmed = line.trimmed().toString();
            if (trimmed.isEmpty()) {
                if (!blank)
                    ++m_block;
                blank = true;
                m_continued.reset();
                // "Name servers:", a blank line, then the servers: a heading
                // over nothing yet keeps its section across one blank line.
                if (m_open && (m_open->linesRead > 0 || m_open->blankSeen))
                    m_open.reset();
                else if (m_open)
                    m_open->blankSeen = true;
                continue;
            }
            blank = false;
            if (isComment(trimmed) || isNotice)
                continue;
            if (m_open)
                ++m_open->linesRead;
            readLine(withoutMarker(trimmed), indentOf(line));
        }
        return std::move(m_fields);
    }

private:
    // "Domain-name         example.sk", "dns_name\tns1.example.net": a label
    // of the table, a run of spaces or a tab, and the value.
    Split spaced(const QString &trimmed) const
    {
        static const QRegularExpression gap(QStringLiteral("^([^\\s:]+(?: [^\\s:]+){0,3}?)(?:\\t|\\s{2,})\\s*(\\S.*)$"));
        Split s;
        if (!trimmed.contains(QLatin1Char('\t')) && !trimmed.contains(QLatin1String("  ")))
            return s;
        const QRegularExpressionMatch m = gap.match(trimmed);
        if (!m.hasMatch())
            return s;
        // "Registrar.  Users may consult ..." is a sentence.
        if (m.capturedView(1).endsWith(QLatin1Char('.')) || m.capturedView(1).endsWith(QLatin1Char(',')))
            return s;
        const QString label = FactLabels::normalise(m.capturedView(1));
        if (m_labels.keys(label).isEmpty())
            return s;
        s.labelled = true;
        s.label = label;
        s.value = m.captured(2).trimmed();
        return s;
    }

    void readLine(const QString &trimmed, int indent)
    {
        Split s = split(trimmed);
        if (!s.labelled)
            s = spaced(trimmed);
        const QString heading = s.labelled ? s.label : FactLabels::normalise(trimmed);
        const FactLabels::Section *known = m_labels.section(heading);
        const bool isHeading = s.labelled ? s.value.isEmpty() : known != nullptr;

        if (m_open && !belongs(s, indent, isHeading))
            m_open.reset();
        if (isHeading) {
            // Under a contact's heading an empty label ("Address:") opens
            // nothing: what follows is still the contact's.
            if (!m_open || known || m_open->transparent)
                open(s, known, heading, indent);
            return;
        }
        if (m_open) {
            m_continued.reset();
            readInSection(s, trimmed);
        } else if (s.labelled) {
            const QStringList keys = m_labels.keys(s.label);
            emitKeys(keys, s.value, false);
            if (keys.contains(QLatin1String("nameserver")) || keys.contains(QLatin1String("status")))
                m_continued = Continued{keys, indent};
            else
                m_continued.reset();
        } else if (m_continued && indent > m_continued->indent) {
            // "nameservers: ns1.example.pl." over "               ns2.example.pl.":
            // an indented line under a list's line holds more of its values.
            emitKeys(m_continued->keys, trimmed, false);
        } else {
            m_continued.reset();
            readUnlabelled(trimmed);
        }
    }

    bool belongs(const Split &s, int indent, bool isHeading)
    {
        OpenSection &o = *m_open;
        if (o.mode == OpenSection::Undecided)
            o.mode = indent > o.headingIndent ? OpenSection::Indented : OpenSection::Flat;
        if (o.mode == OpenSection::Indented)
            return indent > o.headingIndent;
        // A flat section runs to the next heading, or for a colon heading to
        // the first label that means something of its own at the top level.
        if (isHeading)
            return false;
        if (o.bracket || !s.labelled || o.transparent)
            return true;
        if (o.known && o.known->fields.contains(s.label))
            return true;
        return m_labels.keys(s.label).isEmpty();
    }

    void open(const Split &s, const FactLabels::Section *known, const QString &heading, int indent)
    {
        OpenSection o;
        o.headingIndent = indent;
        o.bracket = s.bracket;
        o.known = known;
        if (known) {
            if (!known->firstLine.isEmpty())
                o.firstLineKeys << known->firstLine;
            o.everyLine = known->everyLine;
            o.transparent = known->transparent;
        } else {
            // "Domain name:" over its value; any other heading reads as the top level.
            o.firstLineKeys = m_labels.keys(heading);
            o.transparent = true;
        }
        m_open = o;
    }

    void readInSection(const Split &s, const QString &trimmed)
    {
        OpenSection &o = *m_open;
        if (s.labelled) {
            if (o.known) {
                const QStringList keys = o.known->fields.value(s.label);
                if (!keys.isEmpty()) {
                    emitKeys(keys, s.value, true);
                    return;
                }
            }
            if (o.transparent || (o.known && o.known->kind == QLatin1String("nameservers")))
                emitKeys(m_labels.keys(s.label), s.value, false);
            return;
        }
        // A line with an over-long label is no value of the heading.
        if (!o.firstLineKeys.isEmpty() && (!o.firstLineTaken || o.everyLine)
            && !trimmed.contains(QLatin1String(": "))) {
            o.firstLineTaken = true;
            emitKeys(o.firstLineKeys, trimmed, o.known != nullptr);
            return;
        }
        if (o.transparent)
            readUnlabelled(trimmed);
    }

    // "Record expires on 2019-11-09": a date label without a colon.
    void readUnlabelled(const QString &trimmed)
    {
        bool digit = false;
        for (const QChar c : trimmed)
            if ((digit = c.isDigit()))
                break;
        if (!digit)
            return;
        const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int longest = std::min<int>(m_labels.longestLabelWords(), int(words.size()) - 1);
        for (int n = longest; n >= 1; --n) {
            const QStringList keys = m_labels.keys(FactLabels::normalise(words.mid(0, n).join(QLatin1Char(' '))));
            for (const QString &key : keys) {
                if (!isDateKey(key))
                    continue;
                const QString value = words.mid(n).join(QLatin1Char(' '));
                if (!FactDate::normalise(value, m_labels).isEmpty()) {
                    emitKeys({key}, value, false);
                    return;
                }
            }
        }
    }

    void emitKeys(const QStringList &keys, const QString &value, bool inSection)
    {
        if (value.isEmpty())
            return;
        for (const QString &key : keys)
            m_fields.push_back({key, value, m_block, inSection});
    }

    const FactLabels &m_labels;
    std::vector<AnswerLayout::Field> m_fields;
    std::optional<OpenSection> m_open;
    // The list label (name servers, status) of the top-level line just read,
    // which indented lines continue.
    struct Continued
    {
        QStringList keys;
        int indent = 0;
    };
    std::optional<Continued> m_continued;
    int m_block = 0;
};

} // namespace

std::vector<AnswerLayout::Field> AnswerLayout::read(const QString &text, const FactLabels &labels)
{
    return Reader(labels).read(text);
}
