// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/FactLabels.h"

#include <algorithm>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <functional>

#include "common/ShippedData.h"

namespace {

// Turns a JSON table into hashes keyed by normalised text and into ready-made patterns, then
// answers look-ups from them. The shipped table is read once and passes through the same parsing
// as any other JSON text. Label and heading keys are stored as normalise() writes them, so callers
// must normalise before they ask; a label not found whole is split into parts and tried again.
// Pattern entries that do not compile are logged under this category and left out, and a list with
// nothing usable becomes a pattern that matches nothing.
Q_LOGGING_CATEGORY(lcFacts, "kestova.facts")

// Whole lines of an answer, without regard to case: one alternation, so a
// line costs one match whatever the length of the list.
QRegularExpression linePattern(const QJsonArray &list)
{
    // Each entry gets a group of its own, so that a "|" inside one entry stays within it.
    QStringList alternatives;
    for (const QJsonValue &v : list)
        alternatives << QStringLiteral("(?:") + v.toString() + QLatin1Char(')');
    auto whole = [&alternatives] {
        return QRegularExpression(QStringLiteral("^\\s*(?:") + alternatives.join(QLatin1Char('|'))
                                      + QStringLiteral(")\\s*$"),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    QRegularExpression re = whole();
    // Only a table with a broken entry pays for compiling each one alone.
    if (!re.isValid()) {
        alternatives.removeIf([](const QString &alternative) {
            if (QRegularExpression(alternative).isValid())
                return false;
            // mid(3) and chopped(1) take off the "(?:" and ")" added above, so the warning shows
            // the entry as the table has it.
            qCWarning(lcFacts) << "facts table: pattern does not compile:" << alternative.mid(3).chopped(1);
            return true;
        });
        re = whole();
    }
    // With no alternatives left the pattern would be "^\s*(?:)\s*$", which matches blank lines;
    // "(?!)" fails everywhere instead.
    if (alternatives.isEmpty() || !re.isValid())
        return QRegularExpression(QStringLiteral("(?!)"));
    re.optimize();
    return re;
}

// The entries of list as one alternation. Checked: each entry is compiled
// alone and a broken one is left out with a warning.
QString alternation(const QJsonArray &list, bool checked)
{
    // The result is a bare "a|b" list without a group around it, so the caller has to place it
    // inside one, or the text before and after would join the first and last entries.
    QStringList alternatives;
    for (const QJsonValue &v : list) {
        const QString alternative = v.toString();
        // An empty alternative would match at any position, and the pattern around it would then
        // accept lines without a phrase.
        if (alternative.isEmpty())
            continue;
        if (checked && !QRegularExpression(alternative).isValid()) {
            qCWarning(lcFacts) << "facts table: pattern does not compile:" << alternative;
            continue;
        }
        alternatives << QStringLiteral("(?:") + alternative + QLatin1Char(')');
    }
    // An empty list must not become an empty pattern, which always matches. With "(?!)" an
    // optional group such as the openings is simply skipped, and a required one fails.
    return alternatives.isEmpty() ? QStringLiteral("(?!)") : alternatives.join(QLatin1Char('|'));
}

// A pattern built around the table's alternations by build(checked): built
// unchecked first, and only a table with a broken entry pays for compiling
// each entry alone.
QRegularExpression checkedPattern(const std::function<QRegularExpression(bool checked)> &build)
{
    // The second build can still be invalid when entries are fine alone but not together, so a
    // caller that needs a working pattern has to check the result.
    QRegularExpression re = build(false);
    if (!re.isValid())
        re = build(true);
    return re;
}

// The entries of list as one alternation between prefix and suffix,
// without regard to case.
QRegularExpression framedAlternation(const QJsonArray &list, const QString &prefix, const QString &suffix)
{
    QRegularExpression re = checkedPattern([&](bool checked) {
        return QRegularExpression(prefix + alternation(list, checked) + suffix,
                                  QRegularExpression::CaseInsensitiveOption);
    });
    // Compiles the pattern now, while the table is being built, rather than at the first match.
    re.optimize();
    return re;
}

// A line stating a name's availability in general form: marks, an optional
// opening, name and link word, one phrase, and the rest of the line.
QRegularExpression statementPattern(const QJsonObject &general, bool checked)
{
    // A key that is absent gives an empty array, and so an alternation that never matches, not an
    // error.
    auto list = [&general, checked](const char *key) {
        return alternation(general.value(QLatin1String(key)).toArray(), checked);
    };
    // A name as answers give it: quoted, bracketed, or a word with a dot
    // inside, taken whole (possessive) so a hostile line costs no
    // backtracking.
    static const QString name = QStringLiteral(
        "\"[^\"\\s]{1,253}\"|'[^'\\s]{1,253}'|\\[[^\\]\\s]{1,253}\\]"
        "|(?=[^\\s\"'\\[\\]<>().]{1,63}\\.[^\\s\"'\\[\\]<>().:])[^\\s\"'\\[\\]<>()]{3,253}+");
    // Keeps a phrase from ending inside a longer word: "free" is not found at the start of
    // "freedom". It looks at Unicode letters and digits, so accented words are covered too.
    static const QString wordEnd = QStringLiteral("(?![\\p{L}\\p{N}])");
    // "Error: Domain not found": up to two openings.
    QRegularExpression re(QStringLiteral("^[\\s%#*>!=~\\-\\[(]*")
                              + QStringLiteral("(?:(?<opening>") + list("openings") + QLatin1Char(')') + wordEnd
                              + QStringLiteral("\\s*[:\\-]?\\s*){0,2}")
                              + QStringLiteral("(?:(?<name>") + name + QStringLiteral(")\\s*[:,\\-]?\\s*)?")
                              + QStringLiteral("(?:(?<link>") + list("links") + QStringLiteral(")\\s+)?")
                              // A registry's status code: "query_status: 220 Available".
                              + QStringLiteral("(?:\\d{1,4}\\s+)?")
                              + QStringLiteral("(?:(?<negative>") + list("negative") + QStringLiteral(")|(?<free>")
                              + list("free") + QStringLiteral(")|(?<reserved>") + list("reserved")
                              + QStringLiteral("))") + wordEnd + QStringLiteral("(?<tail>.*)$"),
                          QRegularExpression::CaseInsensitiveOption);
    // Negative phrases are tried before free ones, so a phrase in both lists counts as negative.
    // With "is" as a link and "available" as a free phrase, "example.com is available now" gives
    // name "example.com", link "is", free "available" and tail " now".
    return re;
}

// The labels of all the facts of groups.
qsizetype labelCount(const QJsonObject &groups)
{
    // A label listed under two facts is counted twice, so this is an upper limit, good enough for
    // reserving space.
    qsizetype count = 0;
    for (const QJsonValue &labels : groups)
        count += labels.toArray().size();
    return count;
}

int wordCount(const QString &label)
{
    // Relies on normalised text, where words are separated by exactly one space; "creation date"
    // has one space and so 2 words.
    return int(label.count(QLatin1Char(' '))) + 1;
}

} // namespace

const FactLabels &FactLabels::shipped()
{
    // A function-local static is initialised once even when several threads arrive together; the
    // others wait until the table is complete.
    static const FactLabels table = [] {
        QFile file(ShippedData::path(QStringLiteral("factlabels.json")));
        // Without the file the reader goes on with an empty table: look-ups find nothing and the
        // patterns match nothing.
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcFacts) << "facts table missing";
            return FactLabels();
        }
        // Read in place (the compiled-in table is stored uncompressed):
        // parsing needs the bytes only while it runs.
        const qint64 size = file.size();
        // fromRawData does not copy, so the mapping has to last until fromJson returns. It belongs
        // to file, which lives to the end of this lambda. An empty file is not mapped.
        if (const uchar *mapped = size > 0 ? file.map(0, size) : nullptr)
            return fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size));
        // Reached when the file is empty or cannot be mapped; the bytes are then read into memory.
        return fromJson(file.readAll());
    }();
    return table;
}

