// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/HtmlEntities.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Replaces character references in one pass from left to right: decode() finds each candidate by
// pattern, copies the text before it and asks decodeOne() for the character. A null string from
// decodeOne() means there is no such character, and the reference then stays as written.
QString decodeOne(const QString &name)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral(" ")},
    };
    // The lookup is case-sensitive, so "&AMP;" stays as written.
    if (const auto found = named.constFind(name); found != named.constEnd())
        return *found;
    if (!name.startsWith(QLatin1Char('#')))
        return {};
    bool ok = false;
    const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
    // toUInt() clears ok on overflow as well, so a number too long for 32 bits is refused here.
    // "#x41" drops two characters and gives 0x41, "A".
    const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    const char32_t c = char32_t(code);
    return QString::fromUcs4(&c, 1);
}

} // namespace

QString HtmlEntities::decode(const QString &text)
{
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(text).mid(from, m.capturedStart() - from);
        const QString decoded = decodeOne(m.captured(1));
        result += decoded.isNull() ? m.captured(0) : decoded;
        from = m.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}
