// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

// The table the facts reader works from (data/factlabels.json, compiled in as
// ":/data/factlabels.json"): label synonyms per fact, headings of indented
// sections, date formats and the lines that say a name is free or reserved.
// Loaded once and shared; read-only afterwards, so safe from any thread.
class FactLabels
{
public:
    struct Section
    {
        QString kind;                        // "registrar", "nameservers", ...
        QHash<QString, QStringList> fields;  // label -> fact keys, inside the section
        QString firstLine;                   // fact key of an unlabelled line
        bool everyLine = false;              // every unlabelled line is a value
        bool transparent = false;            // labels read as at the top level
    };

    // The shipped table.
    static const FactLabels &shipped();
    // A table from JSON text; an unreadable one is empty.
    static FactLabels fromJson(const QByteArray &json);

    // Lower case, hyphens and underscores as spaces, one space between words,
    // no trailing dots or colons, Latin letters without their accents.
    static QString normalise(QStringView label);

    // Fact keys of a normalised top-level label; empty when unknown. A label
    // the table does not hold is read by its parts: in two languages ("data
    // de registo / creation date"), with a note or a translation in brackets
    // ("creation date (dd/mm/yyyy)", "contacto (administrative contact)"),
    // or numbered ("name server 2", "ns1 hostname").
    QStringList keys(const QString &label) const;
    // The section a normalised heading opens, or nullptr; read by parts too.
    const Section *section(const QString &heading) const;
    // The parts a label is read by when the table does not hold it whole.
    static QStringList labelParts(const QString &label);

    // A date format of the table, compiled when a value is first read with
    // it (an answer uses one or two of them). One that does not compile is
    // reported then, once, and left out. Safe from any thread.
    class DateFormat
    {
    public:
        explicit DateFormat(const QString &pattern);
        // The compiled format, or nullptr when it does not compile.
        const QRegularExpression *compiled() const;

    private:
        struct State
        {
            QRegularExpression re;
            std::once_flag checked;
            bool valid = false;
        };
        std::shared_ptr<State> m_state;
    };
    const std::vector<DateFormat> &dateFormats() const { return m_dateFormats; }
    int month(const QString &name) const { return m_months.value(name.toLower(), 0); }
    // Minutes east of UTC of a zone abbreviation; false when unknown.
    bool zoneOffset(const QString &name, int *minutes) const;

    // The general form of a line saying a name is free or reserved
    // (AvailabilityStatement reads its groups), the table's reserved phrases
    // anywhere in a text, and what may start the rest of such a line: a
    // mark, or a word that goes on ("in the database", "for registration").
    const QRegularExpression &statementLine() const { return m_statement; }
    const QRegularExpression &reservedPhrase() const { return m_reservedPhrase; }
    const QRegularExpression &continuation() const { return m_continuation; }

    // One pattern each for the whole lines that say a name is free or kept by
    // the registry (all of the table's alternatives).
    const QRegularExpression &availableLine() const { return m_available; }
    const QRegularExpression &reservedLine() const { return m_reserved; }
    // A whole value that stands where one was withheld ("REDACTED FOR PRIVACY").
    const QRegularExpression &withheldValue() const { return m_withheld; }
    // The longest label is this many words; longer prefixes need no look-up.
    int longestLabelWords() const { return m_longestWords; }

private:
    static QString normaliseAscii(QStringView label);
    // The normalised labels of each fact of groups into table; the words of
    // the longest one into longestWords, when given.
    static void addLabels(QHash<QString, QStringList> &table, const QJsonObject &groups, int *longestWords);
    void readGeneralRule(const QJsonObject &general);

    QHash<QString, QStringList> m_fields;
    std::vector<Section> m_sections;
    QHash<QString, int> m_sectionOfHeading;
    std::vector<DateFormat> m_dateFormats;
    QHash<QString, int> m_months;
    QHash<QString, int> m_zones;
    QRegularExpression m_statement{QStringLiteral("(?!)")};
    QRegularExpression m_reservedPhrase{QStringLiteral("(?!)")};
    QRegularExpression m_continuation{QStringLiteral("(?!)")};

    QRegularExpression m_available{QStringLiteral("(?!)")}; // matches nothing
    QRegularExpression m_reserved{QStringLiteral("(?!)")};
    QRegularExpression m_withheld{QStringLiteral("(?!)")};
    int m_longestWords = 1;
};