void FactLabels::addLabels(QHash<QString, QStringList> &table, const QJsonObject &groups, int *longestWords)
{
    table.reserve(table.size() + labelCount(groups));
    // QJsonObject iterates in key order, not in the order of the JSON text, so the facts of a
    // shared label come out in key order as well.
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        // One list for the fact, shared by all its labels: a label of two
        // facts is the rare one that holds a list of its own.
        const QStringList fact{it.key()};
        for (const QJsonValue &label : it.value().toArray()) {
            const QString key = normalise(label.toString());
            // operator[] inserts an empty list for a new label, so an empty list below means a
            // first sighting. A label under facts "a" and "b" first gets the shared list of "a";
            // appending "b" then makes a separate copy for that label.
            QStringList &keys = table[key];
            if (keys.isEmpty())
                keys = fact;
            else if (!keys.contains(fact.constFirst()))
                keys << fact.constFirst();
            // Measured on the normalised key, since that is what look-ups use. Section labels pass
            // nullptr and do not count towards the longest.
            if (longestWords)
                *longestWords = std::max(*longestWords, wordCount(key));
        }
    }
}

FactLabels FactLabels::fromJson(const QByteArray &json)
{
    FactLabels t;
    // JSON that fails to parse gives an empty object; each value() below then falls back to an
    // empty default, so no error path is needed.
    const QJsonObject root = QJsonDocument::fromJson(json).object();

    addLabels(t.m_fields, root.value(QLatin1String("fields")).toObject(), &t.m_longestWords);

    const QJsonObject sections = root.value(QLatin1String("sections")).toObject();
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        Section s;
        s.kind = it.key();
        s.firstLine = o.value(QLatin1String("first_line")).toString();
        s.everyLine = o.value(QLatin1String("every_line")).toBool();
        s.transparent = o.value(QLatin1String("transparent")).toBool();
        addLabels(s.fields, o.value(QLatin1String("fields")).toObject(), nullptr);
        // Headings store an index, not a pointer, because the vector may move its sections as it
        // grows. It is taken before push_back, when the size equals the new section's position.
        const int index = int(t.m_sections.size());
        t.m_sections.push_back(std::move(s));
        // insert() replaces, so a heading claimed by two sections belongs to the one read last, in
        // key order.
        for (const QJsonValue &heading : o.value(QLatin1String("headings")).toArray())
            t.m_sectionOfHeading.insert(normalise(heading.toString()), index);
    }

    const QJsonObject dates = root.value(QLatin1String("dates")).toObject();
    const QString time = dates.value(QLatin1String("time")).toString();
    for (const QJsonValue &v : dates.value(QLatin1String("formats")).toArray()) {
        QString pattern = v.toString();
        // The time part is written once in the table and put in wherever a format says "{time}".
        // This has to happen before the DateFormat is made, as that keeps the pattern as given.
        pattern.replace(QLatin1String("{time}"), time);
        t.m_dateFormats.emplace_back(pattern);
    }
    const QJsonObject months = dates.value(QLatin1String("months")).toObject();
    // Lower case here and in month() must agree, or names would not be found. A month number of 0
    // would look the same as an unknown name.
    for (auto it = months.begin(); it != months.end(); ++it)
        t.m_months.insert(it.key().toLower(), it.value().toInt());
    const QJsonObject zones = dates.value(QLatin1String("zones")).toObject();
    // Zones are stored in upper case, the form zoneOffset() asks for.
    for (auto it = zones.begin(); it != zones.end(); ++it)
        t.m_zones.insert(it.key().toUpper(), it.value().toInt());

    t.readGeneralRule(root.value(QLatin1String("availability")).toObject().value(QLatin1String("general")).toObject());

    const QJsonObject availability = root.value(QLatin1String("availability")).toObject();
    t.m_available = linePattern(availability.value(QLatin1String("available")).toArray());
    t.m_reserved = linePattern(availability.value(QLatin1String("reserved")).toArray());
    t.m_withheld = linePattern(root.value(QLatin1String("withheld")).toObject().value(QLatin1String("values")).toArray());
    return t;
}

