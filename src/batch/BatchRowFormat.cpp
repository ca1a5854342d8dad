// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchRowFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "common/ControlCharacters.h"

namespace {

// A value as a row holds it: one line, no control characters.
QString oneLine(QString value)
{
    // A CR LF pair is one line break, so it becomes a single space before the other control
    // characters are dealt with.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return ControlCharacters::removedFromValue(value);
}

// A key that is missing or holds something other than a string gives an empty text, which ends up
// as an empty CSV field.
QString textOf(const QJsonObject &facts, const QString &key)
{
    return oneLine(facts.value(key).toString());
}

// Without an array under this key the loop has nothing to walk and the field stays empty. Two
// servers give "ns1.example ns2.example", one CSV field that needs no quotes for its inner space.
QString nameServersOf(const QJsonObject &facts)
{
    QStringList names;
    for (const QJsonValue &name : facts.value(QStringLiteral("nameservers")).toArray())
        names << oneLine(name.toString());
    return names.join(QLatin1Char(' '));
}

} // namespace

// The match is exact and case-sensitive: "CSV" gives nullopt.
std::optional<BatchRowFormat::Kind> BatchRowFormat::fromName(const QString &name)
{
    if (name == QLatin1String("csv"))
        return Kind::Csv;
    if (name == QLatin1String("jsonl"))
        return Kind::JsonLines;
    return std::nullopt;
}

QByteArray BatchRowFormat::header(Kind kind)
{
    if (kind == Kind::JsonLines)
        return QByteArray();
    // The order of these names has to stay that of the fields in row(), and their number that
    // which read() demands.
    return "query,status,server,registrar,created,updated,expires,nameservers,error\n";
}

QString BatchRowFormat::csvField(const QString &value)
{
    // Line breaks are not looked for here, because row() runs the free text through oneLine()
    // before it calls this.
    const bool quote = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"'))
        || value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
    if (!quote)
        return value;
    QString quoted = value;
    // Inner quotes are doubled before the outer ones go on, so a "b", c becomes "a ""b"", c" and
    // read() can tell the two kinds apart.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray BatchRowFormat::row(Kind kind, const BatchItemResult &result)
{
    const QJsonObject &facts = result.result.facts;
    if (kind == Kind::Csv) {
        // The position is the meaning: read() takes the first field as the query and the second as
        // the status.
        const QStringList fields = {
            oneLine(result.item.query),
            result.result.word(),
            oneLine(result.result.server),
            textOf(facts, QStringLiteral("registrar")),
            textOf(facts, QStringLiteral("created")),
            textOf(facts, QStringLiteral("updated")),
            textOf(facts, QStringLiteral("expires")),
            nameServersOf(facts),
            oneLine(result.result.error),
        };
        QStringList quoted;
        for (const QString &field : fields)
            quoted << csvField(field);
        return quoted.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    // The inserts below work on a copy of the facts and replace any fact that has the same key, so
    // these four keys hold the batch's own values.
    QJsonObject object = facts;
    // An empty server or error is written as null. Query and status stay strings even when empty,
    // since read() turns down a row where either is not one.
    const auto orNull = [](const QString &value) {
        return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
    };
    object.insert(QStringLiteral("query"), oneLine(result.item.query));
    object.insert(QStringLiteral("status"), result.result.word());
    object.insert(QStringLiteral("server"), orNull(oneLine(result.result.server)));
    object.insert(QStringLiteral("error"), orNull(oneLine(result.result.error)));
    // Compact JSON escapes line breaks inside strings: one object, one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<BatchRowFormat::Row> BatchRowFormat::read(Kind kind, const QByteArray &line)
{
    if (kind == Kind::JsonLines) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // After a failed parse the document yields an empty object, so both lookups can come
        // before the check of the error.
        const QJsonValue query = document.object().value(QStringLiteral("query"));
        const QJsonValue status = document.object().value(QStringLiteral("status"));
        if (error.error != QJsonParseError::NoError || !document.isObject() || !query.isString()
            || !status.isString())
            return std::nullopt;
        return Row{query.toString(), status.toString()};
    }
    // Nine fields, each quoted or not.
    const QString text = QString::fromUtf8(line);
    // The line is walked once, and only a comma outside quotes ends a field: "a,b",x,,,,,,, gives
    // nine fields, with a,b as the query and x as the status.
    QStringList fields;
    QString field;
    bool quoted = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            // A doubled quote inside quotes stands for one, and the second is skipped so that it
            // does not close the field.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty() && !quoted) {
            // A quote opens a quoted stretch only as the first character of a field; further in,
            // it is kept as text.
            inQuotes = quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
            quoted = false;
        } else {
            field += c;
        }
    }
    // A quote still open at the end means the row was cut off inside a field.
    if (inQuotes)
        return std::nullopt;
    // No comma follows the last field, so it is added here, even when empty.
    fields << field;
    if (fields.size() != 9)
        return std::nullopt;
    return Row{fields.at(0), fields.at(1)};
}
