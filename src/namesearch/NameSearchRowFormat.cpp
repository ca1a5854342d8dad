// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearch/NameSearchRowFormat.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "batch/BatchRowFormat.h"

namespace {

// A value a server sent, on one line.
QString oneLine(const QString &value)
{
    QString line = value;
    for (QChar &c : line) {
        // Line feeds, carriage returns and tabs are control characters; the two Unicode separators
        // have categories of their own and must be named. Each becomes one space, so a CR LF pair
        // leaves two.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return line.trimmed();
}

QJsonObject objectOf(const NameSearchRow &row)
{
    // An empty value becomes JSON null, so a reader can tell a missing value from a text.
    const auto orNull = [](const QString &value) { return value.isEmpty() ? QJsonValue() : QJsonValue(oneLine(value)); };
    // QJsonObject keeps its keys sorted, so the order written here is not the order in the output.
    return QJsonObject{
        {QStringLiteral("name"), row.name},
        {QStringLiteral("tld"), row.tld},
        {QStringLiteral("verdict"), row.verdictWord()},
        {QStringLiteral("status"), lookupStatusName(row.status)},
        {QStringLiteral("registrar"), orNull(row.registrar)},
        {QStringLiteral("expires"), orNull(row.expires)},
        {QStringLiteral("source"), NameSearchRow::sourceName(row.source)},
        {QStringLiteral("server"), orNull(row.server)},
        {QStringLiteral("note"), orNull(row.note)},
        {QStringLiteral("time"), row.time.toString(Qt::ISODate)},
    };
}

} // namespace

// The match is exact and case-sensitive: "csv" is known, "CSV" gives nullopt.
std::optional<NameSearchRowFormat::Kind> NameSearchRowFormat::fromName(const QString &name)
{
    if (name == QLatin1String("text"))
        return Kind::Text;
    if (name == QLatin1String("csv"))
        return Kind::Csv;
    if (name == QLatin1String("jsonl"))
        return Kind::JsonLines;
    if (name == QLatin1String("json"))
        return Kind::Json;
    return std::nullopt;
}

QByteArray NameSearchRowFormat::begin(Kind kind)
{
    switch (kind) {
    // The columns must stay in the order of the fields listed in row().
    case Kind::Csv: return "name,tld,verdict,registrar,expires,source,server,time\n";
    case Kind::Json: return "[\n";
    case Kind::Text:
    case Kind::JsonLines: break;
    }
    return QByteArray();
}

QByteArray NameSearchRowFormat::row(Kind kind, const NameSearchRow &row, bool first)
{
    switch (kind) {
    case Kind::Text: {
        // Ten characters keep the date of an ISO date and time.
        const QString expires = row.expires.left(10);
        // Negative widths pad on the right. A name over 30 characters is not cut and pushes the
        // columns after it, while the registrar is cut to 40; trimming drops the padding left when
        // there is no expiry.
        return QStringLiteral("%1 %2 %3 %4")
                   .arg(row.name, -30)
                   .arg(row.verdictWord(), -18)
                   .arg(oneLine(row.registrar).left(40), -40)
                   .arg(expires)
                   .trimmed()
                   .toUtf8()
            + '\n';
    }
    case Kind::Csv: {
        const QStringList fields{row.name,
                                 row.tld,
                                 row.verdictWord(),
                                 oneLine(row.registrar),
                                 oneLine(row.expires),
                                 NameSearchRow::sourceName(row.source),
                                 oneLine(row.server),
                                 row.time.toString(Qt::ISODate)};
        QStringList quoted;
        for (const QString &field : fields)
            quoted << BatchRowFormat::csvField(field);
        return quoted.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    case Kind::JsonLines: return QJsonDocument(objectOf(row)).toJson(QJsonDocument::Compact) + '\n';
    case Kind::Json:
        // The comma leads every row but the first, so the writer need not know which row is last.
        return (first ? QByteArray() : QByteArray(",")) + QJsonDocument(objectOf(row)).toJson(QJsonDocument::Compact)
            + '\n';
    }
    return QByteArray();
}

QByteArray NameSearchRowFormat::end(Kind kind)
{
    // With no rows the output is the opening and closing bracket, still a valid empty array.
    return kind == Kind::Json ? QByteArray("]\n") : QByteArray();
}
