// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RefusalAnswer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/ShippedData.h"

namespace {

constexpr int maxLines = 40;

const QRegularExpression &generalRule()
{
    // Something that serves (WHOIS, the service, a TLD or extension) said not
    // to be served, supported or available any more.
    static const QRegularExpression rule = [] {
        QRegularExpression re(
            QStringLiteral("\\b(?:whois|service|server|port 43|tld|top[- ]level domain|extension|zone)\\b"
                           ".{0,60}?\\b(?:(?:is|are) not (?:supported|served|handled)"
                           "|(?:is|are) no longer (?:available|supported|provided|offered|operated)"
                           "|(?:has|have) been (?:discontinued|retired|decommissioned|shut down|turned off)"
                           "|(?:is|was) (?:discontinued|retired|decommissioned))\\b"),
            QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        return re;
    }();
    return rule;
}

const QRegularExpression &shippedTable()
{
    static const QRegularExpression table = [] {
        QFile file(ShippedData::path(QStringLiteral("refusals.json")));
        return RefusalAnswer::tableLines(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return table;
}

// A line that reads as a record's field: a refusal never holds one.
bool isRecordLine(QStringView line)
{
    static const QRegularExpression field(
        QStringLiteral("^\\s*(?:domain(?: name)?|registrar|creation date|created|registrant|"
                       "name servers?|nserver|status)\\s*:\\s*\\S"),
        QRegularExpression::CaseInsensitiveOption);
    return field.match(line).hasMatch();
}

} // namespace

QRegularExpression RefusalAnswer::tableLines(const QByteArray &json)
{
    QStringList alternatives;
    const QJsonArray lines = QJsonDocument::fromJson(json).object().value(QLatin1String("lines")).toArray();
    for (const QJsonValue &line : lines) {
        const QString pattern = line.toString();
        if (!pattern.isEmpty() && QRegularExpression(pattern).isValid())
            alternatives << QStringLiteral("(?:") + pattern + QLatin1Char(')');
    }
    if (alternatives.isEmpty())
        return QRegularExpression(QStringLiteral("(?!)"));
    QRegularExpression re(QRegularExpression::anchoredPattern(alternatives.join(QLatin1Char('|'))),
                          QRegularExpression::CaseInsensitiveOption);
    re.optimize();
    return re;
}

QString RefusalAnswer::refusingLine(const QString &answer)
{
    const QStringView text = QStringView(answer).trimmed();
    if (text.isEmpty() || text.size() > maxLength)
        return QString();
    QStringView refusing;
    int count = 0;
    for (QStringView line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (++count > maxLines || isRecordLine(line))
            return QString();
        if (refusing.isEmpty()
            && (shippedTable().match(line).hasMatch() || generalRule().match(line).hasMatch()))
            refusing = line;
    }
    return refusing.toString();
}