void FactLabels::readGeneralRule(const QJsonObject &general)
{
    m_statement = checkedPattern([&general](bool checked) { return statementPattern(general, checked); });
    // Entries can compile alone and still clash here: one that names a group "free" repeats a
    // group name of the rule. The whole rule is then replaced by a pattern that never matches.
    if (!m_statement.isValid()) {
        qCWarning(lcFacts) << "facts table: general availability rule does not compile:"
                           << m_statement.errorString();
        m_statement = QRegularExpression(QStringLiteral("(?!)"));
    }
    m_statement.optimize();
    // The looks behind and ahead demand a non-letter, non-digit or the text's edge on both sides:
    // "reserved" is found in "is reserved by" but not in "unreserved".
    m_reservedPhrase = framedAlternation(general.value(QLatin1String("reserved")).toArray(),
                                         QStringLiteral("(?<![\\p{L}\\p{N}])(?:"),
                                         QStringLiteral(")(?![\\p{L}\\p{N}])"));
    // A mark counts by itself, while a word must also end there: with "for" in the list, "for
    // registration" matches and "format" does not.
    m_continuation = framedAlternation(general.value(QLatin1String("continuations")).toArray(),
                                       QStringLiteral("^(?:[\\p{P}\\p{S}]|(?:"),
                                       QStringLiteral(")(?![\\p{L}\\p{N}]))"));
}

QString FactLabels::normalise(QStringView label)
{
    // "Fecha de Creación" is found as "fecha de creacion".
    for (const QChar c : label) {
        // From 0x80 to 0x24F lie the accented Latin letters. Only a label holding such a character
        // is decomposed, so plain ASCII skips that cost and a purely Cyrillic label keeps its
        // marks. "é" becomes "e" plus a combining accent, and the accent is removed.
        if (c.unicode() >= 0x80 && c.unicode() < 0x250) {
            QString plain = label.toString().normalized(QString::NormalizationForm_D);
            plain.removeIf([](QChar m) { return m.category() == QChar::Mark_NonSpacing; });
            return normaliseAscii(plain);
        }
    }
    return normaliseAscii(label);
}

QString FactLabels::normaliseAscii(QStringView label)
{
    QString out;
    out.reserve(label.size());
    bool space = false;
    for (const QChar c : label) {
        if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('_')) {
            // A separator is only remembered, and written when a further character follows.
            // Leading ones vanish because out is still empty, a run becomes one space, and
            // trailing ones are never written.
            space = !out.isEmpty();
            continue;
        }
        if (space)
            out += QLatin1Char(' ');
        space = false;
        out += c.toLower();
    }
    // The space belongs in this loop: "Creation_Date :" is "creation date :" at this point, and
    // chopping the colon uncovers a space that has to go as well.
    while (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(':'))
           || out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

QStringList FactLabels::labelParts(const QString &label)
{
    // "domain last updated", "current nameservers", "record expires".
    static const QStringList openers = {QStringLiteral("domain "), QStringLiteral("current "),
                                        QStringLiteral("record "), QStringLiteral("registry ")};
    // Most of the splitting below is pointless for a plain unknown label, so one without an
    // opener, bracket, slash or digit returns early with no parts.
    bool marked = std::any_of(openers.begin(), openers.end(), [&label](const QString &o) { return label.startsWith(o); });
    for (const QChar c : label) {
        if (c == QLatin1Char('(') || c == QLatin1Char('/') || c.isDigit()) {
            marked = true;
            break;
        }
    }
    if (!marked)
        return {};
    QStringList parts;
    const auto add = [&parts, &label](QString part) {
        // Numbers go wherever they stand: "name server 2" becomes "name server" and "ns1 hostname"
        // becomes "ns hostname". simplified() then closes the gaps.
        part.removeIf([](QChar c) { return c.isDigit(); });
        part = part.simplified();
        while (part.endsWith(QLatin1Char(':')) || part.endsWith(QLatin1Char('.')))
            part.chop(1);
        // The whole label has already been looked up by the callers, so a part equal to it would
        // only repeat a miss.
        if (!part.isEmpty() && part != label && !parts.contains(part))
            parts << part;
    };
    const qsizetype open = label.indexOf(QLatin1Char('('));
    const qsizetype close = label.indexOf(QLatin1Char(')'), open);
    QString outside = label;
    // An unclosed bracket is left in place. For "contacto (administrative contact)" the bracket's
    // text is added first and outside becomes "contacto". The order matters, since callers take
    // the first part the table knows.
    if (open >= 0 && close > open) {
        outside = (label.left(open) + label.mid(close + 1)).simplified();
        add(label.mid(open + 1, close - open - 1));
    }
    // "data de registo / creation date" gives "data de registo" and then "creation date".
    for (const QString &side : outside.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        add(side);
    add(outside);
    // Takes one opener off, not a chain of them: "registry domain id" gives "domain id". "domain
    // name server 2" ends up with "domain name server" and then "name server".
    for (const QString &o : openers)
        if (outside.startsWith(o))
            add(outside.mid(o.size()));
    return parts;
}

QStringList FactLabels::keys(const QString &label) const
{
    const auto it = m_fields.constFind(label);
    if (it != m_fields.constEnd())
        return *it;
    // The first known part decides; facts of further parts are not added to it.
    for (const QString &part : labelParts(label)) {
        const auto found = m_fields.constFind(part);
        if (found != m_fields.constEnd())
            return *found;
    }
    return {};
}

const FactLabels::Section *FactLabels::section(const QString &heading) const
{
    auto it = m_sectionOfHeading.constFind(heading);
    if (it == m_sectionOfHeading.constEnd()) {
        for (const QString &part : labelParts(heading)) {
            it = m_sectionOfHeading.constFind(part);
            if (it != m_sectionOfHeading.constEnd())
                break;
        }
    }
    // The pointer leads into this table's own storage, so it must not outlive the table. After a
    // failed search by parts, it holds the end iterator from the last look-up.
    return it == m_sectionOfHeading.constEnd() ? nullptr : &m_sections[size_t(*it)];
}

// The state is held by pointer because a once_flag can be neither copied nor moved, while a vector
// has to move its elements. Copies of a format therefore share one check and one warning.
FactLabels::DateFormat::DateFormat(const QString &pattern)
    : m_state(std::make_shared<State>())
{
    m_state->re.setPattern(pattern);
}

const QRegularExpression *FactLabels::DateFormat::compiled() const
{
    State *s = m_state.get();
    std::call_once(s->checked, [s] {
        // isValid() is what compiles the pattern. call_once makes other threads wait for it, so
        // valid can be read afterwards without a lock.
        s->valid = s->re.isValid();
        if (!s->valid)
            qCWarning(lcFacts) << "facts table: date format does not compile:" << s->re.pattern();
    });
    return s->valid ? &s->re : nullptr;
}

bool FactLabels::zoneOffset(const QString &name, int *minutes) const
{
    const auto it = m_zones.constFind(name.toUpper());
    // On failure minutes keeps the caller's value, so a caller that reads it anyway must set it
    // beforehand.
    if (it == m_zones.constEnd())
        return false;
    *minutes = *it;
    return true;
}
